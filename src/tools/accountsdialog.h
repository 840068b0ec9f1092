#pragma once

#include "google/googleaddresses.h"
#include "platform/networksettings.h"

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class TFormAccounts;
}
class GoogleSignIn;

// The webmaster API accounts: signs in to Google or out, takes the user's own OAuth client,
// and chooses the site's service account key file and its property, listing the properties
// the credentials reach. Secrets go to the secret store; the site keeps only the property,
// the key file's name and whether each sitemap of an index goes on its own.
class TFormAccounts : public QDialog
{
    Q_OBJECT

public:
    struct GoogleChoice {
        std::string property;
        std::string keyFile;
        bool eachSitemap = false;
    };

    TFormAccounts(GoogleChoice choice, GoogleAddresses addresses, NetworkSettings network, QWidget *parent = nullptr);
    ~TFormAccounts() override;

    GoogleChoice googleChoice() const;
    std::string baiduSite() const;
    void setBaiduSite(const std::string &site);

    // Keeps the Baidu token as typed in the secret store, or forgets it when it was cleared.
    void accept() override;

private:
    void BitBtnGoogleSignInClick();
    void BitBtnGoogleSignOutClick();
    void BitBtnKeyFileClick();
    void BitBtnListPropertiesClick();
    void showGoogleAccount();
    bool keepClient();

    std::unique_ptr<Ui::TFormAccounts> ui;
    const GoogleAddresses m_addresses;
    const NetworkSettings m_network;
    std::unique_ptr<GoogleSignIn> m_signIn;
};
