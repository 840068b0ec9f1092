/*
 * Runs whole submissions against a scripted HTTP server and checks both what was sent and what was
 * recorded. A test sets the server's replies or its answer function, starts a run, and then reads
 * the run's result, the requests the server kept and the files in the test's directory. Runs on
 * the same directory share the record of what was taken, which is how the tests see which pages
 * still wait and which are sent again.
 */
#include "fakeapi.h"
#include "pages/submissionrecord.h"

#include <QTest>

namespace {

// Goes into the site's settings and the expected request lines. The tests also search for it in
// the files written and in the failure details, where it must not appear.
const QByteArray kToken = "eTk7ychrWZP1pDQD";

} // namespace

// Baidu's push through a fake of its endpoint on loopback: batches of plain text with the
// token, the day's quota, what waits for the next run, and answers a user can act on.
class TestBaidu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theQuotaSplitsTheSiteAcrossTwoRuns_data();
    void theQuotaSplitsTheSiteAcrossTwoRuns();
    void answersSayWhatToDo_data();
    void answersSayWhatToDo();
    void refusedAddressesAreNamed();
    void theTokenGoesInClearOnlyWhereHttpsIsNotAnswered();

private:
    // Made anew for each test, so the scripted replies, kept requests and files of one test never
    // reach the next.
    std::optional<FakeApiSite> m_site;
};

void TestBaidu::init()
{
    m_site.emplace("Baidu (push)", "Baidu", "/urls", "baidu-token", kToken);
    // Becomes the site parameter of the request, here a bare host without a scheme.
    m_site->source.site.baiduSite = "www.pekarna.example";
}

void TestBaidu::cleanup()
{
    m_site.reset();
}

void TestBaidu::theQuotaSplitsTheSiteAcrossTwoRuns_data()
{
    QTest::addColumn<bool>("changedOnly");
    QTest::addColumn<int>("secondRunSends");

    // Of 2500 pages the first run sends 2000. With changed pages only, the second run sends the
    // other 500; otherwise it sends all 2500, beginning with those 500.
    QTest::newRow("changed pages only: what waited") << true << 500;
    QTest::newRow("every page: what waited first") << false << 2500;
}

namespace {

// The addresses of every push the server received, in order.
QList<QByteArray> pushed(const QList<QByteArray> &requests)
{
    QList<QByteArray> addresses;
    // The body has no line break at its end, so splitting it gives exactly one entry for each
    // address.
    for (const QByteArray &request : requests)
        addresses += bodyOf(request).split('\n');
    return addresses;
}

} // namespace

void TestBaidu::theQuotaSplitsTheSiteAcrossTwoRuns()
{
    QFETCH(bool, changedOnly);
    QFETCH(int, secondRunSends);
    m_site->writePages(2500);
    m_site->source.site.changedPagesOnly = changedOnly;
    // The first push is one address, whose answer tells what the day holds; the second fills it.
    m_site->server.replies = {jsonAnswer("200 OK", R"({"remain":1999,"success":1,"not_same_site":[],"not_valid":[]})"),
                              jsonAnswer("200 OK", R"({"remain":0,"success":1999})")};
    // The first answer leaves 1999 for the day, so of the 2499 pages left the second push takes
    // p/1 to p/1999. Its answer leaves 0 and the run sends no more: 1 + 1999 = 2000 sent, 2500 -
    // 2000 = 500 waiting.
    RunRecord run = runOnce(m_site->dir.path(), m_site->source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(texts(run.results.constFirst().notes, Wording::English),
             QStringList(QStringLiteral("sent 2,000, 500 waiting for tomorrow's quota")));
    QCOMPARE(m_site->server.requests.size(), 2);
    const QByteArray first = m_site->server.requests.constFirst();
    QCOMPARE(requestLine(first), "POST /urls?site=www.pekarna.example&token=" + kToken + " HTTP/1.0");
    QVERIFY(first.contains("\r\nContent-Type: text/plain\r\n"));
    QCOMPARE(bodyOf(first), QByteArray("https://www.pekarna.example/p/0"));
    const QList<QByteArray> lines = bodyOf(m_site->server.requests.at(1)).split('\n');
    QCOMPARE(lines.size(), 1999);
    QCOMPARE(lines.constLast(), QByteArray("https://www.pekarna.example/p/1999"));

    // The next run sends what waited first.
    m_site->server.requests.clear();
    // Accepts every batch whole: the number taken is the line breaks in the body plus one, as the
    // last line has none. The 90000 left is more than either row sends, so the quota holds nothing
    // back.
    m_site->server.answer = [](const QByteArray &request) {
        return jsonAnswer("200 OK",
                          R"({"remain":90000,"success":)" + QByteArray::number(bodyOf(request).count('\n') + 1) + "}");
    };
    run = runOnce(m_site->dir.path(), m_site->source);
    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    const QList<QByteArray> sent = pushed(m_site->server.requests);
    QCOMPARE(sent.size(), secondRunSends);
    // Index 0 is p/2000 and index 499 is p/2499 in both rows, so the pages that waited go out
    // before any other is repeated.
    QCOMPARE(sent.constFirst(), QByteArray("https://www.pekarna.example/p/2000"));
    QCOMPARE(sent.at(499), QByteArray("https://www.pekarna.example/p/2499"));
    QVERIFY(!everythingWritten(m_site->dir).contains(kToken));
}

void TestBaidu::answersSayWhatToDo_data()
{
    QTest::addColumn<ScriptedServer::Reply>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("said"); // the failure's text, or the OK's note

    // A used-up quota is no failure: nothing was sent, but the status stays Ok and the note counts
    // the site's three pages as waiting.
    QTest::newRow("quota used up before the run")
        << jsonAnswer("400 Bad Request", R"({"error":400,"message":"over quota"})") << true
        << QStringLiteral("quota used up today, 3 waiting for tomorrow's quota");
    QTest::newRow("token not valid")
        << jsonAnswer("401 Unauthorized", R"({"error":401,"message":"token is not valid"})") << false
        << QStringLiteral("HTTP 401: token is not valid. Copy the token from the API submission page of Baidu's "
                          "search resource platform into Tools, Accounts…");
    QTest::newRow("site not verified")
        << jsonAnswer("400 Bad Request", R"({"error":400,"message":"site error"})") << false
        << QStringLiteral("HTTP 400: site error. The site www.pekarna.example is not verified for this token on "
                          "Baidu's search resource platform; a site on https is named with its scheme, "
                          "https://www.pekarna.example (Tools, Accounts…)");
}

void TestBaidu::answersSayWhatToDo()
{
    QFETCH(ScriptedServer::Reply, reply);
    QFETCH(bool, ok);
    QFETCH(QString, said);

    const EngineResult result = m_site->runWith({reply});
    QCOMPARE(result.status, ok ? EngineStatus::Ok : EngineStatus::Failed);
    QCOMPARE(rowWords(result), said);
    QVERIFY(!result.detail.text(Wording::English).contains(QString::fromLatin1(kToken)));
    QVERIFY(!everythingWritten(m_site->dir).contains(kToken));
}

void TestBaidu::refusedAddressesAreNamed()
{
    m_site->source.site.changedPagesOnly = true;
    // The first push, p/0, is taken. The second carries p/1 and p/2, and each is refused for a
    // different reason, with success 0.
    m_site->server.replies = {jsonAnswer("200 OK", R"({"remain":99,"success":1})"),
                              jsonAnswer("200 OK",
                                         R"({"remain":99,"success":0,)"
                                         R"("not_same_site":["https://www.pekarna.example/p/1"],)"
                                         R"("not_valid":["https://www.pekarna.example/p/2"]})")};
    const RunRecord run = runOnce(m_site->dir.path(), m_site->source);

    // Refused pages do not fail the run: it stays Ok and counts the one address taken.
    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(run.results.constFirst().addresses, std::size_t(1));
    QCOMPARE(run.leftOut,
             (QStringList{QStringLiteral("https://www.pekarna.example/p/1 Baidu: not on the site"),
                          QStringLiteral("https://www.pekarna.example/p/2 Baidu: not a valid address")}));
    // The record holds what Baidu took, so the refused pages are offered again.
    const SubmissionRecord record =
        SubmissionRecord::read(recordPlace(ProgramFiles(m_site->dir.path()), "www.pekarna.example"));
    QCOMPARE(record.takenBy("Baidu").size(), std::size_t(1));
    QVERIFY(record.takenBy("Baidu").contains("https://www.pekarna.example/p/0"));
}

// Baidu documents its address on http, which carries the token in clear: the same address on
// https is tried first, and when nothing answers there the push goes over http, which the row
// says once a run.
void TestBaidu::theTokenGoesInClearOnlyWhereHttpsIsNotAnswered()
{
    // The catalogue entry below names no port, so http means port 80. Many systems let only
    // privileged programs listen there, hence the skip when it cannot be had.
    ScriptedServer documented(80);
    if (!documented.listening())
        QSKIP("*** port 80 of 127.0.0.1 cannot be had here: ./dev.sh test runs the tests where it can ***");
    m_site->dir.write(
        QStringLiteral("Zentaporix.ini"),
        "[ListOfSites]\r\nNumberOfSites=1\r\n1=Baidu (push)\r\n[Baidu]\r\nAction=http://127.0.0.1/urls\r\n"
        "Protocol=Baidu\r\n");
    documented.answer = [](const QByteArray &request) {
        return jsonAnswer("200 OK",
                          R"({"remain":97,"success":)" + QByteArray::number(bodyOf(request).count('\n') + 1) + "}");
    };
    const EngineResult result = runOnce(m_site->dir.path(), m_site->source).results.value(0);
    QCOMPARE(result.status, EngineStatus::Ok);
    QCOMPARE(texts(result.notes, Wording::English),
             QStringList(QStringLiteral("the Baidu token went unencrypted (http), as Baidu documents it")));
    // Two pushes were made, one address and then the other two, yet the notes above hold a single
    // line about the token.
    QCOMPARE(documented.requests.size(), 2);
    QCOMPARE(requestLine(documented.requests.constFirst()),
             "POST /urls?site=www.pekarna.example&token=" + kToken + " HTTP/1.0");
}

QTEST_GUILESS_MAIN(TestBaidu)
#include "tst_baidu.moc"
