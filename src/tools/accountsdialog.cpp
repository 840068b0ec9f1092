#include "tools/accountsdialog.h"

#include "ui_accountsdialog.h"

#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "google/googlecredentials.h"
#include "google/googlesignin.h"
#include "platform/productinfo.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"

#include <QSettings>

namespace {

const QString kAccountKey = QStringLiteral("Google/Account");
const std::string kBaiduTokenName = "baidu-token";

} // namespace

TFormAccounts::TFormAccounts(GoogleChoice choice, GoogleAddresses addresses, NetworkSettings network, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TFormAccounts>())
    , m_addresses(std::move(addresses))
    , m_network(std::move(network))
{
    ui->setupUi(this);
    ui->ComboProperty->setEditText(QString::fromStdString(choice.property));
    ui->EditKeyFile->setText(QString::fromStdString(choice.keyFile));
    ui->CheckEachSitemap->setChecked(choice.eachSitemap);
    if (const std::optional<OAuthClient> client = googleOAuthClient()) {
        ui->EditClientId->setText(QString::fromStdString(client->id));
        ui->EditClientSecret->setText(QString::fromStdString(client->secret));
    }
    std::string problem;
    ui->EditBaiduToken->setText(
        QString::fromStdString(SecretStore::forUser().read(kBaiduTokenName, problem).value_or(std::string())));
    showGoogleAccount();
    connect(ui->BitBtnGoogleSignIn, &QPushButton::clicked, this,
            guarded(this, &TFormAccounts::BitBtnGoogleSignInClick));
    connect(ui->BitBtnGoogleSignOut, &QPushButton::clicked, this,
            guarded(this, &TFormAccounts::BitBtnGoogleSignOutClick));
    connect(ui->BitBtnKeyFile, &QPushButton::clicked, this, guarded(this, &TFormAccounts::BitBtnKeyFileClick));
    connect(ui->BitBtnListProperties, &QPushButton::clicked, this,
            guarded(this, &TFormAccounts::BitBtnListPropertiesClick));
    connect(ui->ButtonBox, &QDialogButtonBox::accepted, this, &TFormAccounts::accept);
    connect(ui->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TFormAccounts::~TFormAccounts() = default;

TFormAccounts::GoogleChoice TFormAccounts::googleChoice() const
{
    return {ui->ComboProperty->currentText().trimmed().toStdString(), ui->EditKeyFile->text().trimmed().toStdString(),
            ui->CheckEachSitemap->isChecked()};
}

std::string TFormAccounts::baiduSite() const
{
    return ui->EditBaiduSite->text().trimmed().toStdString();
}

void TFormAccounts::setBaiduSite(const std::string &site)
{
    ui->EditBaiduSite->setText(QString::fromStdString(site));
}

void TFormAccounts::accept()
{
    const std::string token = ui->EditBaiduToken->text().trimmed().toStdString();
    std::string problem;
    const SecretStore store = SecretStore::forUser();
    const bool kept = token.empty()
        ? store.remove(kBaiduTokenName, problem)
        : store.read(kBaiduTokenName, problem) == token || store.write(kBaiduTokenName, token, problem);
    if (!kept) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                QString::fromStdString(problem));
        return;
    }
    QDialog::accept();
}

void TFormAccounts::showGoogleAccount()
{
    std::string problem;
    const bool signedIn = SecretStore::forUser().read(kGoogleRefreshTokenName, problem).has_value();
    const QString account = userSettings().value(kAccountKey).toString();
    ui->LabelGoogleAccount->setText(!signedIn               ? QStringLiteral("Not signed in")
                                        : account.isEmpty() ? QStringLiteral("Signed in")
                                                            : QStringLiteral("Signed in as %1").arg(account));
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
            QStringLiteral(
                "Enter the client ID and secret of your Google Cloud desktop application first (see Help)."));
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
                                       QUrl(QString::fromStdString(m_addresses.token)));
    connect(m_signIn.get(), &GoogleSignIn::openBrowser, this,
            [](const QUrl &address) { DesktopServices::instance().openInShell(address.toString(QUrl::FullyEncoded)); });
    connect(m_signIn.get(), &GoogleSignIn::finished, this, [this](const QString &, const QString &problem) {
        showGoogleAccount();
        if (!problem.isEmpty())
            DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                    problem);
    });
    ui->LabelGoogleAccount->setText(QStringLiteral("Waiting for Google in your browser…"));
    m_signIn->start();
}

void TFormAccounts::BitBtnGoogleSignOutClick()
{
    std::string problem;
    if (!SecretStore::forUser().remove(kGoogleRefreshTokenName, problem))
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(),
                                                QString::fromStdString(problem));
    userSettings().remove(kAccountKey);
    showGoogleAccount();
}

void TFormAccounts::BitBtnKeyFileClick()
{
    const QString chosen = DesktopServices::instance().openFileName(
        this, QStringLiteral("Choose the Service Account Key"), ui->EditKeyFile->text(),
        QStringLiteral("Key files (*.json);;All files (*)"));
    if (!chosen.isEmpty())
        ui->EditKeyFile->setText(chosen);
}

void TFormAccounts::BitBtnListPropertiesClick()
{
    GoogleCredentials credentials;
    std::string problem;
    std::optional<std::vector<std::string>> properties;
    if (credentials.prepare(ui->EditKeyFile->text().trimmed().toStdString(), m_addresses.token, problem)) {
        THttpCli http;
        properties = googleProperties(http, m_network, m_addresses.api, credentials, problem);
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
