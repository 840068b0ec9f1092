#pragma once

#include "tools/accountpage.h"

#include <QGroupBox>

#include <memory>

namespace Ui {
class BaiduAccountPage;
}

// Baidu's token, and the site as Baidu verified it (typed: Baidu lists no sites).
class BaiduAccountPage : public QGroupBox, public AccountPage
{
    Q_OBJECT

public:
    explicit BaiduAccountPage(QWidget *parent);
    ~BaiduAccountPage() override;

    QWidget *widget() override { return this; }
    void load(const SiteAccounts &accounts) override;
    bool keep(SiteAccounts &accounts, std::string &problem) override;

private:
    std::unique_ptr<Ui::BaiduAccountPage> ui;
};
