/*
 * Runs the OAuth authorization code flow with PKCE for a user at the browser. The constructor sets
 * up Qt's flow object, its loopback listener and a function that adjusts the parameters of each
 * stage; start() begins the grant and openBrowser carries the consent address out. After the code
 * has been exchanged, granted() stores the refresh token and notes the account. Success, refusal
 * and a failed request all end in finished().
 */
#include "google/googlesignin.h"

#include "platform/rs256.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>
#include <QSettings>

namespace {

// The last scope opens Search Console; openid and email make Google add the ID token that
// emailOf() reads.
const QString kScope = QStringLiteral("openid email https://www.googleapis.com/auth/webmasters");

// A PKCE code verifier: 43 characters of base64url from 32 random bytes.
QByteArray newVerifier()
{
    // 32 bytes encode to 44 characters, the last a padding sign; without it 43 remain, the least
    // PKCE allows.
    QByteArray bytes(32, '\0');
    // The verifier has to be unguessable, hence the system's generator.
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The e-mail address an ID token names; it came from the token address over the connection
// the program made, so it is read, not verified.
QString emailOf(const QString &idToken)
{
    // An ID token is a header, claims and a signature joined by dots, with the address in the
    // middle part. Other shapes give an empty address.
    const QList<QString> parts = idToken.split(u'.');
    if (parts.size() != 3)
        return {};
    const QByteArray claims = QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(claims).object().value(QStringLiteral("email")).toString();
}

} // namespace

GoogleSignIn::GoogleSignIn(OAuthClient client, QUrl authorizationAddress, QUrl tokenAddress, QObject *parent)
    : QObject(parent)
    , m_flow(std::make_unique<QOAuth2AuthorizationCodeFlow>())
    , m_verifier(newVerifier())
{
    // The access manager and the reply handler are children of the flow and are deleted with it.
    m_flow->setNetworkAccessManager(new QNetworkAccessManager(m_flow.get()));
    // Port 0 lets the system choose a free port.
    m_flow->setReplyHandler(new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, m_flow.get()));
    m_flow->setAuthorizationUrl(authorizationAddress);
    m_flow->setAccessTokenUrl(tokenAddress);
    m_flow->setClientIdentifier(QString::fromStdString(client.id));
    m_flow->setClientIdentifierSharedKey(QString::fromStdString(client.secret));
    m_flow->setScope(kScope);
    // The consent page gets only this hash. The verifier follows in the token request, where
    // Google hashes it and compares, so an intercepted code is of no use by itself.
    const QByteArray challenge = QCryptographicHash::hash(m_verifier, QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    m_flow->setModifyParametersFunction(
        [this, challenge](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
        if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
            parameters->insert(QStringLiteral("code_challenge"), challenge);
            parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            // A refresh token, every time the user signs in.
            parameters->insert(QStringLiteral("access_type"), QStringLiteral("offline"));
            // Without this, Google gives no new refresh token to a user who has agreed before,
            // even with offline access.
            parameters->insert(QStringLiteral("prompt"), QStringLiteral("consent"));
        } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            parameters->insert(QStringLiteral("code_verifier"), m_verifier);
            // The reply handler hands the code on still percent-encoded.
            const QString code = parameters->value(QStringLiteral("code")).toString();
            // Sent as it is, the code would be encoded twice; "4%2F0" has to become "4/0" first.
            // replace() is used since insert() would add a second code to the multimap.
            parameters->replace(QStringLiteral("code"), QUrl::fromPercentEncoding(code.toUtf8()));
        }
    });
    connect(m_flow.get(), &QAbstractOAuth::authorizeWithBrowser, this, &GoogleSignIn::openBrowser);
    connect(m_flow.get(), &QAbstractOAuth::granted, this, &GoogleSignIn::granted);
    connect(m_flow.get(), &QAbstractOAuth2::error, this,
            [this](const QString &error, const QString &description, const QUrl &) {
        Q_EMIT finished({},
                        QStringLiteral("Google refused the sign-in: %1%2")
                            .arg(error, description.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(description)));
    });
    connect(m_flow.get(), &QAbstractOAuth::requestFailed, this, [this](QAbstractOAuth::Error) {
        Q_EMIT finished({}, QStringLiteral("The sign-in to Google did not end: Google's token service did not answer"));
    });
}

// Defined here because the header only declares the flow's class, and unique_ptr needs the full
// type to delete it.
GoogleSignIn::~GoogleSignIn() = default;

void GoogleSignIn::start()
{
    m_flow->grant();
}

void GoogleSignIn::granted()
{
    const QString refreshToken = m_flow->refreshToken();
    if (refreshToken.isEmpty()) {
        Q_EMIT finished({}, QStringLiteral("Google gave no refresh token; sign in again"));
        return;
    }
    std::string problem;
    // The token is stored before the account is noted, so a failed write leaves the account in the
    // settings as it was.
    if (!SecretStore::forUser().write(kGoogleRefreshTokenName, refreshToken.toStdString(), problem)) {
        Q_EMIT finished({}, QString::fromStdString(problem));
        return;
    }
    // An ID token that cannot be read leaves the account empty; the sign-in still counts, as the
    // refresh token is already stored.
    const QString account = emailOf(m_flow->extraTokens().value(QStringLiteral("id_token")).toString());
    userSettings().setValue(QStringLiteral("Google/Account"), account);
    Q_EMIT finished(account, {});
}
