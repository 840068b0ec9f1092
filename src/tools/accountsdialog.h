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
// the credentials reach; takes the Bing API key, the Yandex OAuth token and the Baidu token,
// and chooses the site among those the key or token reaches (typed for Baidu). Secrets go to
// the secret store; the site keeps only the property, the key file's name, whether each
// sitemap of an index goes on its own, and each engine's site.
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

    // The site as the engines that take it from its verified owner know it, and where their
    // APIs are.
    struct OwnerSites {
        std::string bing;
        std::string yandex;
        std::string baidu;
    };
    struct OwnerApis {
        std::string bing;
        std::string yandex;
    };

    GoogleChoice googleChoice() const;
    OwnerSites ownerSites() const;
    void setOwnerSites(const OwnerSites &sites);
    void setOwnerApis(OwnerApis apis) { m_ownerApis = std::move(apis); }

    // Keeps the Bing key, the Yandex token and the Baidu token as typed in the secret store,
    // or forgets each one that was cleared.
    void accept() override;

private:
    void BitBtnGoogleSignInClick();
    void BitBtnGoogleSignOutClick();
    void BitBtnKeyFileClick();
    void BitBtnListPropertiesClick();
    void BitBtnBingSitesClick();
    void BitBtnYandexHostsClick();
    void showProblem(const std::string &problem);
    void showGoogleAccount();
    bool keepClient();

    std::unique_ptr<Ui::TFormAccounts> ui;
    const GoogleAddresses m_addresses;
    const NetworkSettings m_network;
    OwnerApis m_ownerApis;
    std::unique_ptr<GoogleSignIn> m_signIn;
};
