/*
 * Opens the tools' dialogs modally from the main window's current values, and the product page
 * outside the program. Of the dialogs, only the IndexNow one hands a value back.
 */
#include "app/mainwindow.h"

#include "app/weblinks.h"
#include "platform/desktopservices.h"
#include "tools/aboutdialog.h"
#include "tools/indexnowkeydialog.h"
#include "tools/metadialog.h"

void TFormMain::METAtaggenerator1Click()
{
    TFormMeta dialog(GetAppDir(), ui.EditKeywords->text(), ui.MemoDescription->toPlainText(), this);
    dialog.exec();
}

void TFormMain::About1Click()
{
    TFormAbout dialog(this);
    dialog.exec();
}

void TFormMain::Zentaporixhomepage1Click()
{
    DesktopServices::instance().openInShell(LinkText(kProductPage));
}

void TFormMain::IndexNowKey1Click()
{
    TFormIndexNowKey dialog(QString::fromStdString(FIndexNowKey), this);
    // An accepted empty key clears the one held before.
    if (dialog.exec() == QDialog::Accepted)
        FIndexNowKey = dialog.key().toStdString();
}
