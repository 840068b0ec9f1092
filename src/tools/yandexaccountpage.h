#pragma once

#include "tools/accountpage.h"

#include <QGroupBox>

#include <memory>

namespace Ui {
class YandexAccountPage;
}

// Yandex's OAuth token, and the host among those the token reaches.
class YandexAccountPage : public QGroupBox, public AccountPage
{
    Q_OBJECT

public:
    YandexAccountPage(const AccountPageContext &context, QWidget *parent);
    ~YandexAccountPage() override;

    QWidget *widget() override { return this; }
    void load(const SiteAccounts &accounts) override;
    bool keep(SiteAccounts &accounts, std::string &problem) override;

private:
    void BitBtnYandexHostsClick();
    // Shows the host id chosen, adding it when the list does not hold it yet.
    void chooseHost(const QString &hostId);

    std::unique_ptr<Ui::YandexAccountPage> ui;
    const std::string m_api;
    const NetworkSettings m_network;
};
