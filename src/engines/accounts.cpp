/*
 * Holds the one table of submission accounts and answers from it what the rest of the program
 * asks: which account an engine needs, which fields a site file has, which secrets exist and
 * whether the credentials work. Each function walks the table in the same order, so a new account
 * takes part in all of them once it is added there.
 */
#include "engines/accounts.h"

#include "baidu/baiduaccount.h"
#include "bing/bingaccount.h"
#include "catalogue/captiontext.h"
#include "google/googleaccount.h"
#include "platform/text.h"
#include "yandex/yandexaccount.h"

namespace {

// The order here is also the order of the site file's fields and of the account checks, so moving
// an entry changes both.
const SubmissionAccount *const kAccounts[] = {&kGoogleAccount, &kBingAccount, &kYandexAccount, &kBaiduAccount};

} // namespace

std::span<const SubmissionAccount *const> submissionAccounts()
{
    return kAccounts;
}

const SubmissionAccount *engineAccount(const TIniFile &catalogue, const std::string &caption)
{
    const std::string protocol = catalogue.readString(GetEngineSection(caption), "Protocol", {});
    for (const SubmissionAccount *account : kAccounts) {
        // The engine is matched by the Protocol of its section, in any letter case; a section
        // without that key reads as empty text.
        if (text::equalsIgnoringCase(protocol, account->protocol()))
            return account;
    }
    return nullptr;
}

bool tickedAtStart(const TIniFile &catalogue, const std::string &caption)
{
    const SubmissionAccount *account = engineAccount(catalogue, caption);
    // No site is known yet, so the credential is asked about with an empty argument.
    return !account || account->credentialSet({});
}

std::vector<SiteField> siteFileFields()
{
    std::vector<SiteField> fields(std::begin(kSiteFields), std::end(kSiteFields));
    for (const SubmissionAccount *account : kAccounts)
        fields.insert(fields.end(), account->siteFields().begin(), account->siteFields().end());
    return fields;
}

std::vector<std::string> accountSecretNames()
{
    std::vector<std::string> names;
    for (const SubmissionAccount *account : kAccounts) {
        for (std::string &name : account->secretNames())
            names.push_back(std::move(name));
    }
    return names;
}

std::vector<AccountCheck> checkAccounts(const TIniFile &catalogue, const SiteInfo &site, const NetworkSettings &network)
{
    THttpCli client;
    const AccountCheckContext context{catalogue, site, network, client};
    std::vector<AccountCheck> checks;
    for (const SubmissionAccount *account : kAccounts)
        checks.push_back(account->check(context));
    return checks;
}
