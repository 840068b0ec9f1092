/*
 * Fills a dialog with the account pages and commits them together on OK. The constructor makes the
 * pages, loads each one from the accounts it was given and stacks them at the top of the layout.
 * On OK the choice about runs without a desktop is kept first, then each page keeps its part in
 * turn, up to the first failure.
 */
#include "tools/accountsdialog.h"

#include "ui_accountsdialog.h"

#include "desktop/desktopservices.h"
#include "engines/accounts.h"
#include "platform/productinfo.h"
#include "platform/secretstore.h"
#include "tools/accountpages.h"

TFormAccounts::TFormAccounts(SiteAccounts accounts, const TIniFile &catalogue, NetworkSettings network, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TFormAccounts>())
    , m_accounts(std::move(accounts))
{
    // The pages come first in the order of the keyboard's focus, as they stand first.
    m_pages = makeAccountPages({catalogue, std::move(network)}, this);
    ui->setupUi(this);
    int position = 0;
    for (AccountPage *page : m_pages) {
        page->load(m_accounts);
        ui->dialogLayout->insertWidget(position++, page->widget());
    }
    ui->CheckKeepInFile->setChecked(keptForRunsWithoutADesktop());
    connect(ui->ButtonBox, &QDialogButtonBox::accepted, this, &TFormAccounts::accept);
    connect(ui->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TFormAccounts::~TFormAccounts() = default;

void TFormAccounts::accept()
{
    std::string problem;
    // The pages write to a copy, so a failure leaves m_accounts as it was; secrets that earlier
    // pages stored by then stay stored.
    SiteAccounts kept = m_accounts;
    bool done = keepForRunsWithoutADesktop(ui->CheckKeepInFile->isChecked(), accountSecretNames(), problem);
    for (auto page = m_pages.begin(); done && page != m_pages.end(); ++page)
        done = (*page)->keep(kept, problem);
    if (!done) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                QString::fromStdString(problem));
        return;
    }
    m_accounts = kept;
    QDialog::accept();
}
