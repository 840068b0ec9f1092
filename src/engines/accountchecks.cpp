/*
 * Goes through kOwnerCredentials in order and returns one record for each, whether or not it could
 * be tried. Secrets come from storedCredential(), and one HTTP client serves all the engines. A
 * failed call is written to its record and the loop goes on to the next credential.
 */
#include "engines/accountchecks.h"

#include "baidu/baiduprotocol.h"
#include "bing/bingapi.h"
#include "yandex/yandexapi.h"

std::vector<AccountCheck> checkAccounts(const TIniFile &catalogue, const SiteInfo &site, const NetworkSettings &network)
{
    std::vector<AccountCheck> checks;
    THttpCli client;
    for (const OwnerCredential *credential : kOwnerCredentials) {
        AccountCheck &check = checks.emplace_back();
        check.credential = credential;
        std::string problem;
        const std::string secret = storedCredential(*credential, problem);
        check.set = !secret.empty();
        if (!check.set) {
            // Keeps a failed lookup apart from a credential that is merely not set.
            if (!problem.empty())
                check.problem = problem;
            continue;
        }
        check.checked = true;
        // Credentials are told apart by address, not content; one that matches neither Bing's nor
        // Yandex's is treated as Baidu's.
        if (credential == &kBingCredential) {
            if (!bingSites(client, network, apiAddress(catalogue, kBingCredential, kBingApi), secret, problem))
                check.problem = problem;
        } else if (credential == &kYandexCredential) {
            if (!yandexUserId(client, network, apiAddress(catalogue, kYandexCredential, kYandexApi), secret, problem))
                check.problem = problem;
        } else if (site.baiduSite.empty()) {
            check.checked = false;
            check.note = "the site file names no Baidu site to try it with";
        } else {
            check.problem = baiduTokenProblem(client, network, apiAddress(catalogue, kBaiduCredential, kBaiduApi),
                                              site.baiduSite, secret);
        }
    }
    return checks;
}
