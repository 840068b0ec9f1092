#pragma once

#include "webmaster/owneraccount.h"

class BingAccount : public OwnerAccount
{
public:
    BingAccount();

    std::span<const SiteField> siteFields() const override;

protected:
    void tryCredential(const AccountCheckContext &context, const std::string &api, const std::string &secret,
                       AccountCheck &check) const override;
};

extern const BingAccount kBingAccount;
