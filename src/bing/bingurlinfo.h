#pragma once

#include "pages/indexreadings.h"
#include "pages/page.h"
#include "submit/enginerequest.h"
#include "submit/protocol.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// What Bing knows of a page, as GetUrlInfo tells it: the HTTP status its crawler last got, when
// it found the page and when it last crawled it (nothing when it never did). Bing tells no more
// of its index: a page it crawled and that answered 2xx counts as in it.
struct BingUrlInfo {
    int httpStatus = 0;
    std::optional<std::int64_t> discovered;  // milliseconds since 1970 UTC
    std::optional<std::int64_t> lastCrawled; // milliseconds since 1970 UTC

    bool operator==(const BingUrlInfo &) const = default;
};

// Bing documents no quota of GetUrlInfo: the program's own, unless the catalogue names others
// (InspectionsPerDay, InspectionsPerMinute). Its day is Bing's, from midnight UTC.
inline constexpr int kBingReadingsPerDay = 1000;
inline constexpr int kBingReadingsPerMinute = 60;

// GET <api>GetUrlInfo?siteUrl=<site>&url=<page>, the key added as it goes out.
EngineRequest bingUrlInfoRequest(const std::string &api, const std::string &site, const std::string &page);
// The page's information of an answer ({"d": {"HttpStatus", "DiscoveryDate", ...}}); nothing
// when the answer holds none.
std::optional<BingUrlInfo> parseBingUrlInfo(const QByteArray &answer);
// A date as Bing's JSON writes it, "/Date(1316156400000-0700)/"; nothing for none, or for the
// least date, which stands for none.
std::optional<std::int64_t> bingDate(const QString &text);

// What the ledger keeps of the information read at the moment: "Crawled", "Crawled, HTTP 404",
// "Discovered, not crawled" or "Not known to Bing".
IndexReading bingReading(const BingUrlInfo &info, std::int64_t at);
// Whether offering the page to Bing again may bring it into the index: Bing has not crawled it,
// its server failed the crawl, or the crawl is older than the page's <lastmod>. Not when the page
// answered Bing with a redirection or an error of its own (4xx).
bool bingOfferAgainHelps(const Page &page, const IndexReading &reading);

// Tells on the engine's row what the readings came to: how many pages were read and how many are
// in Bing's index, how many came in and how many dropped out since the last reading (a
// warning), how many wait for tomorrow's readings, and why the readings stopped when they did.
void tellBingReadings(const std::vector<std::pair<std::string, IndexReading>> &read,
                      const std::unordered_map<std::string, IndexReading> &before, std::size_t candidates,
                      const std::optional<std::string> &stopped, Delivery &delivery);
