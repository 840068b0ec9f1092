/*
 * Gets access tokens from an OAuth token service in two ways: with an assertion signed by a
 * service account's key, or with a refresh token from an earlier sign-in. Both functions only
 * build their form; tokenFor() posts it, reads the JSON reply and returns the token with its
 * expiry in milliseconds since the epoch. On failure they return nullopt and put the reason in
 * problem.
 */
#include "google/accesstoken.h"

#include "platform/errors.h"
#include "platform/urlencoder.h"

#include <QBuffer>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A token reply is a few hundred bytes.
constexpr qint64 kTokenReplyLimit = 64 * 1024;

// Posts the form to the token address; the access token of the reply, or what went wrong.
std::optional<AccessToken> tokenFor(THttpCli &client, const NetworkSettings &network, const std::string &tokenAddress,
                                    const std::string &form, const std::string &whose, std::string &problem, int &code)
{
    // Read before the request, so the time the exchange takes makes the token seem to expire early
    // rather than late.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QBuffer body;
    body.setData(form.data(), static_cast<qsizetype>(form.size()));
    body.open(QIODevice::ReadOnly);
    QBuffer reply;
    reply.open(QIODevice::WriteOnly);
    network.prepare(client, tokenAddress);
    try {
        client.Post(tokenAddress, body, reply, "application/x-www-form-urlencoded",
                    network.ownRequest("Google's token service", kTokenReplyLimit, network.limits.answers));
    } catch (const EHttpException &) {
        code = client.lastOutcome().statusCode;
        // A body that is not JSON gives an empty object, so both strings stay empty and the
        // client's own error text is used.
        const QJsonObject error = QJsonDocument::fromJson(reply.data()).object();
        const std::string reason = error.value(QStringLiteral("error")).toString().toStdString();
        const std::string description = error.value(QStringLiteral("error_description")).toString().toStdString();
        problem = "Google did not give " + whose + " access: "
            + (reason.empty() ? client.errorText() : reason + (description.empty() ? "" : " (" + description + ")"));
        return std::nullopt;
    }
    code = client.lastOutcome().statusCode;
    const QJsonObject token = QJsonDocument::fromJson(reply.data()).object();
    const std::string value = token.value(QStringLiteral("access_token")).toString().toStdString();
    // A reply can succeed and still lack the token.
    if (value.empty()) {
        problem = "Google's token service gave no access token for " + whose;
        return std::nullopt;
    }
    // With now at 1,000,000 and expires_in 3599 the expiry is 4,599,000; a missing expires_in
    // counts as an hour.
    return AccessToken{value, now + token.value(QStringLiteral("expires_in")).toInteger(3600) * 1000};
}

} // namespace

std::optional<AccessToken> serviceAccountToken(THttpCli &client, const NetworkSettings &network,
                                               const ServiceAccount &account, const std::string &scope,
                                               std::string &problem, int &code)
{
    // Stays 0 when signing fails, as no request is made then.
    code = 0;
    const std::optional<std::string> assertion =
        serviceAccountAssertion(account, scope, QDateTime::currentSecsSinceEpoch());
    if (!assertion) {
        problem = "The private key of the service account " + account.clientEmail + " cannot sign";
        return std::nullopt;
    }
    // The assertion needs no encoding: a JWT is base64url text and dots. The colons of the grant
    // type do.
    const std::string form =
        "grant_type=" + urlEncode("urn:ietf:params:oauth:grant-type:jwt-bearer") + "&assertion=" + *assertion;
    return tokenFor(client, network, account.tokenUri, form, "the service account " + account.clientEmail, problem,
                    code);
}

std::optional<AccessToken> refreshedToken(THttpCli &client, const NetworkSettings &network,
                                          const std::string &tokenAddress, const OAuthClient &oauthClient,
                                          const std::string &refreshToken, std::string &problem, int &code)
{
    code = 0;
    const std::string form = "grant_type=refresh_token&client_id=" + urlEncode(oauthClient.id)
        + "&client_secret=" + urlEncode(oauthClient.secret) + "&refresh_token=" + urlEncode(refreshToken);
    const std::optional<AccessToken> token =
        tokenFor(client, network, tokenAddress, form, "the account you signed in with", problem, code);
    // OAuth answers an expired or revoked refresh token with 400, which only a new sign-in cures;
    // other failures keep the text from tokenFor().
    if (!token && code == 400)
        problem = "Sign in to Google again (Tools, Accounts…)";
    return token;
}
