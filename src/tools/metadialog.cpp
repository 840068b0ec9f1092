/*
 * Builds the META tags from two editable fields and puts them on the clipboard. BitBtn1Click()
 * fills MemoMetaTag from the fields, and BitBtn4Click() copies what that memo holds at the time,
 * so later edits of the fields reach the clipboard only after BitBtn1 is clicked again. The texts
 * have plain line feeds inside the widgets and CR LF outside them.
 */
#include "tools/metadialog.h"

#include "ui_metadialog.h"

#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "desktop/help.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "submit/metatags.h"

#include <QStyle>

TFormMeta::TFormMeta(QString helpFile, const QString &keywordLine, const QString &description, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TFormMeta>())
    , m_helpFile(std::move(helpFile))
{
    ui->setupUi(this);
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui->BitBtn3->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    ui->BitBtn4->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    for (QPushButton *button : {ui->BitBtn1, ui->BitBtn2, ui->BitBtn3, ui->BitBtn4})
        button->setIconSize(QSize(16, 16));
    // The size the dialog was drawn for is the least, unless the font, the icons or the
    // language need more.
    setMinimumSize(size().expandedTo(minimumSizeHint()));
    ui->EditKeywords->setText(keywordLine);
    ui->MemoDescription->setPlainText(description);

    connect(ui->BitBtn1, &QPushButton::clicked, this, guarded(this, &TFormMeta::BitBtn1Click));
    connect(ui->BitBtn4, &QPushButton::clicked, this, guarded(this, &TFormMeta::BitBtn4Click));
    // The dialog has no result to hand back, so closing it counts as a rejection.
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { showHelpTopic(this, m_helpFile, 40); });
}

TFormMeta::~TFormMeta() = default;

void TFormMeta::BitBtn1Click()
{
    // A refusal returns before MemoMetaTag is touched, so tags made earlier stay in view.
    const auto missing = [this](const QString &text) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::MissingInput, applicationTitle(),
                                                text);
    };
    if (ui->EditKeywords->text().isEmpty())
        return missing(tr("You should enter some keywords in Keywords edit box."));
    if (ui->MemoDescription->toPlainText().isEmpty())
        return missing(tr("You should enter a brief description about your site in Description edit box."));
    // The memo separates lines with a single line feed: "one\ntwo" becomes "one\r\ntwo", which
    // matches the line ends that metaTagText() writes.
    const QString description = ui->MemoDescription->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    // metaTagText() works on code page bytes, hence the conversion of both texts on the way in and
    // of the tags on the way out.
    ui->MemoMetaTag->setPlainText(
        text::toQString(metaTagText(text::fromQString(ui->EditKeywords->text()), text::fromQString(description))));
}

// The memo shows its lines with plain line breaks; the clipboard gets them as CR LF.
void TFormMeta::BitBtn4Click()
{
    // The memo turned each CR LF into one break when its text was set, so this replacement cannot
    // double a CR.
    DesktopServices::instance().setClipboardText(ui->MemoMetaTag->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
}
