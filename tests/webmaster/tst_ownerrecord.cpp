/*
 * Runs one submission engine against scripted HTTP replies and compares the status of the run, the
 * words it shows and the addresses in the record on disk. The first test is driven by a table
 * whose rows name an engine, its replies in the order it will ask for them, and the outcome. The
 * second test works the other way round: it writes a record by hand before the run and looks at
 * how the run reads it. In both, the site must be set up before the run starts, and the replies
 * must match the requests in number and order.
 */
#include "fakeapi.h"
#include "pages/submissionrecord.h"

#include <QTest>

namespace {

using Replies = QList<ScriptedServer::Reply>;

// Ten a day is more than the three addresses a row sends, so the quota itself never holds a page
// back in the rows that use this reply.
const ScriptedServer::Reply kBingQuota = jsonAnswer("200 OK", R"({"d":{"DailyQuota":10,"MonthlyQuota":100}})");
const ScriptedServer::Reply kYandexUser = jsonAnswer("200 OK", R"({"user_id":42})");
const ScriptedServer::Reply kYandexQuota = jsonAnswer("200 OK", R"({"daily_quota":10,"quota_remainder":10})");
const ScriptedServer::Reply kQueued = jsonAnswer("202 Accepted", R"({"task_id":"t","quota_remainder":9})");

// The arguments come in the other order than the JSON fields: baiduTook(1, 5) gives
// {"remain":5,"success":1}.
ScriptedServer::Reply baiduTook(int success, int remain)
{
    return jsonAnswer(
        "200 OK", R"({"remain":)" + QByteArray::number(remain) + R"(,"success":)" + QByteArray::number(success) + "}");
}

} // namespace

// What an owner engine answers decides what the record keeps, and so what the next run sends: an
// answer is read as its owner documents it, and nothing is recorded that the engine did not take.
class TestOwnerRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a test with its table by the _data suffix, so the two names must change
    // together.
    void onlyWhatTheEngineTookIsRecorded_data();
    void onlyWhatTheEngineTookIsRecorded();
    void aDamagedRecordLineIsTold();
};

void TestOwnerRecord::onlyWhatTheEngineTookIsRecorded_data()
{
    QTest::addColumn<QByteArray>("engine");
    // QFETCH must name the same type as the column, here the Replies alias, and the values of a
    // row must follow the order of the columns.
    QTest::addColumn<Replies>("replies");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("said"); // the failure's text, or the OK's notes
    QTest::addColumn<int>("recorded");

    QTest::newRow("Bing: its error in a 200")
        << QByteArray("Bing")
        << Replies{kBingQuota, jsonAnswer("200 OK", R"({"ErrorCode":14,"Message":"NotAuthorized"})")} << false
        << QStringLiteral("HTTP 200: NotAuthorized. The site https://www.pekarna.example/ is not verified for this key "
                          "in Bing Webmaster Tools")
        << 0;
    // The same shape of answer as the row above, but ErrorCode 2 is no failure: the run ends Ok,
    // all three addresses wait and none is recorded.
    QTest::newRow("Bing: the quota used up, said in a 200")
        << QByteArray("Bing")
        << Replies{kBingQuota,
                   jsonAnswer("200 OK", R"({"ErrorCode":2,"Message":"ERROR!!! Quota remaining for today: 0"})")}
        << true << QStringLiteral("quota used up today, 3 waiting for tomorrow's quota (quota 0 left today)") << 0;
    QTest::newRow("Bing: a redirection that names no address")
        << QByteArray("Bing") << Replies{kBingQuota, {.head = "HTTP/1.0 302 Found\r\nContent-Length: 0\r\n\r\n"}}
        << false << QStringLiteral("HTTP 302") << 0;
    // One reply is enough, because without a readable quota the run stops before it sends an
    // address.
    QTest::newRow("Bing: a quota that is no count")
        << QByteArray("Bing") << Replies{jsonAnswer("200 OK", R"({"d":{"DailyQuota":"-1","MonthlyQuota":100}})")}
        << false << QStringLiteral("Bing's answer tells no quota") << 0;
    // Thirty chunks 500 ms apart take 15 seconds, past the limit of 10. Something arrives every
    // half second, so only a limit on the whole answer ends this, not one on silence. The row
    // makes the test run for about that long.
    QTest::newRow("Bing: the answer drips past the time limit")
        << QByteArray("Bing")
        << Replies{{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = QList<QByteArray>(30, " "), .chunkDelayMs = 500}}
        << false << QStringLiteral("The Bing did not answer in full within 10 seconds") << 0;
    QTest::newRow("Yandex: its error in a 2xx")
        << QByteArray("Yandex")
        << Replies{kYandexUser, kYandexQuota,
                   jsonAnswer("202 Accepted", R"({"error_code":"INVALID_USER_ID","error_message":"use 43"})")}
        << false << QStringLiteral("HTTP 202: INVALID_USER_ID, use 43") << 0;
    // The 409 falls on the second of three pages. It counts as taken, so the third page is still
    // sent and all three are recorded.
    QTest::newRow("Yandex: already in its queue")
        << QByteArray("Yandex")
        << Replies{kYandexUser, kYandexQuota, kQueued,
                   jsonAnswer("409 Conflict", R"({"error_code":"URL_ALREADY_ADDED","error_message":"already added"})"),
                   kQueued}
        << true << QStringLiteral("1 already in Yandex's recrawl queue") << 3;
    // Only the remainder decides how many go: 1 is sent and 2 wait. The unusable daily figure just
    // drops the "(quota … a day)" ending from the note.
    QTest::newRow("Yandex: a daily quota that is no count")
        << QByteArray("Yandex")
        << Replies{kYandexUser, jsonAnswer("200 OK", R"({"daily_quota":-1,"quota_remainder":1})"), kQueued} << true
        << QStringLiteral("sent 1, 2 waiting for tomorrow's quota") << 1;
    QTest::newRow("Yandex: a remainder that is no count")
        << QByteArray("Yandex")
        << Replies{kYandexUser, jsonAnswer("200 OK", R"({"daily_quota":10,"quota_remainder":-1})")} << false
        << QStringLiteral("Yandex's answer tells no quota") << 0;
    QTest::newRow("Baidu: its error in a 200")
        << QByteArray("Baidu") << Replies{jsonAnswer("200 OK", R"({"error":401,"message":"token is not valid"})")}
        << false
        << QStringLiteral("HTTP 200: token is not valid. Copy the token from the API submission page of Baidu's search "
                          "resource platform into Tools, Accounts…")
        << 0;
    // Both replies count one address, yet the row expects one sent and one recorded: the counts
    // are not simply added up when the answer does not say which address was meant.
    QTest::newRow("Baidu: took fewer than it was sent, naming none")
        << QByteArray("Baidu") << Replies{baiduTook(1, 5), baiduTook(1, 4)} << true
        << QStringLiteral("sent 1, 2 waiting for tomorrow's quota") << 1;
    QTest::newRow("Baidu: an answer that counts nothing")
        << QByteArray("Baidu") << Replies{jsonAnswer("200 OK", R"({"remain":-5,"success":"many"})")} << false
        << QStringLiteral("Baidu's answer does not say how many addresses it took") << 0;
}

void TestOwnerRecord::onlyWhatTheEngineTookIsRecorded()
{
    QFETCH(QByteArray, engine);
    QFETCH(Replies, replies);
    QFETCH(bool, ok);
    QFETCH(QString, said);
    QFETCH(int, recorded);

    // The engine is known only once the row is fetched, so the site is built in place afterwards.
    std::optional<FakeApiSite> site;
    emplaceOwnerEngine(site, engine);
    site->source.site.changedPagesOnly = true;
    const EngineResult result = site->runWith(replies);

    QCOMPARE(result.status, ok ? EngineStatus::Ok : EngineStatus::Failed);
    QCOMPARE(rowWords(result), said);
    // Read from the disk after the run, so this checks what the next run would find and not what
    // this one held in memory.
    const SubmissionRecord record =
        SubmissionRecord::read(recordPlace(ProgramFiles(site->dir.path()), "www.pekarna.example"));
    // The record names an engine without its bracketed part: "Bing Webmaster API (URL submission)"
    // becomes "Bing Webmaster API".
    const QString section = site->source.engines.constFirst().section(QStringLiteral(" ("), 0, 0);
    QCOMPARE(record.takenBy(section.toStdString()).size(), std::size_t(recorded));
}

// A line of the record that cannot be read is told on the row of every engine that reads the
// record, and the good lines still count.
void TestOwnerRecord::aDamagedRecordLineIsTold()
{
    FakeApiSite site("Bing Webmaster API (URL submission)", "BingWebmaster", "/bing/", "bing-api-key",
                     "0f3bd1c9a6e24e5c");
    site.source.site.bingSite = "https://www.pekarna.example/";
    site.source.site.changedPagesOnly = true;
    site.dir.write(QStringLiteral("Submitted/www.pekarna.example.tsv"),
                   "Bing Webmaster API\thttps://www.pekarna.example/p/0\t2026-12-01T10:00:00Z\t\n"
                   "Bing Webmaster API\thttps://www.pekarna.example/p/1\tyesterday\t\n");
    const EngineResult result = site.runWith({kBingQuota, jsonAnswer("200 OK", R"({"d":null})")});
    QCOMPARE(result.status, EngineStatus::Ok);
    QCOMPARE(result.warnings.size(), 1);
    // The size is compared first because a failed QCOMPARE leaves the test, so front() is not
    // reached on an empty list.
    QVERIFY2(result.warnings.front()
                 .text(Wording::English)
                 .contains(QLatin1String("has a line that cannot be read (line 2)")),
             qPrintable(result.warnings.front().text(Wording::English)));
    // Of three pages, p/0 counts as taken by its good line. The page of the damaged line goes
    // again together with p/2, which makes two; a record dropped as a whole would give three.
    QCOMPARE(result.addresses, std::size_t(2));
}

QTEST_GUILESS_MAIN(TestOwnerRecord)
#include "tst_ownerrecord.moc"
