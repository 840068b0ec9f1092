#include "pages/indexreadings.h"
#include "pages/ledger.h"
#include "pages/submissionrecord.h"
#include "pages/waitingpages.h"
#include "platform/errors.h"
#include "platform/sqlitedatabase.h"
#include "programdir.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>

// The record of what each engine took of a site's pages, in the user's ledger.
class TestSubmissionRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenAndReadBack();
    void anEarlierRecordFileIsImportedOnce();
    void everyWriteReadsAnEarlierFileFirst_data();
    void everyWriteReadsAnEarlierFileFirst();
    void damagedLinesAreNamed_data();
    void damagedLinesAreNamed();
    void forgetOneEngineOrAll();
    void savesOfTwoRunsAreMerged();
    void killDuringWriteLeavesAWholeRecord();
    void aLedgerOfTheVersionBeforeIsBroughtUp();
    void readingsOfTheVersionBeforeAreKept();
    void aPageWaitsSinceTheFirstRunThatLeftIt();
    void aLedgerThatCannotBeReadIsLeftAsItIs_data();
    void aLedgerThatCannotBeReadIsLeftAsItIs();
};

namespace {

RecordPlace placeIn(const ProgramDir &dir, std::string_view host = "p.example")
{
    return recordPlace(ProgramFiles(dir.path()), host);
}

} // namespace

void TestSubmissionRecord::writtenAndReadBack()
{
    ProgramDir dir;
    SubmissionRecord record = SubmissionRecord::read(placeIn(dir));
    QVERIFY(record.engines().empty());
    record.take("IndexNow", "https://p.example/", {1796083200000, std::nullopt});
    record.take("IndexNow", "https://p.example/menu", {1796083200250, 1796000000000});
    record.take("Bing", "https://p.example/", {1796083201000, std::nullopt});
    record.save(placeIn(dir));

    QCOMPARE(SubmissionRecord::read(placeIn(dir)), record);
    // Each site has a record of its own.
    QVERIFY(SubmissionRecord::read(placeIn(dir, "other.example")).engines().empty());
    // Scripts read it as lines of tab-separated fields, in order.
    QBuffer lines;
    lines.open(QIODevice::WriteOnly);
    record.writeLines(lines, "p.example");
    const QByteArray text = lines.data();
    QVERIFY(text.startsWith("# What each engine took of the pages of p.example"));
    QVERIFY2(text.endsWith("Bing\thttps://p.example/\t2026-12-01T00:00:01Z\t\n"
                           "IndexNow\thttps://p.example/\t2026-12-01T00:00:00Z\t\n"
                           "IndexNow\thttps://p.example/menu\t2026-12-01T00:00:00.250Z\t2026-11-30T00:53:20Z\n"),
             text.constData());

    SubmissionRecord::remove(placeIn(dir));
    QVERIFY(SubmissionRecord::read(placeIn(dir)).engines().empty());
}

// The record file of an earlier version becomes the site's record in the ledger, every line of
// it, once: it is kept beside, and what the ledger holds counts from then on.
void TestSubmissionRecord::anEarlierRecordFileIsImportedOnce()
{
    ProgramDir dir;
    const QByteArray lines = "# What each engine took of the pages of p.example, for sending only what changed.\r\n"
                             "Bing\thttps://p.example/\t2026-12-01T00:00:01Z\t\r\n"
                             "IndexNow\thttps://p.example/\t2026-12-01T00:00:00Z\t\r\n"
                             "IndexNow\thttps://p.example/menu\t2026-12-01T00:00:00.250Z\t2026-11-30T00:53:20Z\r\n";
    dir.write(QStringLiteral("Submitted/p.example.tsv"), lines);
    SubmissionRecord record = SubmissionRecord::read(placeIn(dir));
    QCOMPARE(record.takenBy("IndexNow").size(), std::size_t(2));
    QCOMPARE(record.takenBy("IndexNow").at("https://p.example/menu"), (TakenAddress{1796083200250, 1796000000000}));
    QCOMPARE(record.damage(), std::string());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Submitted/p.example.tsv"))));
    QCOMPARE(dir.read(QStringLiteral("Submitted/p.example.tsv.imported")), lines);

    record.drop("Bing", "https://p.example/");
    record.save(placeIn(dir));
    // A file of the earlier version written again later is not read into the ledger again.
    dir.write(QStringLiteral("Submitted/p.example.tsv"), lines);
    QVERIFY(SubmissionRecord::read(placeIn(dir)).takenBy("Bing").empty());
}

void TestSubmissionRecord::everyWriteReadsAnEarlierFileFirst_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QStringList>("engines");

    QTest::newRow("a save of a record not read")
        << QStringLiteral("save") << QStringList{QStringLiteral("Bing"), QStringLiteral("IndexNow")};
    QTest::newRow("forgetting one engine") << QStringLiteral("forget") << QStringList{QStringLiteral("IndexNow")};
    QTest::newRow("forgetting every engine") << QStringLiteral("remove") << QStringList();
}

// However the ledger is first written for a site, the earlier record file goes into it first,
// so that it never comes back over what was written.
void TestSubmissionRecord::everyWriteReadsAnEarlierFileFirst()
{
    QFETCH(QString, write);
    QFETCH(QStringList, engines);

    ProgramDir dir;
    dir.write(QStringLiteral("Submitted/p.example.tsv"), "Bing\thttps://p.example/\t2026-12-01T00:00:01Z\t\n");
    if (write == QStringLiteral("save")) {
        SubmissionRecord record;
        record.take("IndexNow", "https://p.example/", {1, std::nullopt});
        record.save(placeIn(dir));
    } else if (write == QStringLiteral("forget")) {
        SubmissionRecord::update(placeIn(dir), [](SubmissionRecord &record) {
            record.take("IndexNow", "https://p.example/", {1, std::nullopt});
            record.forget("Bing");
        });
    } else {
        SubmissionRecord::remove(placeIn(dir));
    }
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Submitted/p.example.tsv"))));
    QStringList held;
    const SubmissionRecord record = SubmissionRecord::read(placeIn(dir));
    for (const auto &[engine, taken] : record.engines())
        held << QString::fromStdString(engine);
    QCOMPARE(held, engines);
}

void TestSubmissionRecord::damagedLinesAreNamed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("lines");

    QTest::newRow("three fields") << QByteArray("# a\nIndexNow\thttps://p.example/\t2026-12-01T00:00:00Z\n")
                                  << QStringLiteral("a line that cannot be read (line 2)");
    QTest::newRow("five fields") << QByteArray("IndexNow\thttps://p.example/\t2026-12-01\t\tx\n")
                                 << QStringLiteral("a line that cannot be read (line 1)");
    QTest::newRow("no time, and no engine")
        << QByteArray("\nIndexNow\thttps://p.example/\t\t\n\thttps://p.example/\t2026-12-01\t\n")
        << QStringLiteral("2 lines that cannot be read (lines 2, 3)");
    QTest::newRow("lastmod that is no time") << QByteArray("IndexNow\thttps://p.example/\t2026-12-01\tsoon\r\n")
                                             << QStringLiteral("a line that cannot be read (line 1)");
    QTest::newRow("a year past 9999") << QByteArray("IndexNow\thttps://p.example/\t10000-01-01T00:00:00Z\t\n")
                                      << QStringLiteral("a line that cannot be read (line 1)");
}

// A line a person edited wrongly is named and left out; the lines after it are read, CR LF
// line ends or not.
void TestSubmissionRecord::damagedLinesAreNamed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, lines);

    ProgramDir dir;
    const QByteArray good = "Bing\thttps://p.example/ok\t2026-12-01T00:00:00Z\t2026-11-30T00:00:00Z\r\n";
    dir.write(QStringLiteral("Submitted/p.example.tsv"), content + good);
    const QString file = dir.filePath(QStringLiteral("Submitted/p.example.tsv"));
    const SubmissionRecord record = SubmissionRecord::read(placeIn(dir));
    QCOMPARE(QString::fromStdString(record.damage()),
             QStringLiteral("The record %1 has %2, not \"engine<tab>address<tab>taken<tab>lastmod\" with W3C times; "
                            "left out")
                 .arg(file, lines));
    QCOMPARE(record.takenBy("Bing").size(), std::size_t(1));
}

void TestSubmissionRecord::forgetOneEngineOrAll()
{
    SubmissionRecord record;
    record.take("IndexNow", "https://p.example/", {1, std::nullopt});
    record.take("IndexNow", "https://p.example/a", {1, std::nullopt});
    record.take("Bing", "https://p.example/", {1, std::nullopt});

    QCOMPARE(record.forget("Yandex"), std::size_t(0));
    QCOMPARE(record.forget("IndexNow"), std::size_t(2));
    QVERIFY(record.takenBy("IndexNow").empty());
    QCOMPARE(record.takenBy("Bing").size(), std::size_t(1));
    QCOMPARE(record.forget(), std::size_t(1));
    QVERIFY(record.engines().empty());
}

// Two runs read the record, each notes what its engines took or dropped, and each saves: the
// second merges into what the first wrote, and a record nobody else wrote is written as it is.
void TestSubmissionRecord::savesOfTwoRunsAreMerged()
{
    ProgramDir dir;
    SubmissionRecord before;
    before.take("Bing", "https://p.example/old", {1, std::nullopt});
    before.take("Bing", "https://p.example/kept", {1, std::nullopt});
    before.save(placeIn(dir));

    SubmissionRecord first = SubmissionRecord::read(placeIn(dir));
    SubmissionRecord second = SubmissionRecord::read(placeIn(dir));
    first.take("IndexNow", "https://p.example/", {2, std::nullopt});
    second.take("Bing", "https://p.example/new", {3, 4});
    second.drop("Bing", "https://p.example/old");
    first.save(placeIn(dir));
    second.save(placeIn(dir));

    SubmissionRecord expected;
    expected.take("IndexNow", "https://p.example/", {2, std::nullopt});
    expected.take("Bing", "https://p.example/kept", {1, std::nullopt});
    expected.take("Bing", "https://p.example/new", {3, 4});
    QCOMPARE(SubmissionRecord::read(placeIn(dir)), expected);
    QCOMPARE(second, expected);
}

// Two processes that write the same site's record at once each keep all they wrote, and a
// writer killed at any moment leaves the record as one of its rounds wrote it whole.
void TestSubmissionRecord::killDuringWriteLeavesAWholeRecord()
{
    ProgramDir dir;
    constexpr int addresses = 5000;
    std::set<std::int64_t> roundsSeen;
    for (int attempt = 0; attempt < 30; ++attempt) {
        QProcess writer;
        QElapsedTimer firstRound;
        firstRound.start();
        writer.start(QStringLiteral(ZENTAPORIX_RECORD_WRITER), {dir.path(), QString::number(addresses)});
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(60000));
        // Meanwhile this process writes pages of its own into the same record.
        SubmissionRecord mine = SubmissionRecord::read(placeIn(dir));
        mine.take("Bing", "https://p.example/attempt/" + std::to_string(attempt), {attempt, std::nullopt});
        mine.save(placeIn(dir));
        // Anywhere in the next few rounds, whatever this machine's speed.
        const auto roundMs = static_cast<int>(std::max<qint64>(firstRound.elapsed(), 2));
        QTest::qSleep(QRandomGenerator::global()->bounded(roundMs / 2, 3 * roundMs));
        writer.kill();
        QVERIFY(writer.waitForFinished());

        const SubmissionRecord record = SubmissionRecord::read(placeIn(dir));
        const TakenAddresses &taken = record.takenBy("IndexNow");
        QCOMPARE(taken.size(), std::size_t(addresses));
        const std::int64_t round = taken.begin()->second.taken;
        for (const auto &[address, when] : taken)
            QCOMPARE(when.taken, round);
        roundsSeen.insert(round);
        QCOMPARE(record.takenBy("Bing").size(), std::size_t(attempt + 1));
    }
    // Later rounds were caught too, not only the first.
    QVERIFY(roundsSeen.size() > 1);
}

// A ledger that the version before made (schema 1: what each engine took) opens with all it
// holds, and holds what each engine reads back of its index from then on.
void TestSubmissionRecord::aLedgerOfTheVersionBeforeIsBroughtUp()
{
    ProgramDir dir;
    const QString file = ProgramFiles(dir.path()).ledgerFile();
    {
        SqliteDatabase before(file);
        before.execute(
            "CREATE TABLE sites(id INTEGER PRIMARY KEY, host TEXT NOT NULL UNIQUE, imported INTEGER NOT NULL DEFAULT 0,"
            " version INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE engines(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
            "CREATE TABLE pages(id INTEGER PRIMARY KEY, site INTEGER NOT NULL REFERENCES sites(id),"
            " address TEXT NOT NULL, UNIQUE(site, address));"
            "CREATE TABLE taken(site INTEGER NOT NULL REFERENCES sites(id), engine INTEGER NOT NULL REFERENCES "
            "engines(id), page INTEGER NOT NULL REFERENCES pages(id), at INTEGER NOT NULL, lastmod INTEGER,"
            " PRIMARY KEY(site, engine, page)) WITHOUT ROWID;"
            "INSERT INTO sites(id, host, imported, version) VALUES(1, 'p.example', 1, 3);"
            "INSERT INTO engines(id, name) VALUES(1, 'Bing');"
            "INSERT INTO pages(id, site, address) VALUES(1, 1, 'https://p.example/');"
            "INSERT INTO taken VALUES(1, 1, 1, 1796083200000, NULL);"
            "PRAGMA user_version=1;");
    }
    const SubmissionRecord record = SubmissionRecord::read(placeIn(dir));
    QCOMPARE(record.takenBy("Bing").at("https://p.example/"), (TakenAddress{1796083200000, std::nullopt}));
    indexreadings::add(placeIn(dir), "Google", {{"https://p.example/", {1, true, "Submitted and indexed", "{}"}}});
    QCOMPARE(indexreadings::latest(placeIn(dir), "Google").size(), std::size_t(1));
    QCOMPARE(SqliteDatabase(file).userVersion(), Ledger::kVersion);
}

// The readings of a ledger of schema 3, where every reading told the index, stay as they were,
// and a reading that tells nothing of the index is kept as such from then on.
void TestSubmissionRecord::readingsOfTheVersionBeforeAreKept()
{
    ProgramDir dir;
    const QString file = ProgramFiles(dir.path()).ledgerFile();
    {
        Ledger current(file);
        current.database().execute(
            "DROP TABLE readings;"
            "DROP TABLE coverage;"
            "DROP TABLE page_checks;"
            "CREATE TABLE readings(site INTEGER NOT NULL REFERENCES sites(id), engine INTEGER NOT NULL REFERENCES "
            "engines(id), page INTEGER NOT NULL REFERENCES pages(id), at INTEGER NOT NULL, indexed INTEGER NOT NULL,"
            " state TEXT NOT NULL, detail TEXT NOT NULL, PRIMARY KEY(site, engine, page, at)) WITHOUT ROWID;"
            "CREATE INDEX readings_by_moment ON readings(site, engine, at);"
            "INSERT INTO sites(id, host) VALUES(1, 'p.example');"
            "INSERT INTO engines(id, name) VALUES(1, 'Google');"
            "INSERT INTO pages(id, site, address) VALUES(1, 1, 'https://p.example/');"
            "INSERT INTO readings VALUES(1, 1, 1, 1796083200000, 1, 'Submitted and indexed', '{}');"
            "PRAGMA user_version=3;");
    }
    QCOMPARE(indexreadings::latest(placeIn(dir), "Google").at("https://p.example/"),
             (IndexReading{1796083200000, true, "Submitted and indexed", "{}", true}));
    QCOMPARE(SqliteDatabase(file).userVersion(), Ledger::kVersion);
    const IndexReading task{1796083300000, false, "IN_PROGRESS", R"({"taskId":"t"})", false};
    indexreadings::add(placeIn(dir), "Yandex", {{"https://p.example/", task}});
    QCOMPARE(indexreadings::latest(placeIn(dir), "Yandex").at("https://p.example/"), task);
}

void TestSubmissionRecord::aPageWaitsSinceTheFirstRunThatLeftIt()
{
    ProgramDir dir;
    waitingpages::replace(placeIn(dir), "Bing", {"https://p.example/a", "https://p.example/b"}, 1000);
    waitingpages::replace(placeIn(dir), "Bing", {"https://p.example/b", "https://p.example/c"}, 2000);
    waitingpages::replace(placeIn(dir), "Yandex", {"https://p.example/a"}, 3000);
    QCOMPARE(
        waitingpages::of(placeIn(dir), "Bing"),
        (std::unordered_map<std::string, std::int64_t>{{"https://p.example/b", 1000}, {"https://p.example/c", 2000}}));
    QCOMPARE(waitingpages::of(placeIn(dir), "Yandex").size(), std::size_t(1));
    waitingpages::replace(placeIn(dir), "Bing", {}, 4000);
    QVERIFY(waitingpages::of(placeIn(dir), "Bing").empty());
}

void TestSubmissionRecord::aLedgerThatCannotBeReadIsLeftAsItIs_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");

    QTest::newRow("not a database") << QByteArray(4096, 'x') << QStringLiteral("is damaged");
    QTest::newRow("a later version") << QByteArray() << QStringLiteral("was made by a later version");
}

// A ledger that is damaged, or made by a later version, is named and never replaced: the run
// that meets it stops, and the file stays for the user to look at.
void TestSubmissionRecord::aLedgerThatCannotBeReadIsLeftAsItIs()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);

    ProgramDir dir;
    const QString ledger = ProgramFiles(dir.path()).ledgerFile();
    if (content.isEmpty()) {
        SqliteDatabase later(ledger);
        later.execute("PRAGMA user_version=99");
    } else {
        dir.write(QStringLiteral("Ledger.db"), content);
    }
    const QByteArray before = dir.read(QStringLiteral("Ledger.db"));
    for (const auto &use : std::initializer_list<std::function<void()>>{
             [&dir] { SubmissionRecord::read(placeIn(dir)); },
             [&dir] { SubmissionRecord::remove(placeIn(dir)); },
         }) {
        try {
            use();
            QFAIL("the ledger was used");
        } catch (const RecordError &error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(problem), error.what());
            QVERIFY2(QString::fromUtf8(error.what()).contains(ledger), error.what());
        }
    }
    QCOMPARE(dir.read(QStringLiteral("Ledger.db")), before);
}

QTEST_GUILESS_MAIN(TestSubmissionRecord)
#include "tst_submissionrecord.moc"
