#pragma once

#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "submit/enginerequest.h"
#include "webmaster/ownercredential.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

// Yandex Webmaster's API (v4): its calls, with the OAuth token sent only in the Authorization
// header of each request as it goes out, and what its answers mean.
inline constexpr const char *kYandexApi = "https://api.webmaster.yandex.net/v4/";
inline constexpr OwnerCredential kYandexCredential{
    "YandexWebmaster", "yandex-token", QT_TRANSLATE_NOOP("Yandex", "Yandex OAuth token"), "Yandex", "[OAuth token]"};
// Stands for the user's id in the address of a planned request; the run asks Yandex for it.
inline constexpr const char *kYandexUserId = "{user-id}";

EngineRequest yandexGet(const std::string &api, const std::string &path);
// POST of {"url": url} to <api><path>.
EngineRequest yandexPostUrl(const std::string &api, const std::string &path, const std::string &url);
// "user/<user id>/hosts/<host id>/", the host id percent-encoded for the path.
std::string yandexHostPath(const std::string &userId, const std::string &hostId);
std::string yandexAuthorization(const std::string &token);

// A host of the user's, as Yandex names it ("https:example.com:443") and as an address.
struct YandexHost {
    std::string id;
    std::string address;
    bool verified = false;
};
std::optional<std::string> parseYandexUserId(const QByteArray &answer);
std::vector<YandexHost> parseYandexHosts(const QByteArray &answer);
// Whether an address lies on the host a host id names: its scheme, host and port.
bool onYandexHost(const std::string &hostId, const std::string &address);
// The host name of a host id, in lower case.
std::string yandexHostName(const std::string &hostId);

// What the day's quota holds; the daily figure only when Yandex gives it as a count.
struct YandexQuota {
    std::optional<qint64> daily;
    qint64 remainder = 0;
};
std::optional<YandexQuota> parseYandexQuota(const QByteArray &answer);

// The error_code of an error answer ({"error_code", "error_message"}).
std::string yandexErrorCode(const QByteArray &answer);
std::string yandexErrorMessage(const QByteArray &answer);
// The error answer as the row's text, with what to do for the common ones.
std::string yandexErrorText(int status, const QByteArray &answer, const std::string &hostId);

// The user's id (one cheap call) and the hosts the token reaches; nothing, with the problem,
// when the token reaches nothing.
std::optional<std::string> yandexUserId(THttpCli &client, const NetworkSettings &network, const std::string &api,
                                        const std::string &token, std::string &problem);
std::optional<std::vector<YandexHost>> yandexHosts(THttpCli &client, const NetworkSettings &network,
                                                   const std::string &api, const std::string &token,
                                                   std::string &problem);
