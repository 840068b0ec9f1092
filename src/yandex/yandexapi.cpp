/*
 * Builds the requests to Yandex Webmaster and reads its answers. The builders and parsers work on
 * plain values and touch no network; yandexUserId() and yandexHosts() make calls themselves,
 * through callYandex(), which adds the token. The hosts' address contains the user's id, so
 * yandexHosts() asks for the user first. Failure comes back as nothing with the problem filled in,
 * whether the call failed or Yandex named an error in its answer.
 */
#include "yandex/yandexapi.h"

#include "platform/addresstext.h"
#include "submit/apicall.h"
#include "webmaster/ownercredential.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

QJsonObject answerObject(const QByteArray &answer)
{
    // An answer that is not a JSON object gives an empty one, so the parsers below get missing
    // values and need no check of their own.
    return QJsonDocument::fromJson(answer).object();
}

ApiAnswer callYandex(THttpCli &client, const NetworkSettings &network, const EngineRequest &request,
                     const std::string &token)
{
    OwnRequest own = network.ownRequest("Yandex", kAnswerLimit, network.limits.answers);
    own.authorization = yandexAuthorization(token);
    // The token goes into the header and also into the list of what to hide, so that callApi() can
    // put the placeholder in its place.
    Redaction secrets;
    secrets.hide(token, std::string(kYandexCredential.placeholder));
    return callApi(client, network, request, own, secrets);
}

} // namespace

EngineRequest yandexGet(const std::string &api, const std::string &path)
{
    EngineRequest request;
    request.method = EngineRequest::Method::Get;
    request.action = api;
    request.url = withSlash(api) + path;
    request.addresses = 0;
    return request;
}

EngineRequest yandexPostUrl(const std::string &api, const std::string &path, const std::string &url)
{
    EngineRequest request;
    request.method = EngineRequest::Method::Post;
    request.action = api;
    request.url = withSlash(api) + path;
    request.contentType = "application/json";
    request.body = QJsonDocument(QJsonObject{{QStringLiteral("url"), QString::fromStdString(url)}})
                       .toJson(QJsonDocument::Compact)
                       .toStdString();
    return request;
}

std::string yandexHostPath(const std::string &userId, const std::string &hostId)
{
    // The colon is exempt from encoding, so user 12 and host "https:example.com:443" give
    // "user/12/hosts/https:example.com:443/". Callers append the rest straight after the closing
    // slash.
    return "user/" + userId + "/hosts/" + QUrl::toPercentEncoding(QString::fromStdString(hostId), ":").toStdString()
        + "/";
}

std::string yandexAuthorization(const std::string &token)
{
    return "OAuth " + token;
}

std::optional<std::string> parseYandexUserId(const QByteArray &answer)
{
    const QJsonValue id = answerObject(answer).value(QStringLiteral("user_id"));
    // The id has to be a JSON number; one given as a string counts as no id.
    if (!id.isDouble())
        return std::nullopt;
    return std::to_string(id.toInteger());
}

std::vector<YandexHost> parseYandexHosts(const QByteArray &answer)
{
    std::vector<YandexHost> hosts;
    for (const QJsonValue &value : answerObject(answer).value(QStringLiteral("hosts")).toArray()) {
        const QJsonObject host = value.toObject();
        // A field the answer leaves out becomes empty or false and the entry is still listed, so a
        // host counts as verified only when Yandex says so.
        hosts.push_back({host.value(QStringLiteral("host_id")).toString().toStdString(),
                         host.value(QStringLiteral("unicode_host_url")).toString().toStdString(),
                         host.value(QStringLiteral("verified")).toBool()});
    }
    return hosts;
}

bool onYandexHost(const std::string &hostId, const std::string &address)
{
    const QStringList parts = QString::fromStdString(hostId).split(QLatin1Char(':'));
    const QUrl url(QString::fromStdString(address));
    // A host id has exactly three parts: scheme, name and port. "https:example.com" has two and
    // matches no address.
    if (parts.size() != 3 || !url.isValid())
        return false;
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    return url.scheme().compare(parts[0], Qt::CaseInsensitive) == 0
        && url.host().compare(parts[1], Qt::CaseInsensitive) == 0 && url.port(defaultPort) == parts[2].toInt();
}

std::string yandexHostName(const std::string &hostId)
{
    // The part between the first and second colon: "https:Example.com:443" gives "example.com". An
    // id without a colon gives an empty name.
    return QString::fromStdString(hostId).section(QLatin1Char(':'), 1, 1).toLower().toStdString();
}

std::optional<YandexQuota> parseYandexQuota(const QByteArray &answer)
{
    const QJsonObject quota = answerObject(answer);
    // Only the remainder is required, since the sending counts down from it; the daily figure
    // merely serves to tell the user.
    const std::optional<qint64> remainder = countIn(quota.value(QStringLiteral("quota_remainder")));
    if (!remainder)
        return std::nullopt;
    return YandexQuota{countIn(quota.value(QStringLiteral("daily_quota"))), *remainder};
}

std::string yandexErrorCode(const QByteArray &answer)
{
    return answerObject(answer).value(QStringLiteral("error_code")).toString().toStdString();
}

std::string yandexErrorMessage(const QByteArray &answer)
{
    return answerObject(answer).value(QStringLiteral("error_message")).toString().toStdString();
}

std::string yandexErrorText(int status, const QByteArray &answer, const std::string &hostId)
{
    const std::string code = yandexErrorCode(answer);
    const std::string message = yandexErrorMessage(answer);
    // The colon goes before whichever part comes first: status 403 with code "X" and message "m"
    // gives "HTTP 403: X, m", and with the message alone "HTTP 403: m".
    std::string text = "HTTP " + std::to_string(status) + (code.empty() ? "" : ": " + code)
        + (message.empty() ? "" : (code.empty() ? ": " : ", ") + message);
    // The first match decides the advice. A 404 gets the advice about the host only when its code
    // speaks of a host; a 404 for something else, such as a task, stays without advice.
    if (status == 401)
        text += ". Get a new OAuth token from Yandex OAuth and enter it in Tools, Accounts…";
    else if (code == "HOST_NOT_VERIFIED")
        text += ". The host " + hostId + " is not verified for this account in Yandex Webmaster";
    else if (status == 404 && code.find("HOST") != std::string::npos)
        text += ". Add the host " + hostId + " in Yandex Webmaster, then choose it in Tools, Accounts…";
    return text;
}

std::optional<std::string> yandexUserId(THttpCli &client, const NetworkSettings &network, const std::string &api,
                                        const std::string &token, std::string &problem)
{
    const ApiAnswer answer = callYandex(client, network, yandexGet(api, "user"), token);
    // A call can succeed as HTTP and still carry an error_code, so both are tested. With a status
    // the problem is worded from Yandex's answer; without one there was no answer and the call's
    // own error is all there is.
    if (!answer.errorText.empty() || !yandexErrorCode(answer.body).empty()) {
        problem = answer.status > 0 ? yandexErrorText(answer.status, answer.body, {}) : answer.errorText;
        return std::nullopt;
    }
    std::optional<std::string> id = parseYandexUserId(answer.body);
    if (!id)
        problem = "Yandex's answer names no user";
    return id;
}

std::optional<std::vector<YandexHost>> yandexHosts(THttpCli &client, const NetworkSettings &network,
                                                   const std::string &api, const std::string &token,
                                                   std::string &problem)
{
    const std::optional<std::string> user = yandexUserId(client, network, api, token, problem);
    // The problem has already been filled in by yandexUserId().
    if (!user)
        return std::nullopt;
    const ApiAnswer answer = callYandex(client, network, yandexGet(api, "user/" + *user + "/hosts"), token);
    if (!answer.errorText.empty() || !yandexErrorCode(answer.body).empty()) {
        problem = answer.status > 0 ? yandexErrorText(answer.status, answer.body, {}) : answer.errorText;
        return std::nullopt;
    }
    // An empty list is a success: the token works and the user has no hosts. Only a failed call
    // gives nothing.
    return parseYandexHosts(answer.body);
}
