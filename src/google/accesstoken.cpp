/*
 * Trades a long-lived credential for a short-lived bearer token at an OAuth token address. Each of
 * the two public functions builds a form and the redactions that go with it, and hands both to one
 * shared exchange, which posts the form and turns the JSON reply into a token with an expiry, or
 * into a problem text. The sending itself is left to the ApiCaller passed in. No token is kept
 * here, so reusing one until it expires is up to the caller.
 */
#include "google/accesstoken.h"

#include "platform/urlencoder.h"
#include "submit/apicall.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Whether the text may stand in a header line: no control character.
bool fitsAHeader(const std::string &text)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and count
    // as below 0x20. An empty text passes, so the caller tests for that itself.
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Posts the form, whose secrets are given, to the token address; the access token of the reply,
// or what went wrong. Only the error code of RFC 6749 (5.2) is told: its description, and the
// server's reason phrase, may quote what the form carried.
std::optional<AccessToken> tokenFor(const ApiCaller &call, const NetworkSettings &network,
                                    const std::string &tokenAddress, const std::string &form, const Redaction &secrets,
                                    const std::string &whose, std::string &problem, int &code)
{
    // Taken before the request, so the time the exchange takes counts against the token and it is
    // thought to expire early rather than late.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    EngineRequest request;
    request.method = EngineRequest::Method::Post;
    request.url = tokenAddress;
    request.contentType = "application/x-www-form-urlencoded";
    request.body = form;
    const ApiAnswer answer =
        call(request, network.ownRequest("Google's token service", kTokenAnswerLimit, network.limits.answers), secrets);
    code = answer.status;
    // A body that is not JSON gives an empty object, and the lookups below then give empty strings
    // instead of failing.
    const QJsonObject reply = QJsonDocument::fromJson(answer.body).object();
    if (!answer.errorText.empty()) {
        const std::string reason = reply.value(QStringLiteral("error")).toString().toStdString();
        problem = "Google did not give " + whose + " access: " + (reason.empty() ? answer.errorText : reason);
        return std::nullopt;
    }
    const std::string value = reply.value(QStringLiteral("access_token")).toString().toStdString();
    if (value.empty() || !fitsAHeader(value)) {
        problem = "Google's token service gave no usable access token for " + whose;
        return std::nullopt;
    }
    // expires_in counts seconds, and an hour is assumed when it is missing or no integer: 1800
    // gives now + 1,800,000 ms.
    return AccessToken{value, now + reply.value(QStringLiteral("expires_in")).toInteger(3600) * 1000};
}

} // namespace

std::optional<AccessToken> serviceAccountToken(const ApiCaller &call, const NetworkSettings &network,
                                               const ServiceAccount &account, const std::string &scope,
                                               std::string &problem, int &code)
{
    // Cleared first, since a failed signature returns before any request and would otherwise leave
    // the caller the code of an earlier call.
    code = 0;
    const std::optional<std::string> assertion =
        serviceAccountAssertion(account, scope, QDateTime::currentSecsSinceEpoch());
    if (!assertion) {
        problem = "The private key of the service account " + account.clientEmail + " cannot sign";
        return std::nullopt;
    }
    // The grant type has colons and needs encoding; a JWT is base64url parts joined by dots, which
    // a form takes as they are.
    const std::string form =
        "grant_type=" + urlEncode("urn:ietf:params:oauth:grant-type:jwt-bearer") + "&assertion=" + *assertion;
    Redaction secrets;
    secrets.hide(*assertion, "[signed assertion]");
    return tokenFor(call, network, account.tokenUri, form, secrets, "the service account " + account.clientEmail,
                    problem, code);
}

std::optional<AccessToken> refreshedToken(const ApiCaller &call, const NetworkSettings &network,
                                          const std::string &tokenAddress, const OAuthClient &oauthClient,
                                          const std::string &refreshToken, std::string &problem, int &code)
{
    code = 0;
    const std::string form = "grant_type=refresh_token&client_id=" + urlEncode(oauthClient.id)
        + "&client_secret=" + urlEncode(oauthClient.secret) + "&refresh_token=" + urlEncode(refreshToken);
    Redaction secrets;
    secrets.hide(refreshToken, "[refresh token]");
    secrets.hide(oauthClient.secret, "[client secret]");
    const std::optional<AccessToken> token =
        tokenFor(call, network, tokenAddress, form, secrets, "the account you signed in with", problem, code);
    // 400 is the status RFC 6749 gives to a refresh token that has expired or was revoked. The
    // text tokenFor wrote is replaced; other failures, such as a 503 or no answer (0), keep
    // theirs.
    if (!token && code == 400)
        problem = "Sign in to Google again (Tools, Accounts…)";
    return token;
}
