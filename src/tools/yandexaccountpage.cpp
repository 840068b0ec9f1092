/*
 * Edits the Yandex token and the host chosen for a site. load() selects the saved host, the button
 * fetches the hosts the typed token reaches, and keep() writes both back. The host's id travels as
 * the item's data, while the text shown is only for reading.
 */
#include "tools/yandexaccountpage.h"

#include "ui_yandexaccountpage.h"

#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "platform/productinfo.h"
#include "yandex/yandexaccount.h"
#include "yandex/yandexapi.h"

YandexAccountPage::YandexAccountPage(const AccountPageContext &context, QWidget *parent)
    : QGroupBox(parent)
    , ui(std::make_unique<Ui::YandexAccountPage>())
    , m_api(kYandexAccount.apiAddress(context.catalogue))
    , m_network(context.network)
{
    ui->setupUi(this);
    ui->EditYandexToken->setText(storedSecret(kYandexCredential));
    connect(ui->BitBtnYandexHosts, &QPushButton::clicked, this,
            guarded(this, &YandexAccountPage::BitBtnYandexHostsClick));
}

YandexAccountPage::~YandexAccountPage() = default;

void YandexAccountPage::load(const SiteAccounts &accounts)
{
    chooseHost(QString::fromStdString(accounts.yandexHost));
}

bool YandexAccountPage::keep(SiteAccounts &accounts, std::string &problem)
{
    // With nothing selected the data is empty, and so is the host kept. It is set before the
    // credential is stored, so it changes even when that fails.
    accounts.yandexHost = ui->ComboYandexHost->currentData().toString().toStdString();
    return keepCredential(kYandexCredential, typedText(ui->EditYandexToken), problem);
}

void YandexAccountPage::chooseHost(const QString &hostId)
{
    QComboBox *box = ui->ComboYandexHost;
    int position = box->findData(hostId);
    // An empty id is never added as an item; if no item carries it, position stays -1 and the box
    // shows no selection.
    if (position < 0 && !hostId.isEmpty()) {
        box->addItem(hostId, hostId);
        position = box->count() - 1;
    }
    box->setCurrentIndex(position);
}

void YandexAccountPage::BitBtnYandexHostsClick()
{
    std::string problem;
    THttpCli http;
    // Uses the token as typed, so it can be tried before it is stored.
    const std::optional<std::vector<YandexHost>> hosts =
        yandexHosts(http, m_network, m_api, typedText(ui->EditYandexToken), problem);
    if (!hosts) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                QString::fromStdString(problem));
        return;
    }
    // Read before clear(), which drops the selection.
    const QString chosen = ui->ComboYandexHost->currentData().toString();
    ui->ComboYandexHost->clear();
    for (const YandexHost &host : *hosts) {
        const QString address = QString::fromStdString(host.address.empty() ? host.id : host.address);
        ui->ComboYandexHost->addItem(host.verified ? address : address + tr(" (not verified)"),
                                     QString::fromStdString(host.id));
    }
    // Without an earlier choice the first host is selected. An earlier one the new list lacks is
    // added again by chooseHost, so fetching the list does not lose it.
    chooseHost(chosen.isEmpty() && !hosts->empty() ? QString::fromStdString(hosts->front().id) : chosen);
}
