#include "tools/indexnowkeydialog.h"

#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/productinfo.h"
#include "tools/indexnowkey.h"

#include <QStyle>

TFormIndexNowKey::TFormIndexNowKey(const QString &key, QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setFixedSize(size());
    ui.EditKey->setText(key);
    ui.BitBtnGenerate->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ui.BitBtnSaveKeyFile->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui.BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(ui.BitBtnGenerate, &QPushButton::clicked, this, guarded(this, &TFormIndexNowKey::BitBtnGenerateClick));
    connect(ui.BitBtnSaveKeyFile, &QPushButton::clicked, this,
            guarded(this, &TFormIndexNowKey::BitBtnSaveKeyFileClick));
    connect(ui.BitBtn1, &QPushButton::clicked, this, &TFormIndexNowKey::accept);
    connect(ui.BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormIndexNowKey::keyIsValid()
{
    if (isValidIndexNowKey(key().toStdString()))
        return true;
    DesktopServices::instance().showMessage(
        this, DesktopServices::MessageKind::MissingInput, applicationTitle(),
        QStringLiteral("An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, "
                       "the digits 0 to 9 and \"-\"."));
    return false;
}

// An empty key is no key: the site has none.
void TFormIndexNowKey::accept()
{
    if (key().isEmpty() || keyIsValid())
        QDialog::accept();
}

void TFormIndexNowKey::BitBtnGenerateClick()
{
    ui.EditKey->setText(QString::fromStdString(newIndexNowKey()));
}

void TFormIndexNowKey::BitBtnSaveKeyFileClick()
{
    if (!keyIsValid())
        return;
    const QString fileName =
        DesktopServices::instance().saveFileName(this, QStringLiteral("Save IndexNow Key File"),
                                                 key() + QStringLiteral(".txt"), QStringLiteral("Text files (*.txt)"));
    if (fileName.isEmpty())
        return;
    if (!replaceFile(fileName, key().toLatin1()))
        throw EFCreateError(fileName);
}
