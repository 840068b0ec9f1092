/*
 * Makes index readings out of Google's inspection results and draws conclusions from them.
 * readingOf packs the fields Google reports into a reading, most of them as JSON text in its
 * detail. That text is parsed again to decide whether offering a page once more can help, and to
 * count why pages stay out of the index. Both uses share pageSideReason, so advice and report
 * agree on what is the page's own doing. The keys of the JSON bind the writing and the reading
 * side together: a key renamed on one side alone would simply stop matching.
 */
#include "google/indexinspection.h"

#include "platform/w3cdatetime.h"
#include "submit/dayofreadings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

IndexReading readingOf(const IndexStatus &status, std::int64_t at)
{
    // The coverage state is not in here, as it has its own place in the reading. A field Google
    // left empty is written as an empty text, which matches none of the tests made on it later.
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

namespace {

// Why a page keeps itself out of Google's index, as its reading tells it; a resubmission does not
// help it. Each with the key of the JSON output.
struct PageSideReason {
    // Goes into the JSON output untranslated, so it stays the same in every language.
    const char *key;
    // Marked for translation here and translated only where a phrase is made of it.
    const char *words;
};
// The position is what identifies a reason: pageSideReason returns 0 to 3 and tellInspections
// counts by that number. A change of order here needs the same change in the returned numbers.
constexpr PageSideReason kPageSideReasons[] = {
    {"noindex", QT_TRANSLATE_NOOP("Google", "noindex")},
    {"robotsTxt", QT_TRANSLATE_NOOP("Google", "blocked by robots.txt")},
    {"notFound", QT_TRANSLATE_NOOP("Google", "not found")},
    {"canonicalElsewhere", QT_TRANSLATE_NOOP("Google", "a canonical elsewhere")},
};

// The reason of kPageSideReasons that keeps the page out, if one does.
std::optional<std::size_t> pageSideReason(const std::string &address, const IndexReading &reading)
{
    // A detail that is empty or not JSON gives an empty object, so no test below matches and no
    // reason is found.
    const QJsonObject detail = QJsonDocument::fromJson(QByteArray::fromStdString(reading.detail)).object();
    const auto is = [&detail](const char *field, std::initializer_list<const char *> values) {
        const QString value = detail.value(QLatin1String(field)).toString();
        return std::any_of(values.begin(), values.end(),
                           [&value](const char *one) { return value == QLatin1String(one); });
    };
    // The first match wins, so a page has one reason at most. One that is barred by robots.txt and
    // also not found counts as 1, blocked by robots.txt.
    if (is("indexingState", {"BLOCKED_BY_META_TAG", "BLOCKED_BY_HTTP_HEADER"}))
        return 0;
    // Two fields can each report this, and either one is enough.
    if (is("robotsTxtState", {"DISALLOWED"}) || is("indexingState", {"BLOCKED_BY_ROBOTS_TXT"}))
        return 1;
    if (is("pageFetchState", {"NOT_FOUND", "SOFT_404"}))
        return 2;
    const QString canonical = detail.value(QStringLiteral("userCanonical")).toString();
    if (!canonical.isEmpty() && canonical != QString::fromStdString(address))
        return 3;
    return std::nullopt;
}

} // namespace

bool googleOfferAgainHelps(const Page &page, const IndexReading &reading)
{
    // This asks whether there is a reason, not for its number, so reason 0 (noindex) stops here as
    // well.
    if (pageSideReason(page.address, reading))
        return false;
    // Outside the index, only these two states gain from another offer: Google knows the page but
    // has not taken it in. They are Google's English texts, compared whole, so a state told in
    // another language would match neither.
    if (!reading.indexed)
        return reading.state == "Discovered - currently not indexed"
            || reading.state == "Crawled - currently not indexed";
    const QJsonObject detail = QJsonDocument::fromJson(QByteArray::fromStdString(reading.detail)).object();
    const std::optional<std::int64_t> crawled =
        w3cMilliseconds(detail.value(QStringLiteral("lastCrawlTime")).toString().toStdString());
    // A page in the index is worth offering again only if it changed after the last crawl: crawled
    // on 10 December and modified on the 12th gives true, equal times give false. If either time
    // is missing or unreadable the answer is false.
    return page.lastModified && crawled && *crawled < *page.lastModified;
}

// Reports one round of inspections in delivery, as notes and warnings for the user and as facts
// for the JSON output. The readings in before serve only to find what changed since.
void tellInspections(const std::vector<std::pair<std::string, IndexReading>> &read,
                     const std::unordered_map<std::string, IndexReading> &before, std::size_t candidates,
                     const std::optional<std::string> &stopped, Delivery &delivery)
{
    const auto [indexed, cameIn, droppedOut] = readingChanges(read, before);
    // One counter for each entry of the table, all starting at 0, so a reason added there is
    // counted and told without a change here.
    std::array<std::size_t, std::size(kPageSideReasons)> keptOut{};
    for (const auto &[address, reading] : read) {
        // A page that is in the index is not asked for a reason, even if its detail would give
        // one, such as a canonical elsewhere.
        if (const auto reason = reading.indexed ? std::nullopt : pageSideReason(address, reading))
            ++keptOut[*reason];
    }
    // Both sizes are unsigned, so read must not hold more entries than there were candidates, or
    // this would wrap round to a huge number.
    const std::size_t waiting = candidates - read.size();
    if (!read.empty())
        //: %Ln pages were inspected; %1 of them are in Google's index, %2 are not
        delivery.notes.push_back(Phrase::counted(
            "Google", QT_TRANSLATE_N_NOOP("Google", "%Ln page(s) inspected: %1 in Google's index, %2 not"),
            static_cast<int>(read.size()), {Phrase::ofNumber(indexed), Phrase::ofNumber(read.size() - indexed)}));
    if (cameIn > 0)
        delivery.notes.push_back(Phrase::counted(
            "Google", QT_TRANSLATE_N_NOOP("Google", "%Ln page(s) newly in Google's index"), static_cast<int>(cameIn)));
    // A warning, unlike the other findings, which are notes.
    if (droppedOut > 0)
        delivery.warnings.push_back(
            Phrase::counted("Google",
                            QT_TRANSLATE_N_NOOP("Google",
                                                "%Ln page(s) dropped from Google's index since the "
                                                "last inspection"),
                            static_cast<int>(droppedOut)));
    // What keeps pages out that is the page's own doing, which a resubmission does not change.
    Phrase reasons;
    // Counts pages and not just reasons, because no page is counted under two of them.
    std::size_t keptOutPages = 0;
    QJsonObject keptOutFacts;
    for (std::size_t reason = 0; reason < keptOut.size(); ++reason) {
        // Reasons that held back no page appear neither in the text nor in the facts.
        if (keptOut[reason] == 0)
            continue;
        keptOutPages += keptOut[reason];
        keptOutFacts.insert(QLatin1String(kPageSideReasons[reason].key), static_cast<qint64>(keptOut[reason]));
        //: A reason a page keeps itself out of Google's index, and how many pages it keeps out
        const Phrase one =
            Phrase::of("Google", QT_TRANSLATE_NOOP("Google", "%1: %2"),
                       {Phrase::of("Google", kPageSideReasons[reason].words), Phrase::ofNumber(keptOut[reason])});
        // With noindex at 2 and notFound at 1, reasons is first "noindex: 2" and then "noindex: 2,
        // not found: 1", and keptOutPages ends at 3.
        reasons = reasons.empty() ? one : Phrase::of("Google", "%1, %2", {reasons, one});
    }
    if (keptOutPages > 0)
        //: %1 lists the reasons, such as "noindex: 2, not found: 1"
        delivery.notes.push_back(Phrase::counted(
            "Google", QT_TRANSLATE_N_NOOP("Google", "%Ln page(s) kept out of Google's index by the page itself (%1)"),
            static_cast<int>(keptOutPages), {reasons}));
    // When Google's answer ended the round, that is told in place of the pages left for tomorrow;
    // their number still reaches the facts below.
    if (stopped)
        //: %1 is Google's answer that ended the inspections
        delivery.notes.push_back(
            Phrase::of("Google", QT_TRANSLATE_NOOP("Google", "inspections stopped: %1"), {Phrase::asIs(*stopped)}));
    else if (waiting > 0)
        delivery.notes.push_back(
            Phrase::counted("Google", QT_TRANSLATE_N_NOOP("Google", "%Ln page(s) left for tomorrow's inspections"),
                            static_cast<int>(waiting)));
    // Written even when nothing was read. The counts go back in the order readingChanges gave
    // them, and keptOutByThePage is an empty object when no page held itself back.
    QJsonObject facts = readingFacts({indexed, cameIn, droppedOut}, read.size(), waiting);
    facts.insert(QStringLiteral("keptOutByThePage"), keptOutFacts);
    delivery.facts.insert(QStringLiteral("inspection"), facts);
}
