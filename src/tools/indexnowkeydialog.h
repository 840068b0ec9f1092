#pragma once

#include "platform/networksettings.h"
#include "submit/siteinfo.h"

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class TFormIndexNowKey;
}

// Shows and edits the site's IndexNow key, makes a new one, saves the key file that the
// site must serve, shows where it must be served and checks that it is. A key that breaks
// the rule of IndexNow is not accepted.
class TFormIndexNowKey : public QDialog
{
    Q_OBJECT

public:
    // site: the site's address as typed and where its key file lies, if the site names it;
    // network: how the check reads the key file.
    TFormIndexNowKey(const QString &key, SiteInfo site, NetworkSettings network, QWidget *parent = nullptr);
    ~TFormIndexNowKey() override;

    QString key() const;

    void accept() override;

private:
    bool keyIsValid();
    void BitBtnGenerateClick();
    void BitBtnSaveKeyFileClick();
    void BitBtnCheckClick();
    void showAddress();

    std::unique_ptr<Ui::TFormIndexNowKey> ui;
    // The site with the key being edited.
    SiteInfo withKey() const;

    const SiteInfo m_site;
    const NetworkSettings m_network;
};
