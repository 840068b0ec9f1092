/*
 * Tries the stored credentials against their engines and gives back one AccountCheck for each,
 * Google's first and then those of kOwnerCredentials in their order. A credential that is not set
 * is reported without a call to its engine; one that is set is tried, and the reason for a refusal
 * goes into the entry's problem. The calls share one THttpCli and run one after another.
 */
#include "engines/accountchecks.h"

#include "baidu/baiduprotocol.h"
#include "bing/bingapi.h"
#include "catalogue/numberedlist.h"
#include "google/googleaddresses.h"
#include "google/googlecredentials.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"
#include "yandex/yandexapi.h"

namespace {

// A token, then the properties it reaches.
AccountCheck checkGoogle(const TIniFile &catalogue, const std::string &keyFile, const NetworkSettings &network,
                         THttpCli &client)
{
    AccountCheck check;
    check.label = keyFile.empty() ? "Google sign-in" : "Google service account";
    std::string problem;
    // The key file's name alone counts as set. Otherwise the account key in the settings decides,
    // and the secret store is read only when neither is there.
    check.set = !keyFile.empty() || userSettings().contains(QString::fromLatin1(kGoogleAccountKey))
        || SecretStore::forUser().read(kGoogleRefreshTokenName, problem);
    if (!check.set)
        return check;
    const GoogleAddresses addresses =
        googleAddresses(catalogue, readNumberedList(catalogue, "ListOfSites", "NumberOfSites"));
    GoogleCredentials credentials;
    Phrase refusal;
    check.checked = true;
    // The order matters: prepare has to succeed before the credentials are used to list the
    // properties, so a failed sign-in is reported by its own refusal and the list is not
    // requested.
    if (!credentials.prepare(keyFile, addresses.token, refusal))
        check.problem = refusal.in(Wording::English);
    else if (!googleProperties(client, network, addresses.api, credentials, problem))
        check.problem = problem;
    return check;
}

} // namespace

std::vector<AccountCheck> checkAccounts(const TIniFile &catalogue, const SiteInfo &site,
                                        const std::string &googleKeyFile, const NetworkSettings &network)
{
    std::vector<AccountCheck> checks;
    THttpCli client;
    checks.push_back(checkGoogle(catalogue, googleKeyFile, network, client));
    for (const OwnerCredential *credential : kOwnerCredentials) {
        // This reference points into the vector, so nothing may be added to checks before the
        // loop's next round, as growth could move the entries.
        AccountCheck &check = checks.emplace_back();
        check.label = credential->label;
        std::string problem;
        const std::string secret = storedCredential(*credential, problem);
        check.set = !secret.empty();
        if (!check.set) {
            // An empty secret has three readings: the store reported a problem, the credential is
            // recorded as set but its secret did not come back, or it was never set, which leaves
            // problem empty.
            if (!problem.empty())
                check.problem = problem;
            else if (credentialSet(*credential))
                check.problem = unreachableSecret(Phrase::of(credential->label.data())).in(Wording::English);
            continue;
        }
        check.checked = true;
        // Credentials are told apart by address, not by label. Whatever is neither Bing's nor
        // Yandex's falls through to the Baidu branches, so a further entry in kOwnerCredentials
        // needs its own branch here.
        if (credential == &kBingCredential) {
            if (!bingSites(client, network, apiAddress(catalogue, kBingCredential, kBingApi), secret, problem))
                check.problem = problem;
        } else if (credential == &kYandexCredential) {
            if (!yandexUserId(client, network, apiAddress(catalogue, kYandexCredential, kYandexApi), secret, problem))
                check.problem = problem;
        } else if (site.baiduSite.empty()) {
            // Takes back the mark set above: the credential stays set but counts as untried, with
            // the note as the reason.
            check.checked = false;
            check.note = "the site file names no Baidu site to try it with";
        } else {
            check.problem = baiduTokenProblem(client, network, apiAddress(catalogue, kBaiduCredential, kBaiduApi),
                                              site.baiduSite, secret);
        }
    }
    return checks;
}
