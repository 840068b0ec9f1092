/*
 * Builds the requests to Bing's webmaster API and reads its JSON answers. Requests are made
 * without the key, which withBingKey adds to the address as a separate step. The parsers take the
 * raw answer body and look for results under "d" and for errors under "ErrorCode" and "Message".
 * bingSites joins these steps into one complete call, with the key registered in a Redaction
 * first.
 */
#include "bing/bingapi.h"

#include "platform/addresstext.h"
#include "submit/apicall.h"
#include "webmaster/ownercredential.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Bing's ApiErrorCode values that a user can act on.
constexpr int kInvalidApiKey = 3;
constexpr int kNotAuthorized = 14;

// A body that is not a JSON object gives an empty object, so lookups in it yield undefined values
// and the callers need no parse check of their own.
QJsonObject answerObject(const QByteArray &answer)
{
    return QJsonDocument::fromJson(answer).object();
}

} // namespace

EngineRequest bingGet(const std::string &api, const std::string &method)
{
    EngineRequest request;
    request.method = EngineRequest::Method::Get;
    request.action = api;
    request.url = withSlash(api) + method;
    request.addresses = 0;
    return request;
}

EngineRequest bingSubmitUrlBatch(const std::string &api, const std::string &siteUrl,
                                 const std::vector<std::string> &addresses)
{
    QJsonArray list;
    for (const std::string &address : addresses)
        list.append(QString::fromStdString(address));
    const QJsonObject body{{QStringLiteral("siteUrl"), QString::fromStdString(siteUrl)},
                           {QStringLiteral("urlList"), list}};
    EngineRequest request;
    request.method = EngineRequest::Method::Post;
    request.action = api;
    request.url = withSlash(api) + "SubmitUrlBatch";
    request.contentType = "application/json; charset=utf-8";
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
    request.addresses = addresses.size();
    return request;
}

EngineRequest withBingKey(EngineRequest request, const std::string &key)
{
    request.url = withQueryItem(request.url, "apikey", key);
    return request;
}

std::optional<BingQuota> parseBingQuota(const QByteArray &answer)
{
    const QJsonObject quota = answerObject(answer).value(QStringLiteral("d")).toObject();
    const std::optional<qint64> daily = countIn(quota.value(QStringLiteral("DailyQuota")));
    const std::optional<qint64> monthly = countIn(quota.value(QStringLiteral("MonthlyQuota")));
    // Both counts are needed: an answer with only DailyQuota gives nothing rather than a
    // half-filled quota.
    if (!daily || !monthly)
        return std::nullopt;
    return BingQuota{*daily, *monthly};
}

std::vector<std::string> parseBingSites(const QByteArray &answer)
{
    std::vector<std::string> sites;
    // A missing "d" gives an empty list, the same as an account without sites, so errors have to
    // be ruled out first, as bingSites does.
    for (const QJsonValue &site : answerObject(answer).value(QStringLiteral("d")).toArray())
        sites.push_back(site.toObject().value(QStringLiteral("Url")).toString().toStdString());
    return sites;
}

bool isBingError(const QByteArray &answer)
{
    // Only a numeric ErrorCode counts; a missing one or one sent as text does not.
    return answerObject(answer).value(QStringLiteral("ErrorCode")).isDouble();
}

bool bingQuotaUsedUp(const QByteArray &answer)
{
    return answerObject(answer)
        .value(QStringLiteral("Message"))
        .toString()
        .contains(QStringLiteral("quota"), Qt::CaseInsensitive);
}

std::string bingErrorText(int status, const QByteArray &answer, const std::string &site)
{
    const QJsonObject error = answerObject(answer);
    const std::string message = error.value(QStringLiteral("Message")).toString().toStdString();
    std::string text = "HTTP " + std::to_string(status) + (message.empty() ? "" : ": " + message);
    // A missing or non-numeric ErrorCode reads as 0 and adds no advice. For example, status 400
    // with code 3 and message "InvalidApiKey" gives "HTTP 400: InvalidApiKey" followed by where to
    // copy a key.
    switch (error.value(QStringLiteral("ErrorCode")).toInt()) {
    case kInvalidApiKey:
        text += ". Copy a key from Bing Webmaster Tools (Settings, API access) into Tools, Accounts…";
        break;
    case kNotAuthorized:
        text += site.empty() ? std::string(". The site is not verified for this key in Bing Webmaster Tools")
                             : ". The site " + site + " is not verified for this key in Bing Webmaster Tools";
        break;
    default:
        break;
    }
    return text;
}

std::optional<std::vector<std::string>> bingSites(THttpCli &client, const NetworkSettings &network,
                                                  const std::string &api, const std::string &key, std::string &problem)
{
    Redaction secrets;
    secrets.hide(key, std::string(kBingCredential.placeholder));
    const ApiAnswer answer = callApi(client, network, withBingKey(bingGet(api, "GetUserSites"), key),
                                     network.ownRequest("Bing", kAnswerLimit, network.limits.answers), secrets);
    // An ErrorCode in the body counts as a failure even when errorText is empty.
    if (!answer.errorText.empty() || isBingError(answer.body)) {
        // Without an HTTP status there is no answer to explain, so the call's own error text is
        // passed on.
        problem = answer.status > 0 ? bingErrorText(answer.status, answer.body, {}) : answer.errorText;
        return std::nullopt;
    }
    return parseBingSites(answer.body);
}
