/*
 * Builds the account pages in the order the dialog shows them; parent owns them, so the returned
 * pointers only refer.
 */
#include "tools/accountpages.h"

#include "tools/baiduaccountpage.h"
#include "tools/bingaccountpage.h"
#include "tools/googleaccountpage.h"
#include "tools/yandexaccountpage.h"

std::vector<AccountPage *> makeAccountPages(const AccountPageContext &context, QWidget *parent)
{
    return {new GoogleAccountPage(context, parent), new BingAccountPage(context, parent),
            new YandexAccountPage(context, parent), new BaiduAccountPage(parent)};
}
