/*
 * Edits one IndexNow key and helps to put its file on the site. The edit holds the only current
 * key: key() trims it, and withKey() joins it to a copy of the site for the address shown and for
 * the check. Saving and checking pass keyIsValid() first, which tells the user what is wrong, so
 * the callers just return. The site given to the constructor never changes; the caller reads the
 * result from key().
 */
#include "tools/indexnowkeydialog.h"

#include "ui_indexnowkeydialog.h"

#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "indexnow/indexnowkey.h"
#include "indexnow/keycheck.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/productinfo.h"

#include <QStyle>

TFormIndexNowKey::TFormIndexNowKey(const QString &key, SiteInfo site, NetworkSettings network, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TFormIndexNowKey>())
    , m_site(std::move(site))
    , m_network(std::move(network))
{
    ui->setupUi(this);
    ui->EditKey->setText(key);
    ui->BitBtnGenerate->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ui->BitBtnSaveKeyFile->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(ui->BitBtnGenerate, &QPushButton::clicked, this, guarded(this, &TFormIndexNowKey::BitBtnGenerateClick));
    connect(ui->BitBtnSaveKeyFile, &QPushButton::clicked, this,
            guarded(this, &TFormIndexNowKey::BitBtnSaveKeyFileClick));
    connect(ui->BitBtnCheck, &QPushButton::clicked, this, guarded(this, &TFormIndexNowKey::BitBtnCheckClick));
    connect(ui->EditKey, &QLineEdit::textChanged, this, &TFormIndexNowKey::showAddress);
    // The edit was filled before textChanged was connected, so the first address has to be shown
    // by hand.
    showAddress();
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFormIndexNowKey::accept);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TFormIndexNowKey::~TFormIndexNowKey() = default;

QString TFormIndexNowKey::key() const
{
    return ui->EditKey->text().trimmed();
}

bool TFormIndexNowKey::keyIsValid()
{
    if (isValidIndexNowKey(key().toStdString()))
        return true;
    DesktopServices::instance().showMessage(
        this, DesktopServices::MessageKind::MissingInput, applicationTitle(),
        tr("An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, "
           "the digits 0 to 9 and \"-\"."));
    return false;
}

// An empty key is no key: the site has none.
void TFormIndexNowKey::accept()
{
    // The empty test comes first, since keyIsValid() would show its message for an empty key.
    if (key().isEmpty() || keyIsValid())
        QDialog::accept();
}

void TFormIndexNowKey::BitBtnGenerateClick()
{
    // Setting the text emits textChanged, which brings the address up to date through
    // showAddress().
    ui->EditKey->setText(QString::fromStdString(newIndexNowKey()));
}

void TFormIndexNowKey::BitBtnSaveKeyFileClick()
{
    if (!keyIsValid())
        return;
    // The key names the file: for the key "abcd1234" the proposed name is "abcd1234.txt".
    const QString fileName = DesktopServices::instance().saveFileName(
        this, tr("Save IndexNow Key File"), key() + QStringLiteral(".txt"), tr("Text files (*.txt)"));
    if (fileName.isEmpty())
        return;
    // A valid key holds only ASCII characters, so Latin-1 loses nothing; the file gets the key
    // alone, without a line end. A failed write throws to the guarded() wrapper that the
    // constructor connected.
    if (!replaceFile(fileName, key().toLatin1()))
        throw EFCreateError(fileName);
}

SiteInfo TFormIndexNowKey::withKey() const
{
    SiteInfo site = m_site;
    site.indexNowKey = key().toStdString();
    return site;
}

void TFormIndexNowKey::showAddress()
{
    const SiteInfo site = withKey();
    // The address is blank while the key breaks the rule, for example at seven characters of a key
    // still being typed, and appears once the key is valid.
    ui->LabelAddress->setText(isValidIndexNowKey(site.indexNowKey)
                                  ? tr("Upload it to %1").arg(QString::fromStdString(keyFileAddress(site)))
                                  : QString());
}

void TFormIndexNowKey::BitBtnCheckClick()
{
    if (!keyIsValid())
        return;
    const SiteInfo site = withKey();
    // A client of its own: the run's may be busy, and a check must not wait for ever.
    THttpCli http;
    // Checks the key in the edit, which may not be accepted yet, so the user can upload the file
    // and test it before pressing OK.
    const KeyCheck check = checkIndexNowKey(callerThrough(http, m_network), site, m_network);
    DesktopServices::instance().showMessage(
        this, check.passed ? DesktopServices::MessageKind::Notice : DesktopServices::MessageKind::MissingInput,
        applicationTitle(), QString::fromStdString(check.verdict.in(Wording::Window)));
}
