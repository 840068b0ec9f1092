/*
 * Defines the Bing account entry, whose credential check asks Bing for the key's sites.
 */
#include "bing/bingaccount.h"

#include "bing/bingapi.h"

namespace {

constexpr SiteField kFields[] = {{SiteField::Kind::Optional, "Bing", "Site", &SiteInfo::bingSite}};

// The sites the key reaches.
void tryCredential(const AccountCheckContext &context, const std::string &api, const std::string &secret,
                   AccountCheck &check)
{
    std::string problem;
    // The list itself is dropped, so an empty one sets no problem either.
    if (!bingSites(context.client, context.network, api, secret, problem))
        check.problem = problem;
}

} // namespace

const OwnerAccount kBingAccount(kBingCredential, kBingApi, kFields, tryCredential);
