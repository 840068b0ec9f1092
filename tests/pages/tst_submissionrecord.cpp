#include "pages/submissionrecord.h"
#include "platform/errors.h"
#include "programdir.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <set>

// The record of what each engine took of a site's pages, as a file.
class TestSubmissionRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenAndReadBack();
    void damagedLinesAreNamed_data();
    void damagedLinesAreNamed();
    void forgetOneEngineOrAll();
    void savesOfTwoRunsAreMerged();
    void killDuringWriteLeavesAWholeRecord();
};

void TestSubmissionRecord::writtenAndReadBack()
{
    SubmissionRecord record;
    record.take("IndexNow", "https://p.example/", {1796083200000, std::nullopt});
    record.take("IndexNow", "https://p.example/menu", {1796083200250, 1796000000000});
    record.take("Bing", "https://p.example/", {1796083201000, std::nullopt});
    ProgramDir dir;
    const QString file = dir.filePath(QStringLiteral("Submitted/p.example.tsv"));
    record.write(file, "p.example");

    QCOMPARE(SubmissionRecord::read(file), record);
    // A record edited where lines end in CR LF reads the same, whole.
    ProgramDir edited;
    edited.write(QStringLiteral("p.example.tsv"),
                 dir.read(QStringLiteral("Submitted/p.example.tsv")).replace("\n", "\r\n"));
    const QString editedFile = edited.filePath(QStringLiteral("p.example.tsv"));
    QCOMPARE(SubmissionRecord::read(editedFile), record);
    QCOMPARE(SubmissionRecord::read(editedFile).damage(editedFile), std::string());
    // A person or a tool reads it as lines of tab-separated fields, in order.
    const QByteArray text = dir.read(QStringLiteral("Submitted/p.example.tsv"));
    QVERIFY(text.startsWith("# What each engine took of the pages of p.example"));
    QVERIFY2(text.endsWith("Bing\thttps://p.example/\t2026-12-01T00:00:01Z\t\n"
                           "IndexNow\thttps://p.example/\t2026-12-01T00:00:00Z\t\n"
                           "IndexNow\thttps://p.example/menu\t2026-12-01T00:00:00.250Z\t2026-11-30T00:53:20Z\n"),
             text.constData());

    // No file is an empty record; an empty record leaves no file.
    QCOMPARE(SubmissionRecord::read(dir.filePath(QStringLiteral("none.tsv"))), SubmissionRecord());
    SubmissionRecord().write(file, "p.example");
    QVERIFY(!QFile::exists(file));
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
    dir.write(QStringLiteral("p.example.tsv"), content + good);
    const QString file = dir.filePath(QStringLiteral("p.example.tsv"));
    const SubmissionRecord record = SubmissionRecord::read(file);
    QCOMPARE(QString::fromStdString(record.damage(file)),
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
    const QString file = dir.filePath(QStringLiteral("Submitted/p.example.tsv"));
    SubmissionRecord before;
    before.take("Bing", "https://p.example/old", {1, std::nullopt});
    before.take("Bing", "https://p.example/kept", {1, std::nullopt});
    before.write(file, "p.example");

    SubmissionRecord first = SubmissionRecord::read(file);
    SubmissionRecord second = SubmissionRecord::read(file);
    first.take("IndexNow", "https://p.example/", {2, std::nullopt});
    second.take("Bing", "https://p.example/new", {3, 4});
    second.drop("Bing", "https://p.example/old");
    first.save(file, "p.example");
    second.save(file, "p.example");

    SubmissionRecord expected;
    expected.take("IndexNow", "https://p.example/", {2, std::nullopt});
    expected.take("Bing", "https://p.example/kept", {1, std::nullopt});
    expected.take("Bing", "https://p.example/new", {3, 4});
    QCOMPARE(SubmissionRecord::read(file), expected);
    QCOMPARE(second, expected);

    // Nothing noted, nothing written.
    const FileStamp saved = stampOf(file);
    SubmissionRecord::read(file).save(file, "p.example");
    QCOMPARE(stampOf(file), saved);
}

// A writer killed at any moment leaves the record as one of its rounds wrote it whole.
void TestSubmissionRecord::killDuringWriteLeavesAWholeRecord()
{
    ProgramDir dir;
    const QString file = dir.filePath(QStringLiteral("Submitted/p.example.tsv"));
    constexpr int addresses = 20000;
    std::set<std::int64_t> roundsSeen;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QProcess writer;
        QElapsedTimer firstRound;
        firstRound.start();
        writer.start(QStringLiteral(ZENTAPORIX_RECORD_WRITER), {file, QString::number(addresses)});
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(60000));
        // Anywhere in the next few rounds, whatever this machine's speed.
        const auto roundMs = static_cast<int>(std::max<qint64>(firstRound.elapsed(), 2));
        QTest::qSleep(QRandomGenerator::global()->bounded(roundMs / 2, 3 * roundMs));
        writer.kill();
        QVERIFY(writer.waitForFinished());

        const SubmissionRecord record = SubmissionRecord::read(file);
        const TakenAddresses &taken = record.takenBy("IndexNow");
        QCOMPARE(taken.size(), std::size_t(addresses));
        const std::int64_t round = taken.begin()->second.taken;
        for (const auto &[address, when] : taken)
            QCOMPARE(when.taken, round);
        roundsSeen.insert(round);
    }
    // Later rounds were caught too, not only the first whole file.
    QVERIFY(roundsSeen.size() > 1);
}

QTEST_GUILESS_MAIN(TestSubmissionRecord)
#include "tst_submissionrecord.moc"
