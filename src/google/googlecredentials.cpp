/*
 * Settles which identity the program uses at Google and gets access tokens for it. prepare must
 * have returned true before accessToken is called, as that uses the account or the client prepare
 * loaded. The token is kept between calls and dropped when the identity changes. Along the way the
 * refresh token, client secret and access token are added to one Redaction, which googleProperties
 * passes along with its request so that texts made from the answer hide them.
 */
#include "google/googlecredentials.h"

#include "google/googleanswer.h"
#include "platform/addresstext.h"
#include "platform/httpmessage.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"
#include "submit/apicall.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Goes into the service account's assertion only; a refresh token already carries the scopes the
// user consented to.
const std::string kScope = "https://www.googleapis.com/auth/webmasters";

} // namespace

bool GoogleCredentials::prepare(const std::string &keyFile, const std::string &tokenAddress, Phrase &refusal)
{
    if (!keyFile.empty()) {
        // A key file that was read stays in use, and its token with it. One that could not be read
        // is tried again at the next call, since m_account is then still empty.
        if (!m_account || m_keyFile != keyFile) {
            std::string problem;
            m_account = readServiceAccount(QString::fromStdString(keyFile), problem);
            refusal = Phrase::asIs(problem);
            m_keyFile = keyFile;
            m_token = {};
        }
        return m_account.has_value();
    }
    // Back from a service account to the user's sign-in: the token held belongs to the service
    // account, and accessToken would go on handing it out until it expired.
    if (m_account) {
        m_account.reset();
        m_keyFile.clear();
        m_token = {};
    }
    m_tokenAddress = tokenAddress;
    // The client and the refresh token are looked up only until a refresh token is found; later
    // calls use the one held.
    if (m_refreshToken.empty()) {
        m_oauthClient = googleOAuthClient();
        std::string problem;
        m_refreshToken = SecretStore::forUser().read(kGoogleRefreshTokenName, problem).value_or(std::string());
        if (!problem.empty()) {
            refusal = Phrase::asIs(problem);
            return false;
        }
    }
    if (m_oauthClient)
        m_secrets.hide(m_oauthClient->secret, "[client secret]");
    m_secrets.hide(m_refreshToken, "[refresh token]");
    // The settings note a sign-in but the store gave no token, so the user is told that the secret
    // is out of reach. This must come before the broader test below, which would ask for a sign-in
    // instead.
    if (m_oauthClient && m_refreshToken.empty() && userSettings().contains(QString::fromLatin1(kGoogleAccountKey))) {
        refusal = unreachableSecret(Phrase::of("Google", QT_TRANSLATE_NOOP("Google", "Google sign-in")));
        return false;
    }
    if (!m_oauthClient || m_refreshToken.empty()) {
        refusal = Phrase::of(
            "Google",
            QT_TRANSLATE_NOOP(
                "Google", "Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)"));
        return false;
    }
    return true;
}

std::optional<std::string> GoogleCredentials::accessToken(const ApiCaller &call, const NetworkSettings &network,
                                                          bool forceNew, std::string &problem, int &code)
{
    // A token with a minute or less to go is not used: one that expires at 3,600,000 ms serves
    // until just before 3,540,000. The empty token of a new object fails this too, so the first
    // call makes a request.
    if (!forceNew && m_token.usableAt(QDateTime::currentMSecsSinceEpoch()))
        return m_token.value;
    const std::optional<AccessToken> token = m_account
        ? serviceAccountToken(call, network, *m_account, kScope, problem, code)
        : refreshedToken(call, network, m_tokenAddress, *m_oauthClient, m_refreshToken, problem, code);
    // A failure also clears the old token. After a forced renewal it could still look usable by
    // its time, and the next call would return it.
    m_token = token.value_or(AccessToken{});
    if (!token)
        return std::nullopt;
    // Hidden before it is handed out, so that secrets() already covers it when the caller makes
    // its request.
    m_secrets.hide(token->value, "[access token]");
    return token->value;
}

std::optional<std::vector<std::string>> googleProperties(THttpCli &client, const NetworkSettings &network,
                                                         const std::string &api, GoogleCredentials &credentials,
                                                         std::string &problem)
{
    int code = 0;
    const std::optional<std::string> token =
        credentials.accessToken(callerThrough(client, network), network, false, problem, code);
    if (!token)
        return std::nullopt;
    EngineRequest list;
    list.method = EngineRequest::Method::Get;
    list.url = withSlash(api) + "sites";
    OwnRequest own = network.ownRequest("Google", kAnswerLimit, network.limits.answers);
    own.authorization = "Bearer " + *token;
    const ApiAnswer answer = callApi(client, network, list, own, credentials.secrets());
    if (!answer.errorText.empty()) {
        // No answer: the address the catalogue names is what the user can check.
        problem = answer.status > 0 ? googleErrorText(answer.body, answer.status, credentials.serviceAccount())
                                    : "Google's API at " + parseHttpAddress(list.url).host + ": " + answer.errorText;
        return std::nullopt;
    }
    // Credentials that reach no property give an empty list, which differs from the nothing
    // returned on failure.
    std::vector<std::string> properties;
    const QJsonArray entries =
        QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("siteEntry")).toArray();
    for (const QJsonValue &entry : entries)
        properties.push_back(entry.toObject().value(QStringLiteral("siteUrl")).toString().toStdString());
    return properties;
}
