/*
 * Feeds fixed strings and hand-built statuses to the functions that find the start of a quota day,
 * parse an inspection answer and sum up inspected pages, then compares the results with known
 * values. Reading an answer and telling about it are tested apart: the last test builds its
 * statuses directly instead of parsing JSON. Each test makes its own input, so none relies on
 * another having run first.
 */
#include "google/indexinspection.h"
#include "google/urlinspection.h"
#include "platform/w3cdatetime.h"

#include <QJsonObject>
#include <QTest>

// When Google's day of quota begins, and what an inspection answers.
class TestUrlInspection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its rows by name: the function ending in _data runs first and
    // fills the table, so the two must be renamed together.
    void theDayBeginsAtMidnightInCalifornia_data();
    void theDayBeginsAtMidnightInCalifornia();
    void anAnswerGivesItsIndexStatus();
    void whatThePageItselfKeepsOutIsNamed();
};

// California is 8 hours behind UTC in winter and 7 in summer, so its midnight falls at 08:00Z or
// 07:00Z. In the first row 07:00Z on 2 January is still 23:00 on 1 January there, so the day began
// at 08:00Z on 1 January.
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
    // The members are compared by position, and the order differs from the JSON: the indexing
    // state comes before the robots.txt state. The seventh is empty because the answer has no such
    // field, which must not make parsing fail.
    QCOMPARE(*status,
             (IndexStatus{"NEUTRAL", "Excluded by 'noindex' tag", "BLOCKED_BY_META_TAG", "ALLOWED", "SUCCESSFUL",
                          "2027-01-01T10:00:00Z", "", "https://p.example/a"}));
    QVERIFY(!status->indexed());
    // Well-formed JSON without an inspection result gives no status, just as text that is no JSON
    // does.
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
    // Pages a and e are both noindex, one by tag and one by header, hence the count of 2. Page f
    // names itself as canonical, so it is among the 6 not indexed but not among the 5 kept out.
    // Since readingOf gets no address, the canonical can be told from the page's own only through
    // the address paired with it.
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
    // A missing key yields an empty object and then 0, so a renamed fact shows up as a failed
    // comparison below.
    const QJsonObject keptOut = delivery.facts.value(QStringLiteral("inspection"))
                                    .toObject()
                                    .value(QStringLiteral("keptOutByThePage"))
                                    .toObject();
    QCOMPARE(keptOut.value(QStringLiteral("noindex")).toInteger(), 2);
    QCOMPARE(keptOut.value(QStringLiteral("canonicalElsewhere")).toInteger(), 1);
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included here, after
// the class.
QTEST_GUILESS_MAIN(TestUrlInspection)
#include "tst_urlinspection.moc"
