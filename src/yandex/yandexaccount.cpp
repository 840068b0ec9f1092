/*
 * Describes the Yandex account by its credential, API address and optional host field, and checks
 * a token by asking Yandex for its user, handing on the problem when that fails.
 */
#include "yandex/yandexaccount.h"

#include "yandex/yandexapi.h"

namespace {

constexpr SiteField kFields[] = {{SiteField::Kind::Optional, "Yandex", "Host", &SiteInfo::yandexHost}};

// The user the token stands for.
void tryCredential(const AccountCheckContext &context, const std::string &api, const std::string &secret,
                   AccountCheck &check)
{
    std::string problem;
    if (!yandexUserId(context.client, context.network, api, secret, problem))
        check.problem = problem;
}

} // namespace

const OwnerAccount kYandexAccount(kYandexCredential, kYandexApi, kFields, tryCredential);
