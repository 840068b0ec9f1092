#include "google/googlesignin.h"

#include "google/signinreplies.h"
#include "platform/httpmessage.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QOAuth2AuthorizationCodeFlow>
#include <QRandomGenerator>

namespace {

// The last scope opens Search Console; openid and email make Google add the ID token that
// emailOf() reads.
const QString kScope = QStringLiteral("openid email https://www.googleapis.com/auth/webmasters");

// 43 characters of base64url from 32 random bytes of the system: a PKCE code verifier, a state.
QByteArray randomText()
{
    QByteArray bytes(32, '\0');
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

QNetworkProxy networkProxy(const NetworkSettings &network, const QUrl &address)
{
    const ProxySettings proxy = network.proxyFor ? network.proxyFor(address.toString().toStdString()) : ProxySettings{};
    const std::optional<HttpEndpoint> endpoint =
        proxy.server.empty() ? std::nullopt : proxyEndpoint(proxy.server, proxy.port);
    if (!endpoint)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QString host = QString::fromStdString(endpoint->host);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, endpoint->port);
}

} // namespace

GoogleSignIn::GoogleSignIn(OAuthClient client, QUrl authorizationAddress, QUrl tokenAddress,
                           const NetworkSettings &network, QObject *parent)
    : QObject(parent)
    , m_flow(std::make_unique<QOAuth2AuthorizationCodeFlow>())
    , m_verifier(randomText())
{
    auto *manager = new QNetworkAccessManager(m_flow.get());
    // The code exchange carries the client secret and the verifier: it goes to the token
    // address and nowhere a redirection points, through the proxy every request takes.
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager->setProxy(networkProxy(network, tokenAddress));
    m_flow->setNetworkAccessManager(manager);
    // Qt's own state is guessable from the time the program started.
    m_flow->setState(QString::fromLatin1(randomText()));
    m_replies = new SignInReplies(m_flow->state(), m_flow.get());
    m_flow->setReplyHandler(m_replies);
    m_flow->setAuthorizationUrl(authorizationAddress);
    m_flow->setAccessTokenUrl(tokenAddress);
    m_flow->setClientIdentifier(QString::fromStdString(client.id));
    m_flow->setClientIdentifierSharedKey(QString::fromStdString(client.secret));
    m_flow->setScope(kScope);
    const QByteArray challenge = QCryptographicHash::hash(m_verifier, QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    m_flow->setModifyParametersFunction(
        [this, challenge](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
        if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
            parameters->insert(QStringLiteral("code_challenge"), challenge);
            parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            // A refresh token, every time the user signs in.
            parameters->insert(QStringLiteral("access_type"), QStringLiteral("offline"));
            parameters->insert(QStringLiteral("prompt"), QStringLiteral("consent"));
        } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            parameters->insert(QStringLiteral("code_verifier"), m_verifier);
            // The reply handler hands the code on still percent-encoded.
            const QString code = parameters->value(QStringLiteral("code")).toString();
            parameters->replace(QStringLiteral("code"), QUrl::fromPercentEncoding(code.toUtf8()));
        }
    });
    connect(m_flow.get(), &QAbstractOAuth::authorizeWithBrowser, this, &GoogleSignIn::openBrowser);
    connect(m_flow.get(), &QAbstractOAuth::granted, this, &GoogleSignIn::granted);
    // Only a return that brought the right state gets here: its error code is Google's.
    connect(m_flow.get(), &QAbstractOAuth2::error, this, [this](const QString &error, const QString &, const QUrl &) {
        end({}, QStringLiteral("Google refused the sign-in: %1").arg(error));
    });
    connect(m_flow.get(), &QAbstractOAuth::requestFailed, this, [this](QAbstractOAuth::Error) {
        end({}, QStringLiteral("The sign-in to Google did not end: Google's token service did not answer"));
    });
    connect(m_replies, &SignInReplies::tokenServiceRefused, this, [this](int status, const QString &error) {
        end({},
            QStringLiteral("The sign-in to Google did not end: Google's token service answered %1")
                .arg(error.isEmpty() ? QStringLiteral("HTTP %1").arg(status) : error));
    });
}

// Defined here because the header only declares the flow's class, and unique_ptr needs the full
// type to delete it.
GoogleSignIn::~GoogleSignIn() = default;

void GoogleSignIn::start()
{
    m_flow->grant();
}

bool GoogleSignIn::listening() const
{
    return m_replies->listening();
}

void GoogleSignIn::granted()
{
    const QString refreshToken = m_flow->refreshToken();
    if (refreshToken.isEmpty())
        return end({}, QStringLiteral("Google gave no refresh token; sign in again"));
    std::string problem;
    if (!SecretStore::forUser().write(kGoogleRefreshTokenName, refreshToken.toStdString(), problem))
        return end({}, QString::fromStdString(problem));
    const QString account = emailOf(m_flow->extraTokens().value(QStringLiteral("id_token")).toString());
    userSettings().setValue(QString::fromLatin1(kGoogleAccountKey), account);
    end(account, {});
}

// Told from the event loop: whoever hears it may open a message box, whose loop must not run
// inside a network object's signal.
void GoogleSignIn::end(const QString &account, const QString &problem)
{
    if (m_ended)
        return;
    m_ended = true;
    QMetaObject::invokeMethod(
        this, [this, account, problem] { Q_EMIT finished(account, problem); }, Qt::QueuedConnection);
}
