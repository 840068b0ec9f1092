/*
 * Shows the token from the secret store as soon as the page is built, while the site waits for
 * load(). On keep() the site goes into the accounts first, and storing the token alone decides the
 * result.
 */
#include "tools/baiduaccountpage.h"

#include "ui_baiduaccountpage.h"

#include "baidu/baiduprotocol.h"

BaiduAccountPage::BaiduAccountPage(QWidget *parent)
    : QGroupBox(parent)
    , ui(std::make_unique<Ui::BaiduAccountPage>())
{
    ui->setupUi(this);
    ui->EditBaiduToken->setText(storedSecret(kBaiduCredential));
}

BaiduAccountPage::~BaiduAccountPage() = default;

void BaiduAccountPage::load(const SiteAccounts &accounts)
{
    ui->EditBaiduSite->setText(QString::fromStdString(accounts.baiduSite));
}

bool BaiduAccountPage::keep(SiteAccounts &accounts, std::string &problem)
{
    accounts.baiduSite = typedText(ui->EditBaiduSite);
    return keepCredential(kBaiduCredential, typedText(ui->EditBaiduToken), problem);
}
