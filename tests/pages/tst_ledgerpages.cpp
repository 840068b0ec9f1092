#include "pages/coveragehistory.h"
#include "pages/indexreadings.h"
#include "pages/ledgerpages.h"
#include "pages/waitingpages.h"
#include "programdir.h"

#include <QBuffer>
#include <QTest>

namespace {

// A site of four pages and two engines: Bing took /a and /b and read back /a (in its index) and
// /b (out of it); Yandex took /a, whose recrawl task says nothing of its index, and /c waits
// for it; /d, on the list of no engine, is known from an earlier reading alone.
RecordPlace sampleSite(const ProgramDir &dir)
{
    const RecordPlace place = recordPlace(ProgramFiles(dir.path()), "p.example");
    SubmissionRecord record = SubmissionRecord::read(place);
    record.take("Bing", "https://p.example/a", {1000, std::nullopt});
    record.take("Bing", "https://p.example/B,\"quoted\"", {1000, std::nullopt});
    record.take("Yandex", "https://p.example/a", {2000, std::nullopt});
    record.take("Yandex (sitemap)", "https://p.example/sitemap.xml", {2000, std::nullopt});
    record.save(place);
    indexreadings::add(place, "Bing",
                       {{"https://p.example/a", {3000, false, "Not known to Bing", "{}"}},
                        {"https://p.example/B,\"quoted\"", {3000, false, "Crawled, HTTP 404", "{}"}}});
    indexreadings::add(place, "Bing", {{"https://p.example/a", {4000, true, "Crawled", "{}"}}});
    indexreadings::add(place, "Yandex", {{"https://p.example/a", {5000, false, "DONE", "{}", false}}});
    indexreadings::add(place, "Google", {{"https://p.example/d", {6000, true, "Submitted and indexed", "{}"}}});
    waitingpages::replace(place, "Yandex", {"https://p.example/c"}, 7000);
    return place;
}

QByteArrayList addressesOf(LedgerPages &pages)
{
    QByteArrayList addresses;
    for (std::size_t row = 0; row < pages.size(); ++row)
        addresses << QByteArray::fromStdString(pages.address(row));
    return addresses;
}

} // namespace

// The pages of a site as a view of the ledger shows them: each with its state per engine, chosen
// by text, engine and state, one page's whole history, and the export.
class TestLedgerPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPageWithItsStatePerEngine();
    void pagesAreChosenByTextEngineAndState_data();
    void pagesAreChosenByTextEngineAndState();
    void aPageHasItsWholeHistory();
    void theExportHoldsThePagesChosen();
    void manyPagesAreReadAsTheyAreShown();
    void coverageIsKeptOnceADay();
};

void TestLedgerPages::everyPageWithItsStatePerEngine()
{
    ProgramDir dir;
    LedgerPages pages(sampleSite(dir));
    // The record's own rows ("<engine> (what)") are no engine.
    QCOMPARE(pages.engines(), (std::vector<std::string>{"Bing", "Google", "Yandex"}));
    QCOMPARE(addressesOf(pages),
             (QByteArrayList{"https://p.example/B,\"quoted\"", "https://p.example/a", "https://p.example/c",
                             "https://p.example/d"}));
    // /a: in Bing's index by its last reading, told for Yandex, nothing for Google.
    QCOMPARE(stateKind(pages.state(1, 0)), PageStateKind::InIndex);
    QCOMPARE(pages.state(1, 0).reading->state, std::string("Crawled"));
    QCOMPARE(pages.state(1, 0).taken, std::optional<std::int64_t>(1000));
    QCOMPARE(stateKind(pages.state(1, 1)), PageStateKind::None);
    QCOMPARE(stateKind(pages.state(1, 2)), PageStateKind::Told);
    QCOMPARE(stateKind(pages.state(2, 2)), PageStateKind::Waiting);
    QCOMPARE(pages.state(2, 2).waitingSince, std::optional<std::int64_t>(7000));
}

void TestLedgerPages::pagesAreChosenByTextEngineAndState_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("engine"); // -1: any
    QTest::addColumn<PageFilter>("filter");
    QTest::addColumn<QByteArrayList>("chosen");

    QTest::newRow("text in any case") << QByteArray("/b,") << -1 << PageFilter::Any
                                      << QByteArrayList{"https://p.example/B,\"quoted\""};
    QTest::newRow("in Bing's index") << QByteArray() << 0 << PageFilter::InIndex
                                     << QByteArrayList{"https://p.example/a"};
    QTest::newRow("out of Bing's index") << QByteArray() << 0 << PageFilter::NotInIndex
                                         << QByteArrayList{"https://p.example/B,\"quoted\""};
    QTest::newRow("in any index") << QByteArray() << -1 << PageFilter::InIndex
                                  << QByteArrayList{"https://p.example/a", "https://p.example/d"};
    QTest::newRow("a told state is in no index") << QByteArray() << 2 << PageFilter::NotInIndex << QByteArrayList{};
    QTest::newRow("waiting for Yandex") << QByteArray() << 2 << PageFilter::Waiting
                                        << QByteArrayList{"https://p.example/c"};
    QTest::newRow("taken by Yandex, never read") << QByteArray() << 2 << PageFilter::Unchecked << QByteArrayList{};
    QTest::newRow("not taken by Bing") << QByteArray() << 0 << PageFilter::NotTaken
                                       << QByteArrayList{"https://p.example/c", "https://p.example/d"};
    QTest::newRow("text and state") << QByteArray("/a") << -1 << PageFilter::InIndex
                                    << QByteArrayList{"https://p.example/a"};
}

void TestLedgerPages::pagesAreChosenByTextEngineAndState()
{
    QFETCH(QByteArray, text);
    QFETCH(int, engine);
    QFETCH(PageFilter, filter);
    QFETCH(QByteArrayList, chosen);

    ProgramDir dir;
    LedgerPages pages(sampleSite(dir));
    pages.choose(text.toStdString(), engine < 0 ? std::nullopt : std::optional<std::size_t>(engine), filter);
    QCOMPARE(addressesOf(pages), chosen);
}

void TestLedgerPages::aPageHasItsWholeHistory()
{
    ProgramDir dir;
    LedgerPages pages(sampleSite(dir));
    const std::vector<PageHistory> history = pages.history("https://p.example/a");
    QCOMPARE(history.size(), std::size_t(2));
    QCOMPARE(history[0].engine, std::string("Bing"));
    QCOMPARE(history[0].taken, std::optional<std::int64_t>(1000));
    QCOMPARE(history[0].readings.size(), std::size_t(2));
    QCOMPARE(history[0].readings[0].state, std::string("Not known to Bing"));
    QCOMPARE(history[0].readings[1].state, std::string("Crawled"));
    QCOMPARE(history[1].engine, std::string("Yandex"));
    QVERIFY(!history[1].readings[0].tellsIndex);
}

void TestLedgerPages::theExportHoldsThePagesChosen()
{
    ProgramDir dir;
    LedgerPages pages(sampleSite(dir));
    pages.choose({}, 0, PageFilter::NotInIndex);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    pages.writeCsv(out);
    const QList<QByteArray> lines = out.data().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith("address,Bing: state,Bing: taken,"));
    const QByteArray quoted = "\"https://p.example/B,\"\"quoted\"\"\"";
    QCOMPARE(lines[1].left(lines[1].indexOf(",not")), quoted);
    QVERIFY(lines[1].contains(",not in index,1970-01-01T00:00:01Z,,1970-01-01T00:00:03Z,\"Crawled, HTTP 404\","));
}

// Ten thousand pages in blocks: a row far down is read without the rows before it, and each
// holds what the ledger holds of it.
void TestLedgerPages::manyPagesAreReadAsTheyAreShown()
{
    ProgramDir dir;
    const RecordPlace place = recordPlace(ProgramFiles(dir.path()), "p.example");
    SubmissionRecord record = SubmissionRecord::read(place);
    char address[64];
    for (int page = 0; page < 10000; ++page) {
        std::snprintf(address, sizeof address, "https://p.example/%05d", page);
        record.take("Bing", address, {page, std::nullopt});
    }
    record.save(place);
    LedgerPages pages(place);
    QCOMPARE(pages.size(), std::size_t(10000));
    QCOMPARE(pages.address(9999), std::string("https://p.example/09999"));
    QCOMPARE(pages.state(9999, 0).taken, std::optional<std::int64_t>(9999));
    for (std::size_t row = 0; row < pages.size(); row += 97)
        QCOMPARE(pages.state(row, 0).taken, std::optional<std::int64_t>(static_cast<std::int64_t>(row)));
}

// The day's coverage is counted from the ledger as it stands; a later run of the same day takes
// its place, the next day's is kept beside it.
void TestLedgerPages::coverageIsKeptOnceADay()
{
    ProgramDir dir;
    const RecordPlace place = sampleSite(dir);
    constexpr std::int64_t day = 1'798'934'400'000; // 2027-01-02T00:00:00Z
    coveragehistory::record(place, {"Bing", "Yandex"}, day + 1000);
    coveragehistory::record(place, {"Bing", "Yandex"}, day + 2000);
    QCOMPARE(coveragehistory::of(place, "Bing"), (std::vector<Coverage>{{day, 2, 0, 1, 1}}));
    // Yandex's told state is no reading of its index: its page is unchecked.
    const std::vector<Coverage> yandex = coveragehistory::of(place, "Yandex");
    QCOMPARE(yandex, (std::vector<Coverage>{{day, 1, 1, 0, 0}}));
    QCOMPARE(yandex[0].unchecked(), 1);
    coveragehistory::record(place, {"Bing"}, day + 86'400'000);
    QCOMPARE(coveragehistory::of(place, "Bing").size(), std::size_t(2));
}

QTEST_GUILESS_MAIN(TestLedgerPages)
#include "tst_ledgerpages.moc"
