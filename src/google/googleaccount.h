#pragma once

#include "submit/account.h"

// Google's account: the user's sign-in (a refresh token of the user's own OAuth client) or the
// site's service account key file, and the site's property in Search Console.
class GoogleAccount : public SubmissionAccount
{
public:
    std::string_view protocol() const override;
    std::span<const SiteField> siteFields() const override;
    std::vector<std::string> secretNames() const override;
    std::string apiAddress(const TIniFile &catalogue) const override;
    // A token, then the properties it reaches: the service account's when the site names its
    // key file, else the sign-in's.
    AccountCheck check(const AccountCheckContext &context) const override;
    // Signed in, or the site names its service account's key file.
    bool credentialSet(const SiteAccounts &accounts) const override;
    // And the site names its property.
    bool ready(const SiteAccounts &accounts) const override;
};

extern const GoogleAccount kGoogleAccount;
