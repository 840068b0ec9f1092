/*
 * Presents Google as one of the accounts that sites submit through: its fields in the catalogue,
 * its secrets, its API address, and whether a site has what it needs. ready builds on
 * credentialSet, while check goes further and tries the credentials against Google. The class adds
 * no fields of its own, so one constant object serves all callers.
 */
#include "google/googleaccount.h"

#include "catalogue/numberedlist.h"
#include "google/googleaddresses.h"
#include "google/googlecredentials.h"
#include "google/oauthclient.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"

namespace {

// The flag's member goes in the last place; the null pointers and empty braces before it only fill
// the places it does not use.
constexpr SiteField kFields[] = {
    {SiteField::Kind::Optional, "Google", "Property", &SiteInfo::googleProperty},
    {SiteField::Kind::Optional, "Google", "KeyFile", &SiteInfo::googleKeyFile},
    {SiteField::Kind::OptionalFlag, "Google", "EachSitemap", nullptr, nullptr, {}, &SiteInfo::googleEachSitemap},
};

GoogleAddresses catalogueAddresses(const TIniFile &catalogue)
{
    return googleAddresses(catalogue, readNumberedList(catalogue, "ListOfSites", "NumberOfSites"));
}

} // namespace

const GoogleAccount kGoogleAccount;

std::string_view GoogleAccount::protocol() const
{
    return kGoogleProtocol;
}

bool GoogleAccount::credentialSet(const SiteAccounts &accounts) const
{
    return googleSignedIn() || !accounts.googleKeyFile.empty();
}

bool GoogleAccount::ready(const SiteAccounts &accounts) const
{
    return credentialSet(accounts) && !accounts.googleProperty.empty();
}

std::span<const SiteField> GoogleAccount::siteFields() const
{
    return kFields;
}

std::vector<std::string> GoogleAccount::secretNames() const
{
    return {kGoogleRefreshTokenName, kGoogleClientSecretName};
}

std::string GoogleAccount::apiAddress(const TIniFile &catalogue) const
{
    return catalogueAddresses(catalogue).api;
}

AccountCheck GoogleAccount::check(const AccountCheckContext &context) const
{
    const std::string &keyFile = context.site.googleKeyFile;
    AccountCheck check;
    check.label = keyFile.empty() ? "Google sign-in" : "Google service account";
    std::string problem;
    // The secret store is read only when neither a key file nor a noted sign-in settles the
    // matter. A noted sign-in whose token cannot be read still counts as set, so that prepare gets
    // to tell why.
    check.set = !keyFile.empty() || userSettings().contains(QString::fromLatin1(kGoogleAccountKey))
        || SecretStore::forUser().read(kGoogleRefreshTokenName, problem);
    if (!check.set)
        return check;
    const GoogleAddresses addresses = catalogueAddresses(context.catalogue);
    GoogleCredentials credentials;
    Phrase refusal;
    // Set before the attempt, so a failure below shows as a check that found a problem, not as one
    // that was not made.
    check.checked = true;
    // The order is needed: asking for the properties uses what prepare loaded. An empty list of
    // properties is no problem here, as only a missing list is.
    if (!credentials.prepare(keyFile, addresses.token, refusal))
        check.problem = refusal.in(Wording::English);
    else if (!googleProperties(context.client, context.network, addresses.api, credentials, problem))
        check.problem = problem;
    return check;
}
