#include "google/indexinspection.h"
#include "google/urlinspection.h"
#include "platform/w3cdatetime.h"

#include <QJsonObject>
#include <QTest>

#include <deque>

// Which pages the day's inspections go to first, the minute's quota kept with a clock of the
// test's own, and when Google's day of quota begins.
class TestUrlInspection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changedPagesGoFirstThenNewOnesThenTheLongestUnchecked();
    void neverMoreThanTheMinutesQuota();
    void theDayBeginsAtMidnightInCalifornia_data();
    void theDayBeginsAtMidnightInCalifornia();
    void anAnswerGivesItsIndexStatus();
    void whatThePageItselfKeepsOutIsNamed();
};

void TestUrlInspection::changedPagesGoFirstThenNewOnesThenTheLongestUnchecked()
{
    const std::vector<Page> pages{{"https://p.example/old", 100},
                                  {"https://p.example/new", std::nullopt},
                                  {"https://p.example/changed", 900},
                                  {"https://p.example/older", std::nullopt},
                                  {"https://p.example/new", std::nullopt}};
    const std::unordered_map<std::string, IndexReading> before{
        {"https://p.example/old", {500, true, "Submitted and indexed", "{}"}},
        {"https://p.example/changed", {600, false, "Crawled - currently not indexed", "{}"}},
        {"https://p.example/older", {200, true, "Submitted and indexed", "{}"}}};
    QCOMPARE(inspectionOrder(pages, before),
             (std::vector<std::string>{"https://p.example/changed", "https://p.example/new", "https://p.example/older",
                                       "https://p.example/old"}));
}

// However the calls fall, no minute ever holds more than 600 of them, and the waits are no longer
// than they must be.
void TestUrlInspection::neverMoreThanTheMinutesQuota()
{
    std::int64_t now = 1'800'000'000'000;
    std::int64_t waited = 0;
    InspectionPace pace([&now] { return now; },
                        [&now, &waited](std::int64_t ms) {
        now += ms;
        waited += ms;
        return true;
    });
    std::deque<std::int64_t> calls;
    for (int call = 0; call < 2000; ++call) {
        QVERIFY(pace.next());
        calls.push_back(now);
        // Each call takes a little while, as a real one does.
        now += 7;
        while (calls.front() <= now - 60'000)
            calls.pop_front();
        QVERIFY2(calls.size() <= std::size_t(kInspectionsPerMinute), qPrintable(QString::number(call)));
    }
    // 2,000 calls fill three minutes and a third, at the quota's pace and no slower.
    QVERIFY2(waited <= 3 * 60'000, qPrintable(QString::number(waited)));
    QVERIFY(waited >= 3 * 60'000 - 2000 * 7);

    // A wait that is ended ends the inspections.
    InspectionPace ended([&now] { return now; }, [](std::int64_t) { return false; });
    for (int call = 0; call < kInspectionsPerMinute; ++call)
        QVERIFY(ended.next());
    QVERIFY(!ended.next());
}

void TestUrlInspection::theDayBeginsAtMidnightInCalifornia_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("start");

    QTest::newRow("winter, still yesterday there") << "2027-01-02T07:00:00Z"
                                                   << "2027-01-01T08:00:00Z";
    QTest::newRow("winter, today there") << "2027-01-02T09:00:00Z"
                                         << "2027-01-02T08:00:00Z";
    QTest::newRow("summer") << "2027-07-02T12:00:00Z"
                            << "2027-07-02T07:00:00Z";
}

void TestUrlInspection::theDayBeginsAtMidnightInCalifornia()
{
    QFETCH(QString, now);
    QFETCH(QString, start);
    QCOMPARE(inspectionDayStart(*w3cMilliseconds(now.toStdString())), *w3cMilliseconds(start.toStdString()));
}

void TestUrlInspection::anAnswerGivesItsIndexStatus()
{
    const QByteArray answer =
        R"({"inspectionResult":{"inspectionResultLink":"https://search.google.com/search-console/inspect",)"
        R"("indexStatusResult":{"verdict":"NEUTRAL","coverageState":"Excluded by 'noindex' tag",)"
        R"("robotsTxtState":"ALLOWED","indexingState":"BLOCKED_BY_META_TAG","lastCrawlTime":"2027-01-01T10:00:00Z",)"
        R"("pageFetchState":"SUCCESSFUL","userCanonical":"https://p.example/a"}}})";
    const std::optional<IndexStatus> status = parseIndexStatus(answer);
    QVERIFY(status);
    QCOMPARE(*status,
             (IndexStatus{"NEUTRAL", "Excluded by 'noindex' tag", "BLOCKED_BY_META_TAG", "ALLOWED", "SUCCESSFUL",
                          "2027-01-01T10:00:00Z", "", "https://p.example/a"}));
    QVERIFY(!status->indexed());
    QVERIFY(!parseIndexStatus(R"({"error":{"code":403}})"));
    QVERIFY(!parseIndexStatus("not JSON"));
}

// A page kept out of the index by its own doing (which no resubmission changes) is counted by
// its reason; one Google has not indexed for its own reasons is not.
void TestUrlInspection::whatThePageItselfKeepsOutIsNamed()
{
    const auto status = [](const char *indexing, const char *robots, const char *fetch, const char *canonical) {
        return IndexStatus{"NEUTRAL", "Excluded", indexing, robots, fetch, "", "", canonical};
    };
    const std::vector<std::pair<std::string, IndexReading>> read{
        {"https://p.example/a", readingOf(status("BLOCKED_BY_META_TAG", "ALLOWED", "SUCCESSFUL", ""), 1)},
        {"https://p.example/b", readingOf(status("INDEXING_ALLOWED", "ALLOWED", "NOT_FOUND", ""), 1)},
        {"https://p.example/c",
         readingOf(status("INDEXING_ALLOWED", "ALLOWED", "SUCCESSFUL", "https://p.example/"), 1)},
        {"https://p.example/d", readingOf(status("INDEXING_ALLOWED", "DISALLOWED", "SUCCESSFUL", ""), 1)},
        {"https://p.example/e", readingOf(status("BLOCKED_BY_HTTP_HEADER", "ALLOWED", "SUCCESSFUL", ""), 1)},
        {"https://p.example/f",
         readingOf(status("INDEXING_ALLOWED", "ALLOWED", "SUCCESSFUL", "https://p.example/f"), 1)},
    };
    Delivery delivery;
    tellInspections(read, {}, read.size(), std::nullopt, delivery);
    QCOMPARE(texts(delivery.notes, Wording::English),
             (QStringList{QStringLiteral("6 pages inspected: 0 in Google's index, 6 not"),
                          QStringLiteral("5 pages kept out of Google's index by the page itself (noindex: 2, blocked "
                                         "by robots.txt: 1, not found: 1, a canonical elsewhere: 1)")}));
    const QJsonObject keptOut = delivery.facts.value(QStringLiteral("inspection"))
                                    .toObject()
                                    .value(QStringLiteral("keptOutByThePage"))
                                    .toObject();
    QCOMPARE(keptOut.value(QStringLiteral("noindex")).toInteger(), 2);
    QCOMPARE(keptOut.value(QStringLiteral("canonicalElsewhere")).toInteger(), 1);
}

QTEST_GUILESS_MAIN(TestUrlInspection)
#include "tst_urlinspection.moc"
