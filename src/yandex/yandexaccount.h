#pragma once

#include "webmaster/owneraccount.h"

class YandexAccount : public OwnerAccount
{
public:
    YandexAccount();

    std::span<const SiteField> siteFields() const override;

protected:
    void tryCredential(const AccountCheckContext &context, const std::string &api, const std::string &secret,
                       AccountCheck &check) const override;
};

extern const YandexAccount kYandexAccount;
