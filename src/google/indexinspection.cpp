#include "google/indexinspection.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <unordered_set>

std::vector<std::string> inspectionOrder(const std::vector<Page> &pages,
                                         const std::unordered_map<std::string, IndexReading> &before)
{
    struct Candidate {
        int group; // 0 changed since inspected, 1 never inspected, 2 the rest
        std::int64_t inspected;
        std::size_t position;
    };
    std::vector<Candidate> candidates;
    std::unordered_set<std::string_view> seen;
    for (std::size_t position = 0; position < pages.size(); ++position) {
        const Page &page = pages[position];
        if (!seen.insert(page.address).second)
            continue;
        const auto last = before.find(page.address);
        if (last == before.end())
            candidates.push_back({1, 0, position});
        else if (page.lastModified && *page.lastModified > last->second.at)
            candidates.push_back({0, last->second.at, position});
        else
            candidates.push_back({2, last->second.at, position});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.group != b.group ? a.group < b.group : a.group == 2 && a.inspected < b.inspected;
    });
    std::vector<std::string> order;
    order.reserve(candidates.size());
    for (const Candidate &candidate : candidates)
        order.push_back(pages[candidate.position].address);
    return order;
}

IndexReading readingOf(const IndexStatus &status, std::int64_t at)
{
    const QJsonObject detail{{QStringLiteral("verdict"), QString::fromStdString(status.verdict)},
                             {QStringLiteral("indexingState"), QString::fromStdString(status.indexingState)},
                             {QStringLiteral("robotsTxtState"), QString::fromStdString(status.robotsTxtState)},
                             {QStringLiteral("pageFetchState"), QString::fromStdString(status.pageFetchState)},
                             {QStringLiteral("lastCrawlTime"), QString::fromStdString(status.lastCrawlTime)},
                             {QStringLiteral("googleCanonical"), QString::fromStdString(status.googleCanonical)},
                             {QStringLiteral("userCanonical"), QString::fromStdString(status.userCanonical)}};
    return {at, status.indexed(), status.coverageState,
            QJsonDocument(detail).toJson(QJsonDocument::Compact).toStdString()};
}

void tellInspections(const std::vector<std::pair<std::string, IndexReading>> &read,
                     const std::unordered_map<std::string, IndexReading> &before, std::size_t candidates,
                     const std::optional<std::string> &stopped, Delivery &delivery)
{
    std::size_t indexed = 0;
    std::size_t cameIn = 0;
    std::size_t droppedOut = 0;
    for (const auto &[address, reading] : read) {
        indexed += reading.indexed ? 1 : 0;
        const auto last = before.find(address);
        if (last != before.end() && last->second.indexed != reading.indexed)
            ++(reading.indexed ? cameIn : droppedOut);
    }
    const std::size_t waiting = candidates - read.size();
    if (!read.empty())
        //: %Ln pages were inspected; %1 of them are in Google's index, %2 are not
        delivery.notes.push_back(Phrase::counted(
            "Google", QT_TRANSLATE_N_NOOP("Google", "%Ln page(s) inspected: %1 in Google's index, %2 not"),
            static_cast<int>(read.size()), {Phrase::ofNumber(indexed), Phrase::ofNumber(read.size() - indexed)}));
    if (cameIn > 0)
        delivery.notes.push_back(Phrase::counted(
            "Google", QT_TRANSLATE_N_NOOP("Google", "%Ln page(s) newly in Google's index"), static_cast<int>(cameIn)));
    if (droppedOut > 0)
        delivery.warnings.push_back(
            Phrase::counted("Google",
                            QT_TRANSLATE_N_NOOP("Google",
                                                "%Ln page(s) dropped from Google's index since the "
                                                "last inspection"),
                            static_cast<int>(droppedOut)));
    if (stopped)
        //: %1 is Google's answer that ended the inspections
        delivery.notes.push_back(
            Phrase::of("Google", QT_TRANSLATE_NOOP("Google", "inspections stopped: %1"), {Phrase::asIs(*stopped)}));
    else if (waiting > 0)
        delivery.notes.push_back(
            Phrase::counted("Google", QT_TRANSLATE_N_NOOP("Google", "%Ln page(s) left for tomorrow's inspections"),
                            static_cast<int>(waiting)));
    delivery.facts.insert(QStringLiteral("inspection"),
                          QJsonObject{{QStringLiteral("inspected"), static_cast<qint64>(read.size())},
                                      {QStringLiteral("indexed"), static_cast<qint64>(indexed)},
                                      {QStringLiteral("notIndexed"), static_cast<qint64>(read.size() - indexed)},
                                      {QStringLiteral("newlyIndexed"), static_cast<qint64>(cameIn)},
                                      {QStringLiteral("dropped"), static_cast<qint64>(droppedOut)},
                                      {QStringLiteral("waiting"), static_cast<qint64>(waiting)}});
}
