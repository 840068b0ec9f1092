#include "yandex/yandexaccount.h"

#include "yandex/yandexapi.h"

namespace {

constexpr SiteField kFields[] = {{SiteField::Kind::Optional, "Yandex", "Host", &SiteInfo::yandexHost}};

} // namespace

const YandexAccount kYandexAccount;

YandexAccount::YandexAccount()
    : OwnerAccount(kYandexCredential, kYandexApi)
{
}

std::span<const SiteField> YandexAccount::siteFields() const
{
    return kFields;
}

// The user the token stands for.
void YandexAccount::tryCredential(const AccountCheckContext &context, const std::string &api, const std::string &secret,
                                  AccountCheck &check) const
{
    std::string problem;
    if (!yandexUserId(context.client, context.network, api, secret, problem))
        check.problem = problem;
}
