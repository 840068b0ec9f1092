/*
 * The page is both the widget the dialog shows and the AccountPage it loads and keeps; the API
 * address and network settings are copied at construction for the later request for the site list.
 */
#pragma once

#include "tools/accountpage.h"

#include <QGroupBox>

#include <memory>

namespace Ui {
class BingAccountPage;
}

// Bing's API key, and the site among those the key reaches.
class BingAccountPage : public QGroupBox, public AccountPage
{
    Q_OBJECT

public:
    BingAccountPage(const AccountPageContext &context, QWidget *parent);
    ~BingAccountPage() override;

    QWidget *widget() override { return this; }
    void load(const SiteAccounts &accounts) override;
    bool keep(SiteAccounts &accounts, std::string &problem) override;

private:
    void BitBtnBingSitesClick();

    std::unique_ptr<Ui::BingAccountPage> ui;
    const std::string m_api;
    const NetworkSettings m_network;
};
