#include "app/mainwindow.h"

#include "app/weblinks.h"
#include "platform/desktopservices.h"
#include "tools/aboutdialog.h"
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
