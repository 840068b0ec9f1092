#include "tools/accountsdialog.h"

#include "ui_accountsdialog.h"

#include "bing/bingapi.h"
#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "google/googlecredentials.h"
#include "google/googlesignin.h"
#include "platform/productinfo.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"
#include "webmaster/ownercredential.h"
#include "yandex/yandexapi.h"

#include <QSettings>

namespace {

QString stored(const OwnerCredential &credential)
{
    std::string problem;
    return QString::fromStdString(storedCredential(credential, problem));
}

std::string typed(const QLineEdit *edit)
{
    return edit->text().trimmed().toStdString();
}

// Shows the host id chosen, adding it when the list does not hold it yet.
void chooseHost(QComboBox *box, const QString &hostId)
{
    int position = box->findData(hostId);
    if (position < 0 && !hostId.isEmpty()) {
        box->addItem(hostId, hostId);
        position = box->count() - 1;
    }
    box->setCurrentIndex(position);
}

} // namespace

TFormAccounts::TFormAccounts(GoogleChoice choice, GoogleAddresses addresses, NetworkSettings network, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TFormAccounts>())
    , m_addresses(std::move(addresses))
    , m_network(std::move(network))
    , m_ownerApis{kBingApi, kYandexApi}
{
    ui->setupUi(this);
    ui->ComboProperty->setEditText(QString::fromStdString(choice.property));
    ui->EditKeyFile->setText(QString::fromStdString(choice.keyFile));
    ui->CheckEachSitemap->setChecked(choice.eachSitemap);
    if (const std::optional<OAuthClient> client = googleOAuthClient()) {
        ui->EditClientId->setText(QString::fromStdString(client->id));
        ui->EditClientSecret->setText(QString::fromStdString(client->secret));
    }
    ui->EditBingKey->setText(stored(kBingCredential));
    ui->EditYandexToken->setText(stored(kYandexCredential));
    ui->EditBaiduToken->setText(stored(kBaiduCredential));
    ui->CheckKeepInFile->setChecked(keptForRunsWithoutADesktop());
    showGoogleAccount();
    connect(ui->BitBtnGoogleSignIn, &QPushButton::clicked, this,
            guarded(this, &TFormAccounts::BitBtnGoogleSignInClick));
    connect(ui->BitBtnGoogleSignOut, &QPushButton::clicked, this,
            guarded(this, &TFormAccounts::BitBtnGoogleSignOutClick));
    connect(ui->BitBtnKeyFile, &QPushButton::clicked, this, guarded(this, &TFormAccounts::BitBtnKeyFileClick));
    connect(ui->BitBtnListProperties, &QPushButton::clicked, this,
            guarded(this, &TFormAccounts::BitBtnListPropertiesClick));
    connect(ui->BitBtnBingSites, &QPushButton::clicked, this, guarded(this, &TFormAccounts::BitBtnBingSitesClick));
    connect(ui->BitBtnYandexHosts, &QPushButton::clicked, this, guarded(this, &TFormAccounts::BitBtnYandexHostsClick));
    connect(ui->ButtonBox, &QDialogButtonBox::accepted, this, &TFormAccounts::accept);
    connect(ui->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TFormAccounts::~TFormAccounts() = default;

TFormAccounts::GoogleChoice TFormAccounts::googleChoice() const
{
    return {ui->ComboProperty->currentText().trimmed().toStdString(), ui->EditKeyFile->text().trimmed().toStdString(),
            ui->CheckEachSitemap->isChecked()};
}

TFormAccounts::OwnerSites TFormAccounts::ownerSites() const
{
    return {ui->ComboBingSite->currentText().trimmed().toStdString(),
            ui->ComboYandexHost->currentData().toString().toStdString(), typed(ui->EditBaiduSite)};
}

void TFormAccounts::setOwnerSites(const OwnerSites &sites)
{
    ui->ComboBingSite->setEditText(QString::fromStdString(sites.bing));
    chooseHost(ui->ComboYandexHost, QString::fromStdString(sites.yandex));
    ui->EditBaiduSite->setText(QString::fromStdString(sites.baidu));
}

void TFormAccounts::accept()
{
    std::vector<std::string> names{kGoogleRefreshTokenName, kGoogleClientSecretName};
    for (const OwnerCredential *credential : kOwnerCredentials)
        names.emplace_back(credential->secretName);
    std::string problem;
    if (!keepForRunsWithoutADesktop(ui->CheckKeepInFile->isChecked(), names, problem)) {
        showProblem(problem);
        return;
    }
    const std::pair<const OwnerCredential *, const QLineEdit *> secrets[] = {{&kBingCredential, ui->EditBingKey},
                                                                             {&kYandexCredential, ui->EditYandexToken},
                                                                             {&kBaiduCredential, ui->EditBaiduToken}};
    for (const auto &[credential, edit] : secrets) {
        if (!keepCredential(*credential, typed(edit), problem)) {
            showProblem(problem);
            return;
        }
    }
    QDialog::accept();
}

void TFormAccounts::showProblem(const std::string &problem)
{
    DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                            QString::fromStdString(problem));
}

void TFormAccounts::BitBtnBingSitesClick()
{
    std::string problem;
    THttpCli http;
    const std::optional<std::vector<std::string>> sites =
        bingSites(http, m_network, m_ownerApis.bing, typed(ui->EditBingKey), problem);
    if (!sites)
        return showProblem(problem);
    const QString chosen = ui->ComboBingSite->currentText();
    ui->ComboBingSite->clear();
    for (const std::string &site : *sites)
        ui->ComboBingSite->addItem(QString::fromStdString(site));
    ui->ComboBingSite->setEditText(chosen.isEmpty() && !sites->empty() ? ui->ComboBingSite->itemText(0) : chosen);
}

void TFormAccounts::BitBtnYandexHostsClick()
{
    std::string problem;
    THttpCli http;
    const std::optional<std::vector<YandexHost>> hosts =
        yandexHosts(http, m_network, m_ownerApis.yandex, typed(ui->EditYandexToken), problem);
    if (!hosts)
        return showProblem(problem);
    const QString chosen = ui->ComboYandexHost->currentData().toString();
    ui->ComboYandexHost->clear();
    for (const YandexHost &host : *hosts) {
        const QString address = QString::fromStdString(host.address.empty() ? host.id : host.address);
        ui->ComboYandexHost->addItem(host.verified ? address : address + tr(" (not verified)"),
                                     QString::fromStdString(host.id));
    }
    chooseHost(ui->ComboYandexHost,
               chosen.isEmpty() && !hosts->empty() ? QString::fromStdString(hosts->front().id) : chosen);
}

void TFormAccounts::showGoogleAccount()
{
    std::string problem;
    const bool signedIn = SecretStore::forUser().read(kGoogleRefreshTokenName, problem).has_value();
    const QString account = userSettings().value(QString::fromLatin1(kGoogleAccountKey)).toString();
    ui->LabelGoogleAccount->setText(!signedIn               ? tr("Not signed in")
                                        : account.isEmpty() ? tr("Signed in")
                                                            : tr("Signed in as %1").arg(account));
    ui->BitBtnGoogleSignOut->setEnabled(signedIn);
}

// The user's own client, as typed, goes to the settings and the secret store.
bool TFormAccounts::keepClient()
{
    const OAuthClient client{ui->EditClientId->text().trimmed().toStdString(),
                             ui->EditClientSecret->text().trimmed().toStdString()};
    if (client.id.empty()) {
        DesktopServices::instance().showMessage(
            this, DesktopServices::MessageKind::MissingInput, applicationTitle(),
            tr("Enter the client ID and secret of your Google Cloud desktop application first (see Help)."));
        return false;
    }
    std::string problem;
    if (!keepGoogleOAuthClient(client, problem)) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                QString::fromStdString(problem));
        return false;
    }
    return true;
}

void TFormAccounts::BitBtnGoogleSignInClick()
{
    if (!keepClient())
        return;
    m_signIn =
        std::make_unique<GoogleSignIn>(*googleOAuthClient(), QUrl(QString::fromStdString(m_addresses.authorization)),
                                       QUrl(QString::fromStdString(m_addresses.token)), m_network);
    connect(m_signIn.get(), &GoogleSignIn::openBrowser, this,
            [](const QUrl &address) { DesktopServices::instance().openInShell(address.toString(QUrl::FullyEncoded)); });
    connect(m_signIn.get(), &GoogleSignIn::finished, this, [this](const QString &, const QString &problem) {
        showGoogleAccount();
        if (!problem.isEmpty())
            DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                    problem);
    });
    ui->LabelGoogleAccount->setText(tr("Waiting for Google in your browser…"));
    m_signIn->start();
}

void TFormAccounts::BitBtnGoogleSignOutClick()
{
    std::string problem;
    if (!SecretStore::forUser().remove(kGoogleRefreshTokenName, problem))
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                QString::fromStdString(problem));
    userSettings().remove(QString::fromLatin1(kGoogleAccountKey));
    showGoogleAccount();
}

void TFormAccounts::BitBtnKeyFileClick()
{
    const QString chosen = DesktopServices::instance().openFileName(
        this, tr("Choose the Service Account Key"), ui->EditKeyFile->text(), tr("Key files (*.json);;All files (*)"));
    if (!chosen.isEmpty())
        ui->EditKeyFile->setText(chosen);
}

void TFormAccounts::BitBtnListPropertiesClick()
{
    GoogleCredentials credentials;
    Phrase refusal;
    std::string problem;
    std::optional<std::vector<std::string>> properties;
    if (credentials.prepare(ui->EditKeyFile->text().trimmed().toStdString(), m_addresses.token, refusal)) {
        THttpCli http;
        properties = googleProperties(http, m_network, m_addresses.api, credentials, problem);
    } else {
        problem = refusal.in(Wording::Window);
    }
    if (!properties) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                QString::fromStdString(problem));
        return;
    }
    const QString chosen = ui->ComboProperty->currentText();
    ui->ComboProperty->clear();
    for (const std::string &property : *properties)
        ui->ComboProperty->addItem(QString::fromStdString(property));
    ui->ComboProperty->setEditText(chosen.isEmpty() && !properties->empty() ? ui->ComboProperty->itemText(0) : chosen);
}
