/*
 * Asks Bing about a single page, parses the answer and turns it into the reading that is kept for
 * the page. bingReading writes the status and dates into the reading's detail as JSON, and
 * bingOfferAgainHelps later decides from that JSON, so the two must agree on its keys. A date Bing
 * does not give is left out of the detail rather than written as 0. tellBingReadings sums up a
 * day's readings against the earlier ones for the engine's row.
 */
#include "bing/bingurlinfo.h"

#include "platform/addresstext.h"
#include "submit/apicall.h"
#include "submit/dayofreadings.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

EngineRequest bingUrlInfoRequest(const std::string &api, const std::string &site, const std::string &page)
{
    EngineRequest request;
    request.method = EngineRequest::Method::Get;
    request.action = api;
    request.url = withQueryItem(withQueryItem(withSlash(api) + "GetUrlInfo", "siteUrl", site), "url", page);
    // The request only asks about a page, so it counts as submitting none.
    request.addresses = 0;
    return request;
}

std::optional<std::int64_t> bingDate(const QString &text)
{
    // The offset is matched but not used, as the milliseconds already count from 1970 UTC:
    // "/Date(1316156400000-0700)/" gives 1316156400000. An empty text, as a missing field yields,
    // does not match.
    static const QRegularExpression date(QStringLiteral(R"(^/Date\((-?\d+)([+-]\d{4})?\)/$)"));
    const QRegularExpressionMatch match = date.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 ms = match.captured(1).toLongLong(&ok);
    // The least date .NET writes stands for none; no page was found before the web was.
    constexpr qint64 kYear1990 = 631'152'000'000;
    // ok is false when the digits overflow 64 bits.
    if (!ok || ms < kYear1990)
        return std::nullopt;
    return ms;
}

std::optional<BingUrlInfo> parseBingUrlInfo(const QByteArray &answer)
{
    // Broken JSON or a missing "d" ends in an empty object here instead of an error, and is then
    // caught by the missing HttpStatus. A missing date, by contrast, only leaves its own field
    // empty.
    const QJsonObject info = QJsonDocument::fromJson(answer).object().value(QStringLiteral("d")).toObject();
    const std::optional<qint64> status = countIn(info.value(QStringLiteral("HttpStatus")));
    if (!status)
        return std::nullopt;
    return BingUrlInfo{static_cast<int>(*status), bingDate(info.value(QStringLiteral("DiscoveryDate")).toString()),
                       bingDate(info.value(QStringLiteral("LastCrawledDate")).toString())};
}

namespace {

bool success(int status)
{
    return status >= 200 && status < 300;
}

// A missing name reads as 0. JSON numbers are doubles, which hold millisecond times of this size
// exactly.
qint64 momentIn(const QJsonObject &detail, const char *name)
{
    return static_cast<qint64>(detail.value(QLatin1String(name)).toDouble());
}

} // namespace

IndexReading bingReading(const BingUrlInfo &info, std::int64_t at)
{
    QJsonObject detail{{QStringLiteral("httpStatus"), info.httpStatus}};
    if (info.discovered)
        detail.insert(QStringLiteral("discovered"), static_cast<qint64>(*info.discovered));
    if (info.lastCrawled)
        detail.insert(QStringLiteral("lastCrawled"), static_cast<qint64>(*info.lastCrawled));
    // A crawl outweighs a discovery, and the status matters only after a crawl: crawled with 200
    // gives "Crawled", crawled with 404 gives "Crawled, HTTP 404", and without either date the
    // page is "Not known to Bing".
    std::string state = info.lastCrawled
        ? success(info.httpStatus) ? "Crawled" : "Crawled, HTTP " + std::to_string(info.httpStatus)
        : info.discovered ? "Discovered, not crawled"
                          : "Not known to Bing";
    const bool indexed = info.lastCrawled && success(info.httpStatus);
    return {at, indexed, std::move(state), QJsonDocument(detail).toJson(QJsonDocument::Compact).toStdString()};
}

bool bingOfferAgainHelps(const Page &page, const IndexReading &reading)
{
    const QJsonObject detail = QJsonDocument::fromJson(QByteArray::fromStdString(reading.detail)).object();
    // bingReading writes this key only for a crawled page, so its absence means Bing has not
    // crawled it.
    if (!detail.contains(QStringLiteral("lastCrawled")))
        return true;
    const int status = detail.value(QStringLiteral("httpStatus")).toInt();
    if (status >= 500)
        return true;
    // What remains here besides 2xx, such as 301 or 404, is the page's own answer, which another
    // offer would not change.
    if (!success(status))
        return false;
    // A page without a last modification date is not offered again after a successful crawl, since
    // nothing shows that it changed.
    return page.lastModified && *page.lastModified > momentIn(detail, "lastCrawled");
}

void tellBingReadings(const std::vector<std::pair<std::string, IndexReading>> &read,
                      const std::unordered_map<std::string, IndexReading> &before, std::size_t candidates,
                      const std::optional<std::string> &stopped, Delivery &delivery)
{
    const auto [indexed, cameIn, droppedOut] = readingChanges(read, before);
    // Both are unsigned, so read must not hold more than the candidates: 1,500 candidates with
    // 1,000 read leave 500 waiting.
    const std::size_t waiting = candidates - read.size();
    if (!read.empty())
        //: %Ln pages were read back from Bing; %1 of them are in Bing's index, %2 are not
        delivery.notes.push_back(Phrase::counted(
            "Bing", QT_TRANSLATE_N_NOOP("Bing", "%Ln page(s) read back: %1 in Bing's index, %2 not"),
            static_cast<int>(read.size()), {Phrase::ofNumber(indexed), Phrase::ofNumber(read.size() - indexed)}));
    if (cameIn > 0)
        delivery.notes.push_back(Phrase::counted(
            "Bing", QT_TRANSLATE_N_NOOP("Bing", "%Ln page(s) newly in Bing's index"), static_cast<int>(cameIn)));
    if (droppedOut > 0)
        delivery.warnings.push_back(Phrase::counted(
            "Bing", QT_TRANSLATE_N_NOOP("Bing", "%Ln page(s) dropped from Bing's index since the last reading"),
            static_cast<int>(droppedOut)));
    // When the readings stopped early, the reason takes the place of the note on waiting pages;
    // their number still goes into the facts below.
    if (stopped)
        //: %1 is Bing's answer that ended the readings
        delivery.notes.push_back(
            Phrase::of("Bing", QT_TRANSLATE_NOOP("Bing", "readings stopped: %1"), {Phrase::asIs(*stopped)}));
    else if (waiting > 0)
        delivery.notes.push_back(
            Phrase::counted("Bing", QT_TRANSLATE_N_NOOP("Bing", "%Ln page(s) left for tomorrow's readings"),
                            static_cast<int>(waiting)));
    delivery.facts.insert(QStringLiteral("inspection"),
                          readingFacts({indexed, cameIn, droppedOut}, read.size(), waiting));
}
