#include "baidu/baiduaccount.h"

#include "baidu/baiduprotocol.h"

namespace {

constexpr SiteField kFields[] = {{SiteField::Kind::Optional, "Baidu", "Site", &SiteInfo::baiduSite}};

// A token is Baidu's for one site: it is tried with the site the site file names.
void tryCredential(const AccountCheckContext &context, const std::string &api, const std::string &secret,
                   AccountCheck &check)
{
    if (context.site.baiduSite.empty()) {
        check.checked = false;
        check.note = "the site file names no Baidu site to try it with";
        return;
    }
    check.problem = baiduTokenProblem(context.client, context.network, api, context.site.baiduSite, secret);
}

} // namespace

const OwnerAccount kBaiduAccount(kBaiduCredential, kBaiduApi, kFields, tryCredential);
