/*
 * Manages two ways to reach Google, a browser sign-in with the user's own client and a service
 * account key file, and the property to submit to. The sign-in lives outside the site's accounts:
 * its buttons change the secret store and the settings at once, and cancelling the dialog does not
 * undo that. The property, the key file and the sitemap choice go through load() and keep()
 * instead. Whatever changes the sign-in ends in showGoogleAccount(), which reads the state afresh.
 */
#include "tools/googleaccountpage.h"

#include "ui_googleaccountpage.h"

#include "catalogue/numberedlist.h"
#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "google/googlecredentials.h"
#include "google/googlesignin.h"
#include "google/oauthclient.h"
#include "platform/productinfo.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"

GoogleAccountPage::GoogleAccountPage(const AccountPageContext &context, QWidget *parent)
    : QGroupBox(parent)
    , ui(std::make_unique<Ui::GoogleAccountPage>())
    , m_addresses(
          googleAddresses(context.catalogue, readNumberedList(context.catalogue, "ListOfSites", "NumberOfSites")))
    , m_network(context.network)
{
    ui->setupUi(this);
    // Without a stored client both edits stay as the form made them, and keepClient() asks for the
    // ID at sign-in.
    if (const std::optional<OAuthClient> client = googleOAuthClient()) {
        ui->EditClientId->setText(QString::fromStdString(client->id));
        ui->EditClientSecret->setText(QString::fromStdString(client->secret));
    }
    showGoogleAccount();
    connect(ui->BitBtnGoogleSignIn, &QPushButton::clicked, this,
            guarded(this, &GoogleAccountPage::BitBtnGoogleSignInClick));
    connect(ui->BitBtnGoogleSignOut, &QPushButton::clicked, this,
            guarded(this, &GoogleAccountPage::BitBtnGoogleSignOutClick));
    connect(ui->BitBtnKeyFile, &QPushButton::clicked, this, guarded(this, &GoogleAccountPage::BitBtnKeyFileClick));
    connect(ui->BitBtnListProperties, &QPushButton::clicked, this,
            guarded(this, &GoogleAccountPage::BitBtnListPropertiesClick));
}

GoogleAccountPage::~GoogleAccountPage() = default;

void GoogleAccountPage::load(const SiteAccounts &accounts)
{
    ui->ComboProperty->setEditText(QString::fromStdString(accounts.googleProperty));
    ui->EditKeyFile->setText(QString::fromStdString(accounts.googleKeyFile));
    ui->CheckEachSitemap->setChecked(accounts.googleEachSitemap);
}

// Nothing here reaches the secret store, so there is no problem to report. Client text typed
// without a sign-in is not kept by OK, as only keepClient() stores it.
bool GoogleAccountPage::keep(SiteAccounts &accounts, std::string &)
{
    accounts.googleProperty = ui->ComboProperty->currentText().trimmed().toStdString();
    accounts.googleKeyFile = typedText(ui->EditKeyFile);
    accounts.googleEachSitemap = ui->CheckEachSitemap->isChecked();
    return true;
}

void GoogleAccountPage::showProblem(const QString &problem)
{
    DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(), problem);
}

// The refresh token alone decides whether the user is signed in; the account name in the settings
// only refines the text. A store that cannot be read counts as not signed in, and its problem is
// not shown.
void GoogleAccountPage::showGoogleAccount()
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
bool GoogleAccountPage::keepClient()
{
    const OAuthClient client{typedText(ui->EditClientId), typedText(ui->EditClientSecret)};
    if (client.id.empty()) {
        DesktopServices::instance().showMessage(
            this, DesktopServices::MessageKind::MissingInput, applicationTitle(),
            tr("Enter the client ID and secret of your Google Cloud desktop application first (see Help)."));
        return false;
    }
    std::string problem;
    if (!keepGoogleOAuthClient(client, problem)) {
        showProblem(QString::fromStdString(problem));
        return false;
    }
    return true;
}

void GoogleAccountPage::BitBtnGoogleSignInClick()
{
    // The client must be stored before going on, because the sign-in below takes it back from
    // googleOAuthClient() and not from the edits.
    if (!keepClient())
        return;
    // Held in a member because the sign-in has to outlive this method to emit finished later. A
    // second click replaces the object, which destroys the earlier attempt and its connections.
    m_signIn =
        std::make_unique<GoogleSignIn>(*googleOAuthClient(), QUrl(QString::fromStdString(m_addresses.authorization)),
                                       QUrl(QString::fromStdString(m_addresses.token)), m_network);
    // Fully encoded, so that the escapes in the address's query reach the browser unchanged.
    connect(m_signIn.get(), &GoogleSignIn::openBrowser, this,
            [](const QUrl &address) { DesktopServices::instance().openInShell(address.toString(QUrl::FullyEncoded)); });
    connect(m_signIn.get(), &GoogleSignIn::finished, this, [this](const QString &, const QString &problem) {
        // Refreshed after a failure as well, or the label would go on saying that it waits for the
        // browser.
        showGoogleAccount();
        if (!problem.isEmpty())
            showProblem(problem);
    });
    // Set before start(), so that a sign-in that finishes at once is not overwritten by the
    // waiting text.
    ui->LabelGoogleAccount->setText(tr("Waiting for Google in your browser…"));
    m_signIn->start();
}

void GoogleAccountPage::BitBtnGoogleSignOutClick()
{
    std::string problem;
    if (!SecretStore::forUser().remove(kGoogleRefreshTokenName, problem))
        showProblem(QString::fromStdString(problem));
    // The name goes even when the token could not be removed; if the token can still be read, the
    // label then says "Signed in" without a name.
    userSettings().remove(QString::fromLatin1(kGoogleAccountKey));
    showGoogleAccount();
}

void GoogleAccountPage::BitBtnKeyFileClick()
{
    const QString chosen = DesktopServices::instance().openFileName(
        this, tr("Choose the Service Account Key"), ui->EditKeyFile->text(), tr("Key files (*.json);;All files (*)"));
    // An empty answer leaves the path as it was; a chosen one reaches the site's accounts only
    // through keep().
    if (!chosen.isEmpty())
        ui->EditKeyFile->setText(chosen);
}

void GoogleAccountPage::BitBtnListPropertiesClick()
{
    GoogleCredentials credentials;
    Phrase refusal;
    std::string problem;
    std::optional<std::vector<std::string>> properties;
    // Works with the key file as typed, before OK. Either step can fail: a refusal by prepare() is
    // put into words for a window, while googleProperties() fills problem itself. Both leave
    // properties without a value, so one check below covers them.
    if (credentials.prepare(typedText(ui->EditKeyFile), m_addresses.token, refusal)) {
        THttpCli http;
        properties = googleProperties(http, m_network, m_addresses.api, credentials, problem);
    } else {
        problem = refusal.in(Wording::Window);
    }
    if (!properties)
        return showProblem(QString::fromStdString(problem));
    const QString chosen = ui->ComboProperty->currentText();
    ui->ComboProperty->clear();
    for (const std::string &property : *properties)
        ui->ComboProperty->addItem(QString::fromStdString(property));
    // An empty list is no failure: the combo box is then left without items and keeps the text it
    // had. Given "a" and "b" with nothing typed, "a" is proposed; a typed "c" stays "c".
    ui->ComboProperty->setEditText(chosen.isEmpty() && !properties->empty() ? ui->ComboProperty->itemText(0) : chosen);
}
