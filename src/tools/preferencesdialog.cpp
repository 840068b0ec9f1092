/*
 * Holds the proxy fields and the language list for a caller that fills them through the setters
 * before running the dialog and reads the getters afterwards. The proxy texts pass through
 * unchecked and untrimmed. Each language entry carries its code as item data, and setLanguage()
 * and language() work by that data, not by the name shown.
 */
#include "tools/preferencesdialog.h"

#include "ui_preferencesdialog.h"

#include "platform/uilanguage.h"

#include <QLocale>

#include <QStyle>
#include <algorithm>

TFormPreferences::TFormPreferences(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TFormPreferences>())
{
    ui->setupUi(this);
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Must stay the first entry: setLanguage() falls back to index 0.
    ui->ComboLanguage->addItem(tr("System"), QString());
    // Each language by its own name, as its readers know it.
    for (const QString &language : shippedLanguages()) {
        const QString name = QLocale(language).nativeLanguageName();
        // Qt may name plain "en" after a region, hence the fixed name. Other names can begin in
        // lower case, so "français" is shown as "Français".
        ui->ComboLanguage->addItem(language == QLatin1String("en") ? QStringLiteral("English")
                                                                   : name.left(1).toUpper() + name.mid(1),
                                   language);
    }
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TFormPreferences::~TFormPreferences() = default;

QString TFormPreferences::proxyAddress() const
{
    return ui->EditProxyAddress->text();
}

QString TFormPreferences::proxyPort() const
{
    return ui->EditProxyPort->text();
}

void TFormPreferences::setProxy(const QString &address, const QString &port)
{
    ui->EditProxyAddress->setText(address);
    ui->EditProxyPort->setText(port);
}

void TFormPreferences::setLanguage(const QString &language)
{
    // findData() gives -1 for a code that is not in the list; the maximum turns that into 0, the
    // "System" entry.
    ui->ComboLanguage->setCurrentIndex(std::max(0, ui->ComboLanguage->findData(language)));
}

QString TFormPreferences::language() const
{
    return ui->ComboLanguage->currentData().toString();
}
