#pragma once

#include "catalogue/inifile.h"
#include "platform/networksettings.h"
#include "submit/siteinfo.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class TFormAccounts;
}
class AccountPage;

// The webmaster API accounts, a page for each way of submitting that has one, and whether the
// credentials are also kept for runs without a desktop. Secrets go to the secret store; the site
// keeps only what its accounts name (see SiteAccounts).
class TFormAccounts : public QDialog
{
    Q_OBJECT

public:
    // The engines' APIs are where the catalogue names them.
    TFormAccounts(SiteAccounts accounts, const TIniFile &catalogue, NetworkSettings network, QWidget *parent = nullptr);
    ~TFormAccounts() override;

    // The site's accounts as the pages kept them on OK.
    const SiteAccounts &accounts() const { return m_accounts; }

    // Keeps each page's secrets as typed in the secret store, or forgets each one that was
    // cleared; on a problem the dialog stays open and tells it.
    void accept() override;

private:
    std::unique_ptr<Ui::TFormAccounts> ui;
    std::vector<AccountPage *> m_pages;
    SiteAccounts m_accounts;
};
