#pragma once

#include "submit/enginerequest.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>

// What Google's index holds of a page, as its URL Inspection API tells it: the verdict (PASS,
// PARTIAL, FAIL, NEUTRAL), the coverage state in Google's words ("Submitted and indexed",
// "Crawled - currently not indexed", ...), whether a rule keeps the page out of the index, what
// robots.txt and the fetch of the page came to, the last crawl (RFC 3339), and the canonical
// Google chose against the page's own.
struct IndexStatus {
    std::string verdict;
    std::string coverageState;
    std::string indexingState;
    std::string robotsTxtState;
    std::string pageFetchState;
    std::string lastCrawlTime;
    std::string googleCanonical;
    std::string userCanonical;

    bool indexed() const { return verdict == "PASS"; }
    bool operator==(const IndexStatus &) const = default;
};

// How many pages of a property Google inspects a day (a day of Pacific Time) and a minute.
inline constexpr int kInspectionsPerDay = 2000;
inline constexpr int kInspectionsPerMinute = 600;
// Where the URL Inspection API is, when the catalogue names no other (InspectionAddress).
inline constexpr const char *kInspectionApi = "https://searchconsole.googleapis.com/v1/";

// The inspection of a page of the property: a POST of {"inspectionUrl", "siteUrl"} to
// urlInspection/index:inspect.
EngineRequest inspectionRequest(const std::string &api, const std::string &property, const std::string &page);
// The index status of an answer ({"inspectionResult": {"indexStatusResult": {...}}}); nothing
// when the answer holds none.
std::optional<IndexStatus> parseIndexStatus(const QByteArray &answer);

// When the day's inspections of a property began: the last midnight of Pacific Time, when
// Google's day of quota begins; milliseconds since 1970 UTC.
std::int64_t inspectionDayStart(std::int64_t now);
