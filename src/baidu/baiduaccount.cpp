#include "baidu/baiduaccount.h"

#include "baidu/baiduprotocol.h"

namespace {

constexpr SiteField kFields[] = {{SiteField::Kind::Optional, "Baidu", "Site", &SiteInfo::baiduSite}};

} // namespace

const BaiduAccount kBaiduAccount;

BaiduAccount::BaiduAccount()
    : OwnerAccount(kBaiduCredential, kBaiduApi)
{
}

std::span<const SiteField> BaiduAccount::siteFields() const
{
    return kFields;
}

// A token is Baidu's for one site: it is tried with the site the site file names.
void BaiduAccount::tryCredential(const AccountCheckContext &context, const std::string &api, const std::string &secret,
                                 AccountCheck &check) const
{
    if (context.site.baiduSite.empty()) {
        check.checked = false;
        check.note = "the site file names no Baidu site to try it with";
        return;
    }
    check.problem = baiduTokenProblem(context.client, context.network, api, context.site.baiduSite, secret);
}
