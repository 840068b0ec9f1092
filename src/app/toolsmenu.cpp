/*
 * Runs the modal dialogs of the main window's Tools menu on values the form holds, and copies
 * edits back only when a dialog is accepted. The proxy lives in m_proxy between readProxySettings
 * and writeProxySettings. The dialogs that go online get it through networkSettings, together with
 * the stored time limits.
 */
#include "app/mainwindow.h"

#include "catalogue/numberedlist.h"
#include "desktop/desktopservices.h"
#include "platform/productinfo.h"
#include "platform/proxysettings.h"
#include "platform/text.h"
#include "platform/uilanguage.h"
#include "tools/aboutdialog.h"
#include "tools/accountsdialog.h"
#include "tools/indexnowkeydialog.h"
#include "tools/metadialog.h"
#include "tools/preferencesdialog.h"
#include "ui_mainwindow.h"

void TFormMain::readProxySettings()
{
    if (const auto proxy = readStoredProxy())
        m_proxy = *proxy;
}

void TFormMain::writeProxySettings()
{
    storeProxy(m_proxy);
}

NetworkSettings TFormMain::networkSettings() const
{
    NetworkSettings settings;
    // The lambda captures the form and reads m_proxy at each call, so a later proxy change is seen
    // and the settings must not outlive the form. The address passed in is ignored.
    settings.proxyFor = [this](const std::string &) { return m_proxy; };
    settings.limits = readTimeLimits();
    return settings;
}

void TFormMain::Preferences1Click()
{
    TFormPreferences dialog(this);
    dialog.setProxy(text::toQString(m_proxy.server), text::toQString(m_proxy.port));
    dialog.setLanguage(chosenLanguage());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The proxy changes only in memory here and reaches storage through writeProxySettings, while
    // the language is stored at once.
    m_proxy = {text::fromQString(dialog.proxyAddress()), text::fromQString(dialog.proxyPort())};
    storeChosenLanguage(dialog.language());
}

void TFormMain::METAtaggenerator1Click()
{
    TFormMeta dialog(m_files.helpFile(), ui->EditKeywords->text(), ui->MemoDescription->toPlainText(), this);
    dialog.exec();
}

void TFormMain::IndexNowKey1Click()
{
    TFormIndexNowKey dialog(QString::fromStdString(m_indexNowKey), currentSiteInfo(), networkSettings(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_indexNowKey = dialog.key().toStdString();
    // Runs after a cancel too, unlike in Accounts1Click.
    showSiteFileName();
}

void TFormMain::Accounts1Click()
{
    TFormAccounts dialog(m_siteAccounts, TIniFile(m_files.catalogue()), networkSettings(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_siteAccounts = dialog.accounts();
    tickEnginesWithCredentials();
    showSiteFileName();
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
