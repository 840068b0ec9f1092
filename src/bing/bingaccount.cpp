#include "bing/bingaccount.h"

#include "bing/bingapi.h"

namespace {

constexpr SiteField kFields[] = {{SiteField::Kind::Optional, "Bing", "Site", &SiteInfo::bingSite}};

} // namespace

const BingAccount kBingAccount;

BingAccount::BingAccount()
    : OwnerAccount(kBingCredential, kBingApi)
{
}

std::span<const SiteField> BingAccount::siteFields() const
{
    return kFields;
}

// The sites the key reaches.
void BingAccount::tryCredential(const AccountCheckContext &context, const std::string &api, const std::string &secret,
                                AccountCheck &check) const
{
    std::string problem;
    if (!bingSites(context.client, context.network, api, secret, problem))
        check.problem = problem;
}
