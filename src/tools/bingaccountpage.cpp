/*
 * Edits the Bing key and site, and fills the site list on request. The key comes from the secret
 * store at construction and the site from load(); keep() sends them back to the same two places.
 * The list button asks Bing with the key as typed, so a new key can be tried before OK stores it.
 */
#include "tools/bingaccountpage.h"

#include "ui_bingaccountpage.h"

#include "bing/bingaccount.h"
#include "bing/bingapi.h"
#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "platform/productinfo.h"

BingAccountPage::BingAccountPage(const AccountPageContext &context, QWidget *parent)
    : QGroupBox(parent)
    , ui(std::make_unique<Ui::BingAccountPage>())
    , m_api(kBingAccount.apiAddress(context.catalogue))
    , m_network(context.network)
{
    ui->setupUi(this);
    ui->EditBingKey->setText(storedSecret(kBingCredential));
    connect(ui->BitBtnBingSites, &QPushButton::clicked, this, guarded(this, &BingAccountPage::BitBtnBingSitesClick));
}

BingAccountPage::~BingAccountPage() = default;

void BingAccountPage::load(const SiteAccounts &accounts)
{
    ui->ComboBingSite->setEditText(QString::fromStdString(accounts.bingSite));
}

bool BingAccountPage::keep(SiteAccounts &accounts, std::string &problem)
{
    accounts.bingSite = ui->ComboBingSite->currentText().trimmed().toStdString();
    return keepCredential(kBingCredential, typedText(ui->EditBingKey), problem);
}

void BingAccountPage::BitBtnBingSitesClick()
{
    std::string problem;
    THttpCli http;
    const std::optional<std::vector<std::string>> sites =
        bingSites(http, m_network, m_api, typedText(ui->EditBingKey), problem);
    if (!sites) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                QString::fromStdString(problem));
        return;
    }
    // Taken before clear(), since emptying and refilling the list changes the edit text too.
    const QString chosen = ui->ComboBingSite->currentText();
    ui->ComboBingSite->clear();
    for (const std::string &site : *sites)
        ui->ComboBingSite->addItem(QString::fromStdString(site));
    // With nothing typed, the first site found is proposed; a typed site stays even when the list
    // lacks it.
    ui->ComboBingSite->setEditText(chosen.isEmpty() && !sites->empty() ? ui->ComboBingSite->itemText(0) : chosen);
}
