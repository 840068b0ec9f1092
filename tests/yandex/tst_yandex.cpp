/*
 * Drives the Yandex engine against a scripted server and checks both sides: the requests that
 * reached the server, and the notes, warnings and readings the run left behind. The helpers at the
 * top build the replies, and each test lines them up in the order the engine asks: user, quota,
 * then sitemap, tasks or pages. A run therefore has its first page or task at request index 2, or
 * later when a sitemap is fetched or added. Several tests run twice on the same folder, since what
 * the first run stored decides what the second sends; the request list is cleared in between so
 * that the indexes start again at 0.
 */
#include "fakeapi.h"
#include "pages/indexreadings.h"
#include "testkeys.h"

#include <QTest>

namespace {

// Kept in one place because the tests look for it twice: it must be in the Authorization header
// and must not be in anything the run writes to the folder.
const QByteArray kToken = makeSecret(30, "_");
// The 42 is the user_id that kUser answers and the host is the one init() sets, so a change to
// either must be made here too.
const QByteArray kHostPath = "/v4/user/42/hosts/https:www.pekarna.example:443/";

const ScriptedServer::Reply kUser = jsonAnswer("200 OK", R"({"user_id":42})");

// The remainder limits how many pages a run sends, while the daily figure only shows in the note:
// quota(100, 2) lets two go and is told as "quota 100 a day".
ScriptedServer::Reply quota(int daily, int remainder)
{
    return jsonAnswer("200 OK",
                      R"({"daily_quota":)" + QByteArray::number(daily) + R"(,"quota_remainder":)"
                          + QByteArray::number(remainder) + "}");
}

// Every page gets the same task here, which is enough where tasks are not read back; queuedAs()
// gives each page its own.
ScriptedServer::Reply queued(int remainder)
{
    return jsonAnswer("202 Accepted",
                      R"({"task_id":"6a4b1f0e-0d5c-4a8e-9a51-3f1c2d7e8b90","quota_remainder":)"
                          + QByteArray::number(remainder) + "}");
}

QByteArray recrawlBody(int page)
{
    return R"({"url":"https://www.pekarna.example/p/)" + QByteArray::number(page) + R"("})";
}

// The code and message go into the JSON unescaped, so neither may hold a quote or a backslash.
ScriptedServer::Reply yandexError(const QByteArray &status, const QByteArray &code, const QByteArray &message)
{
    return jsonAnswer(status, R"({"error_code":")" + code + R"(","error_message":")" + message + R"("})");
}

// The answer to a page sent for recrawl, naming its task.
ScriptedServer::Reply queuedAs(const QByteArray &task, int remainder)
{
    return jsonAnswer("202 Accepted",
                      "{\"task_id\":\"" + task + "\",\"quota_remainder\":" + QByteArray::number(remainder) + "}");
}

// Yandex's answer for a recrawl task in the state.
ScriptedServer::Reply taskIn(const QByteArray &task, int page, const QByteArray &state)
{
    return jsonAnswer("200 OK",
                      "{\"task_id\":\"" + task + "\",\"url\":\"https://www.pekarna.example/p/"
                          + QByteArray::number(page) + "\",\"added_time\":\"2027-01-01T10:00:00,000+0300\",\"state\":\""
                          + state + "\"}");
}

} // namespace

// Yandex's recrawl queue through a fake of its API on loopback: the user and the quota asked
// first, one page a request with the OAuth token, what waits for the next run, the sitemap
// added, and answers a user can act on.
class TestYandex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test and each row of a table, so no record,
    // reply or request passes from one to the next.
    void init();
    void cleanup();
    void theQuotaSplitsTheSiteAcrossTwoRuns();
    void answersSayWhatToDo_data();
    void answersSayWhatToDo();
    void aSitemapAddressIsAddedToTheHost();
    void changedPagesGoBeforeUnchangedOnes();
    void whatWaitedGoesBeforeWhatChanged();
    void theRecrawlTasksAreReadBackUntilTheyEnd();
    void aRefusedPageIsKeptWithItsReason();

private:
    // Optional so that init() can build a new site each time; it is empty between tests.
    std::optional<FakeApiSite> m_site;
};

void TestYandex::init()
{
    m_site.emplace("Yandex Webmaster API (recrawl)", "YandexWebmaster", "/v4/", "yandex-token", kToken);
    // The port is part of the host's name at Yandex and comes back in the request paths.
    m_site->source.site.yandexHost = "https:www.pekarna.example:443";
    // The default for these tests; changedPagesGoBeforeUnchangedOnes() turns it off.
    m_site->source.site.changedPagesOnly = true;
}

void TestYandex::cleanup()
{
    // Runs after a failed test as well, so the server and the folder are gone before the next
    // init().
    m_site.reset();
}

void TestYandex::theQuotaSplitsTheSiteAcrossTwoRuns()
{
    m_site->writePages(5);
    // Five pages meet a remainder of 3, so three replies for pages are enough and p/3 and p/4 must
    // wait.
    m_site->server.replies = {kUser, quota(3, 3), queued(2), queued(1), queued(0)};
    RunRecord run = runOnce(m_site->dir.path(), m_site->source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(texts(run.results.constFirst().notes, Wording::English),
             QStringList(QStringLiteral("sent 3, 2 waiting for tomorrow's quota (quota 3 a day)")));
    // A reference to the server's own list, which the clear() before the second run empties as
    // well.
    const QList<QByteArray> &requests = m_site->server.requests;
    // User, quota and three pages: a sixth request would mean that a page went beyond the quota.
    // It also makes sure that the indexes used below exist.
    QCOMPARE(requests.size(), 5);
    QCOMPARE(requestLine(requests.at(0)), QByteArray("GET /v4/user HTTP/1.0"));
    QCOMPARE(requestLine(requests.at(1)), "GET " + kHostPath + "recrawl/quota HTTP/1.0");
    for (const QByteArray &request : requests)
        QCOMPARE(headerValue(request, "Authorization"), "OAuth " + kToken);
    QCOMPARE(requestLine(requests.at(2)), "POST " + kHostPath + "recrawl/queue HTTP/1.0");
    QCOMPARE(headerValue(requests.at(2), "Content-Type"), QByteArray("application/json"));
    QCOMPARE(bodyOf(requests.at(2)), recrawlBody(0));
    QCOMPARE(bodyOf(requests.at(4)), recrawlBody(2));

    // The next run sends what waited first.
    m_site->server.requests.clear();
    // The user and the quota are asked again on every run. The quota would allow three, but only
    // the two waiting pages are left, so the run makes four requests.
    m_site->server.replies = {kUser, quota(3, 3), queued(2), queued(1)};
    run = runOnce(m_site->dir.path(), m_site->source);
    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(m_site->server.requests.size(), 4);
    QCOMPARE(bodyOf(m_site->server.requests.at(2)), recrawlBody(3));
    QCOMPARE(bodyOf(m_site->server.requests.at(3)), recrawlBody(4));
    QVERIFY(!everythingWritten(m_site->dir).contains(kToken));
}

void TestYandex::answersSayWhatToDo_data()
{
    QTest::addColumn<QList<ScriptedServer::Reply>>("replies");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("said"); // the failure's text, or the OK's note

    // No reply for a page is scripted, because with nothing left the run must stop after asking
    // the quota. A used up quota is still Ok.
    QTest::newRow("quota 0") << QList{kUser, quota(100, 0)} << true
                             << QStringLiteral("quota used up today, 3 waiting for tomorrow's quota (quota 100 a "
                                               "day)");
    // The quota promised two, but the second page meets a 429. That page is not lost: it waits
    // with the third, hence 1 sent and 2 waiting.
    QTest::newRow("quota used up on the way")
        << QList{kUser, quota(100, 2), queued(1), yandexError("429 Too Many Requests", "QUOTA_EXCEEDED", "quota")}
        << true << QStringLiteral("sent 1, 2 waiting for tomorrow's quota (quota 100 a day)");
    // A 422 concerns one address only, so the third page is still sent and the run is Ok. With no
    // quota holding anything back there is no note either.
    QTest::newRow("an address refused with 422, the others go")
        << QList{kUser, quota(100, 100), queued(99),
                 yandexError("422 Unprocessable Entity", "URL_NOT_ALLOWED", "not on the host"), queued(98)}
        << true << QString();
    // Refused at the first request, so the list ends there.
    QTest::newRow("token refused")
        << QList{yandexError("401 Unauthorized", "INVALID_OAUTH_TOKEN", "Invalid oauth token")} << false
        << QStringLiteral("HTTP 401: INVALID_OAUTH_TOKEN, Invalid oauth token. Get a new OAuth token from Yandex "
                          "OAuth and enter it in Tools, Accounts…");
    // The user is known but the request for the quota, the first to name the host, is refused. The
    // advice follows the answer: verify the host here, add it in the row below.
    QTest::newRow("host not verified")
        << QList{kUser, yandexError("403 Forbidden", "HOST_NOT_VERIFIED", "Host not verified")} << false
        << QStringLiteral("HTTP 403: HOST_NOT_VERIFIED, Host not verified. The host https:www.pekarna.example:443 "
                          "is not verified for this account in Yandex Webmaster");
    QTest::newRow("host not added")
        << QList{kUser, yandexError("404 Not Found", "HOST_NOT_FOUND", "Host not found")} << false
        << QStringLiteral("HTTP 404: HOST_NOT_FOUND, Host not found. Add the host https:www.pekarna.example:443 in "
                          "Yandex Webmaster, then choose it in Tools, Accounts…");
}

void TestYandex::answersSayWhatToDo()
{
    QFETCH(QList<ScriptedServer::Reply>, replies);
    QFETCH(bool, ok);
    QFETCH(QString, said);

    const EngineResult result = m_site->runWith(replies);
    QCOMPARE(result.status, ok ? EngineStatus::Ok : EngineStatus::Failed);
    QCOMPARE(rowWords(result), said);
    QVERIFY(!everythingWritten(m_site->dir).contains(kToken));
}

void TestYandex::aSitemapAddressIsAddedToTheHost()
{
    const QByteArray sitemap = "https://www.pekarna.example/p/0\nhttps://www.pekarna.example/p/1\n";
    // The list of pages is served by the same scripted server, so fetching it uses up the first
    // reply and shifts every later request by one.
    m_site->source.site.pagesSource = m_site->server.url("/pages.txt").toStdString();
    // In order: the list of pages, the user, the quota, the sitemap being added, then p/0 taken
    // and p/1 refused.
    m_site->server.replies = {{.head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n", .bodyChunks = {sitemap}},
                              kUser,
                              quota(10, 10),
                              jsonAnswer("201 Created", R"({"sitemap_id":"c7-fe:80-c0"})"),
                              queued(9),
                              yandexError("400 Bad Request", "INVALID_URL", "Url is not in host")};
    const RunRecord run = runOnce(m_site->dir.path(), m_site->source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(texts(run.results.constFirst().notes, Wording::English), QStringList(QStringLiteral("sitemap added")));
    // Index 3 because the list, the user and the quota come before it. This is a copy, so clearing
    // the requests later does not touch it.
    const QByteArray added = m_site->server.requests.at(3);
    QCOMPARE(requestLine(added), "POST " + kHostPath + "user-added-sitemaps HTTP/1.0");
    const QByteArray expected = R"({"url":")" + QByteArray(m_site->source.site.pagesSource.c_str()) + R"("})";
    QCOMPARE(bodyOf(added), expected);
    // The refused page does not fail the run; it is listed with the engine's name and the reason
    // Yandex gave.
    QCOMPARE(run.leftOut,
             QStringList(QStringLiteral("https://www.pekarna.example/p/1 Yandex: INVALID_URL, Url is not in host")));

    // Yandex reads the sitemap again by itself: the next run does not add it once more.
    m_site->writePages(3);
    m_site->server.requests.clear();
    // The list has grown by p/2, yet the script holds no reply for adding a sitemap, only one for
    // a page.
    m_site->server.replies = {{.head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n",
                               .bodyChunks = {sitemap + "https://www.pekarna.example/p/2\n"}},
                              kUser,
                              quota(10, 9),
                              queued(8)};
    const RunRecord next = runOnce(m_site->dir.path(), m_site->source);
    QCOMPARE(next.results.constFirst().status, EngineStatus::Ok);
    // as_const keeps the loop from detaching, and so copying, the server's list.
    for (const QByteArray &request : std::as_const(m_site->server.requests))
        QVERIFY2(!request.contains("user-added-sitemaps"), request.constData());
}

// Every page is to go, and the quota holds one: the page changed since Yandex took it goes.
void TestYandex::changedPagesGoBeforeUnchangedOnes()
{
    // Writes three pages that differ only in the date of the last one. The number of a page is the
    // count of "<url>" written before it, so 0, 1 and 2; "<urlset" is not counted because of its
    // closing bracket.
    const auto writeSitemap = [this](const QByteArray &lastChanged) {
        QByteArray xml = R"(<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">)";
        for (const QByteArray &day : {QByteArray("2026-12-01"), QByteArray("2026-12-01"), lastChanged})
            xml += "<url><loc>https://www.pekarna.example/p/" + QByteArray::number(xml.count("<url>"))
                + "</loc><lastmod>" + day + "</lastmod></url>";
        m_site->dir.write(QStringLiteral("sitemap.xml"), xml + "</urlset>");
    };
    writeSitemap("2026-12-01");
    m_site->source.site.pagesSource = m_site->dir.filePath(QStringLiteral("sitemap.xml")).toStdString();
    // Against the default of init(), unchanged pages are to go too, so in the second run all three
    // pages compete for the quota.
    m_site->source.site.changedPagesOnly = false;
    m_site->server.replies = {kUser, quota(3, 3), queued(2), queued(1), queued(0)};
    QCOMPARE(runOnce(m_site->dir.path(), m_site->source).results.constFirst().status, EngineStatus::Ok);

    writeSitemap("2026-12-10");
    m_site->server.requests.clear();
    // A remainder of 1 forces a choice between the three pages.
    m_site->server.replies = {kUser, quota(3, 1), queued(0)};
    const RunRecord run = runOnce(m_site->dir.path(), m_site->source);
    // The two unchanged pages are counted as waiting, since every page is to go.
    QCOMPARE(texts(run.results.constFirst().notes, Wording::English),
             QStringList(QStringLiteral("sent 1, 2 waiting for tomorrow's quota (quota 3 a day)")));
    // p/2 stands last in the sitemap, so sending pages in file order would have sent p/0 here.
    QCOMPARE(bodyOf(m_site->server.requests.at(2)), recrawlBody(2));
}

// With changed pages only, a page the quota held back yesterday goes before one changed since:
// what waited is not starved by the site's changes.
void TestYandex::whatWaitedGoesBeforeWhatChanged()
{
    // The mirror of the helper in the test above: here the first page gets the new date, so that
    // the changed page stands before the waiting one.
    const auto writeSitemap = [this](const QByteArray &firstChanged) {
        QByteArray xml = R"(<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">)";
        for (const QByteArray &day : {firstChanged, QByteArray("2026-12-01"), QByteArray("2026-12-01")})
            xml += "<url><loc>https://www.pekarna.example/p/" + QByteArray::number(xml.count("<url>"))
                + "</loc><lastmod>" + day + "</lastmod></url>";
        m_site->dir.write(QStringLiteral("sitemap.xml"), xml + "</urlset>");
    };
    writeSitemap("2026-12-01");
    m_site->source.site.pagesSource = m_site->dir.filePath(QStringLiteral("sitemap.xml")).toStdString();
    // p/0 and p/1 go, and p/2 is held back by the quota.
    m_site->server.replies = {kUser, quota(2, 2), queued(1), queued(0)};
    QCOMPARE(runOnce(m_site->dir.path(), m_site->source).results.constFirst().status, EngineStatus::Ok);

    writeSitemap("2026-12-10");
    m_site->server.requests.clear();
    // One place is left for two candidates, p/0 changed since and p/2 still waiting. Both file
    // order and newest change would pick p/0.
    m_site->server.replies = {kUser, quota(2, 1), queued(0)};
    QCOMPARE(runOnce(m_site->dir.path(), m_site->source).results.constFirst().status, EngineStatus::Ok);
    // User, quota and one page, so p/0 did not slip through as well.
    QCOMPARE(m_site->server.requests.size(), 3);
    QCOMPARE(bodyOf(m_site->server.requests.at(2)), recrawlBody(2));
}

// Where the section asks, each page's task is kept, and the next run asks Yandex, before it
// sends (and when it has nothing to send), what became of those still in the queue; a task that ended is not asked
// again. A page the robot crawled is not said to be in Yandex's index.
void TestYandex::theRecrawlTasksAreReadBackUntilTheyEnd()
{
    const QString ini = QStringLiteral("Zentaporix.ini");
    // Appended text belongs to whichever section stands last in the file, so this relies on the
    // engine's section being that one.
    m_site->dir.write(ini, m_site->dir.read(ini) + "InspectPages=1\r\n");
    // The tasks need different names here, because the next run asks for each by its name.
    m_site->server.replies = {kUser, quota(10, 10), queuedAs("t-0", 9), queuedAs("t-1", 8), queuedAs("t-2", 7)};
    QCOMPARE(runOnce(m_site->dir.path(), m_site->source).results.constFirst().status, EngineStatus::Ok);
    const RecordPlace place = recordPlace(ProgramFiles(m_site->dir.path()), "www.pekarna.example");
    // The readings are kept under the engine's name without its "(recrawl)" part.
    const std::string engine = "Yandex Webmaster API";
    // Yandex was not asked about the task yet: being accepted into the queue is enough for this
    // state.
    QCOMPARE(indexreadings::latest(place, engine).at("https://www.pekarna.example/p/1").state,
             std::string("IN_PROGRESS"));

    m_site->server.requests.clear();
    // One task for each way it can stand: t-0 ended well, t-1 ended badly, t-2 still under way.
    m_site->server.replies = {kUser, quota(10, 10), taskIn("t-0", 0, "DONE"), taskIn("t-1", 1, "FAILED"),
                              taskIn("t-2", 2, "IN_PROGRESS")};
    EngineResult result = runOnce(m_site->dir.path(), m_site->source).results.constFirst();
    // Nothing changed to send, and the tasks are read all the same.
    QCOMPARE(result.status, EngineStatus::NothingToSend);
    // value() gives an empty request when the list is too short, so the comparison fails instead
    // of at() stopping the whole program.
    QCOMPARE(requestLine(m_site->server.requests.value(2)), "GET " + kHostPath + "recrawl/queue/t-0 HTTP/1.0");
    QCOMPARE(headerValue(m_site->server.requests.value(2), "Authorization"), "OAuth " + kToken);
    // DONE is counted in a note and FAILED in a warning; t-2, still in progress, appears in
    // neither.
    QCOMPARE(texts(result.notes, Wording::English),
             QStringList(QStringLiteral("1 page recrawled by Yandex's robot since the last run")));
    QCOMPARE(texts(result.warnings, Wording::English),
             QStringList(QStringLiteral("Yandex's robot could not crawl 1 page: make sure the robot can reach it")));
    // Read again, because the run above has added to what is stored on disk.
    const auto readings = indexreadings::latest(place, engine);
    QCOMPARE(readings.at("https://www.pekarna.example/p/0").state, std::string("DONE"));
    QVERIFY(!readings.at("https://www.pekarna.example/p/0").tellsIndex);
    QCOMPARE(readings.at("https://www.pekarna.example/p/2").state, std::string("IN_PROGRESS"));

    // Only the task still in the queue is asked about.
    m_site->server.requests.clear();
    // t-0 and t-1 have both ended, one as DONE and one as FAILED, and either is enough not to be
    // asked again. That leaves one reply after the user and the quota.
    m_site->server.replies = {kUser, quota(10, 10), taskIn("t-2", 2, "DONE")};
    result = runOnce(m_site->dir.path(), m_site->source).results.constFirst();
    QCOMPARE(m_site->server.requests.size(), 3);
    QCOMPARE(requestLine(m_site->server.requests.value(2)), "GET " + kHostPath + "recrawl/queue/t-2 HTTP/1.0");
    // The failure of t-1 was told once, in the run that read it, and is not repeated.
    QVERIFY(result.warnings.empty());
    QVERIFY(!everythingWritten(m_site->dir).contains(kToken));
}

// The ledger keeps what Yandex said of a page it refused, for the Pages window; the refusal tells
// nothing of its index.
void TestYandex::aRefusedPageIsKeptWithItsReason()
{
    // The second reply for a page is the refusal, so it falls on p/1, while p/0 and p/2 are taken.
    m_site->server.replies = {kUser, quota(100, 100), queued(99),
                              yandexError("422 Unprocessable Entity", "URL_NOT_ALLOWED", "not on the host"),
                              queued(98)};
    QCOMPARE(runOnce(m_site->dir.path(), m_site->source).results.constFirst().status, EngineStatus::Ok);
    const auto readings = indexreadings::latest(recordPlace(ProgramFiles(m_site->dir.path()), "www.pekarna.example"),
                                                "Yandex Webmaster API");
    // Only the refusal leaves a reading. The two accepted pages leave none, because this test does
    // not set InspectPages as the one above does.
    QCOMPARE(readings.size(), std::size_t(1));
    // Refers into readings, which must therefore outlive it.
    const IndexReading &refusal = readings.at("https://www.pekarna.example/p/1");
    // The state is put together from the word Refused and Yandex's error_code and error_message.
    QCOMPARE(refusal.state, std::string("Refused: URL_NOT_ALLOWED, not on the host"));
    QVERIFY(!refusal.tellsIndex);
}

// Starts the tests without a GUI. The moc file has to be included below because the class with
// Q_OBJECT is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestYandex)
#include "tst_yandex.moc"
