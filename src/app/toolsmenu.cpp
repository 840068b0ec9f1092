#include "app/mainwindow.h"

#include "desktop/desktopservices.h"
#include "platform/ansi.h"
#include "platform/productinfo.h"
#include "platform/proxysettings.h"
#include "tools/aboutdialog.h"
#include "tools/indexnowkeydialog.h"
#include "tools/metadialog.h"
#include "tools/preferencesdialog.h"
#include "ui_mainwindow.h"

void TFormMain::readProxySettings()
{
    if (const auto proxy = readStoredProxy())
        m_run.http().setProxy(proxy->server, proxy->port);
}

void TFormMain::writeProxySettings()
{
    storeProxy({m_run.http().Proxy(), m_run.http().ProxyPort()});
}

void TFormMain::Preferences1Click()
{
    TFormPreferences dialog(this);
    dialog.setProxy(ansi::toUnicode(m_run.http().Proxy()), ansi::toUnicode(m_run.http().ProxyPort()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_run.http().setProxy(ansi::fromUnicode(dialog.proxyAddress()), ansi::fromUnicode(dialog.proxyPort()));
}

void TFormMain::METAtaggenerator1Click()
{
    TFormMeta dialog(m_files.helpFile(), ui->EditKeywords->text(), ui->MemoDescription->toPlainText(), this);
    dialog.exec();
}

void TFormMain::IndexNowKey1Click()
{
    TFormIndexNowKey dialog(QString::fromStdString(m_indexNowKey), this);
    if (dialog.exec() == QDialog::Accepted)
        m_indexNowKey = dialog.key().toStdString();
}

void TFormMain::About1Click()
{
    TFormAbout dialog(this);
    dialog.exec();
}

void TFormMain::Zentaporixhomepage1Click()
{
    DesktopServices::instance().openInShell(linkText(kProductPage));
}
