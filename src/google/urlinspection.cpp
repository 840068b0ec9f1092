/*
 * Builds the request that asks for one page's index status, reads the answer, and works out when
 * the current quota day began. The functions share no state: the caller sends what
 * inspectionRequest() returns and hands the answer's bytes to parseIndexStatus().
 */
#include "google/urlinspection.h"

#include "platform/addresstext.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

std::string textOf(const QJsonObject &object, const char *name)
{
    // A field that is missing or is not a string comes out empty, not as a failure.
    return object.value(QLatin1String(name)).toString().toStdString();
}

} // namespace

EngineRequest inspectionRequest(const std::string &api, const std::string &property, const std::string &page)
{
    EngineRequest request;
    request.method = EngineRequest::Method::Post;
    request.action = withSlash(api) + "urlInspection/index:inspect";
    request.url = request.action;
    request.contentType = "application/json";
    request.body = QJsonDocument(QJsonObject{{QStringLiteral("inspectionUrl"), QString::fromStdString(page)},
                                             {QStringLiteral("siteUrl"), QString::fromStdString(property)}})
                       .toJson(QJsonDocument::Compact)
                       .toStdString();
    return request;
}

std::optional<IndexStatus> parseIndexStatus(const QByteArray &answer)
{
    // Each step yields an empty object when its level is missing or the answer is not JSON, so the
    // one test below covers every such case.
    const QJsonObject result = QJsonDocument::fromJson(answer)
                                   .object()
                                   .value(QStringLiteral("inspectionResult"))
                                   .toObject()
                                   .value(QStringLiteral("indexStatusResult"))
                                   .toObject();
    if (!result.contains(QStringLiteral("verdict")))
        return std::nullopt;
    // The values fill IndexStatus by position: their order must follow that of its fields.
    return IndexStatus{textOf(result, "verdict"),         textOf(result, "coverageState"),
                       textOf(result, "indexingState"),   textOf(result, "robotsTxtState"),
                       textOf(result, "pageFetchState"),  textOf(result, "lastCrawlTime"),
                       textOf(result, "googleCanonical"), textOf(result, "userCanonical")};
}

std::int64_t inspectionDayStart(std::int64_t now)
{
    const QTimeZone pacific(QByteArrayLiteral("America/Los_Angeles"));
    const QDateTime there = QDateTime::fromMSecsSinceEpoch(now, pacific);
    // Midnight is built from the local date, not by subtracting hours, so days of 23 or 25 hours
    // come out right. For example, 1700000000000 is 14:13:20 in Pacific Time (UTC-8) and gives
    // 1699948800000, 08:00 UTC that day.
    return QDateTime(there.date(), QTime(0, 0), pacific).toMSecsSinceEpoch();
}
