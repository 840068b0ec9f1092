#pragma once

#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "submit/enginerequest.h"
#include "webmaster/ownercredential.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

// Bing Webmaster Tools' JSON API (api.svc/json/): its calls, with the API key added only as a
// request goes out, and what its answers mean.
inline constexpr const char *kBingApi = "https://ssl.bing.com/webmaster/api.svc/json/";
inline constexpr OwnerCredential kBingCredential{"BingWebmaster", "bing-api-key",
                                                 QT_TRANSLATE_NOOP("Bing", "Bing API key"), "Bing", "[API key]"};

// The most addresses one SubmitUrlBatch takes.
inline constexpr std::size_t kBingBatchLimit = 500;

// GET <api><method>.
EngineRequest bingGet(const std::string &api, const std::string &method);
// POST <api>SubmitUrlBatch of {"siteUrl", "urlList"}.
EngineRequest bingSubmitUrlBatch(const std::string &api, const std::string &siteUrl,
                                 const std::vector<std::string> &addresses);
// The request as it goes out: with apikey=KEY added to its query.
EngineRequest withBingKey(EngineRequest request, const std::string &key);

// What GetUrlSubmissionQuota answers: how many addresses the site may still submit today and
// this month.
struct BingQuota {
    qint64 daily = 0;
    qint64 monthly = 0;
};
std::optional<BingQuota> parseBingQuota(const QByteArray &answer);
// The sites of GetUserSites' answer, as Bing spells them.
std::vector<std::string> parseBingSites(const QByteArray &answer);

// Whether the answer is Bing's error ({"ErrorCode", "Message"}), whatever its status.
bool isBingError(const QByteArray &answer);
// Whether Bing's error answer says the day's quota is used up.
bool bingQuotaUsedUp(const QByteArray &answer);
// Bing's error answer ({"ErrorCode", "Message"}) as the row's text, with what to do for the
// common ones.
std::string bingErrorText(int status, const QByteArray &answer, const std::string &site);

// The sites the key reaches (one cheap call); nothing, with the problem, when it reaches none.
std::optional<std::vector<std::string>> bingSites(THttpCli &client, const NetworkSettings &network,
                                                  const std::string &api, const std::string &key, std::string &problem);
