#pragma once

#include "google/googleaddresses.h"
#include "tools/accountpage.h"

#include <QGroupBox>

#include <memory>

namespace Ui {
class GoogleAccountPage;
}
class GoogleSignIn;

// Signs in to Google or out with the user's own OAuth client, or chooses the site's service
// account key file; chooses the property among those the credentials reach, and whether each
// sitemap of an index goes on its own.
class GoogleAccountPage : public QGroupBox, public AccountPage
{
    Q_OBJECT

public:
    GoogleAccountPage(const AccountPageContext &context, QWidget *parent);
    ~GoogleAccountPage() override;

    QWidget *widget() override { return this; }
    void load(const SiteAccounts &accounts) override;
    // The client and the sign-in are kept as they are made: only the site's part is left.
    bool keep(SiteAccounts &accounts, std::string &problem) override;

private:
    void BitBtnGoogleSignInClick();
    void BitBtnGoogleSignOutClick();
    void BitBtnKeyFileClick();
    void BitBtnListPropertiesClick();
    void showProblem(const QString &problem);
    void showGoogleAccount();
    bool keepClient();

    std::unique_ptr<Ui::GoogleAccountPage> ui;
    const GoogleAddresses m_addresses;
    const NetworkSettings m_network;
    std::unique_ptr<GoogleSignIn> m_signIn;
};
