#include "bing/bingurlinfo.h"
#include "fakeapi.h"
#include "pages/coveragehistory.h"
#include "pages/indexreadings.h"
#include "pages/waitingpages.h"
#include "platform/usersettings.h"
#include "platform/w3cdatetime.h"
#include "submit/loghistory.h"
#include "testkeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

const QByteArray kKey = makeSecret(32);
const QByteArray kApiPath = "/webmaster/api.svc/json/";

// The daily and monthly figures are separate; in these tests the daily one is the smaller and
// decides how much is sent.
ScriptedServer::Reply quota(int daily, int monthly)
{
    return jsonAnswer("200 OK",
                      R"({"d":{"__type":"UrlSubmissionQuota:#Microsoft.Bing.Webmaster.Api","DailyQuota":)"
                          + QByteArray::number(daily) + R"(,"MonthlyQuota":)" + QByteArray::number(monthly) + "}}");
}

const ScriptedServer::Reply kSubmitted = jsonAnswer("200 OK", R"({"d":null})");

// The HTTP status is 400 whatever the code, so the engine has to tell errors apart by the body.
// The message goes into the JSON unescaped and must not hold quotes or backslashes.
ScriptedServer::Reply bingError(int code, const QByteArray &message)
{
    return jsonAnswer("400 Bad Request",
                      R"({"ErrorCode":)" + QByteArray::number(code) + R"(,"Message":")" + message + R"("})");
}

// The body of a SubmitUrlBatch of the pages first to first + count - 1.
QByteArray batchBody(int first, int count)
{
    // The result is compared as bytes, so the order of the fields and the absence of blanks
    // matter. batchBody(600, 100) lists /p/600 to /p/699, with a comma before each address but the
    // first.
    QByteArray list;
    for (int i = first; i < first + count; ++i)
        list += (i > first ? "," : "") + QByteArray("\"https://www.pekarna.example/p/") + QByteArray::number(i) + "\"";
    return R"({"siteUrl":"https://www.pekarna.example/","urlList":[)" + list + "]}";
}

// GetUrlInfo's answer for a page as Bing tells it: its status, when found and when last crawled
// (the least date when never).
ScriptedServer::Reply urlInfo(int status, const QByteArray &discovered, const QByteArray &crawled)
{
    return jsonAnswer("200 OK",
                      R"({"d":{"__type":"UrlInfo:#Microsoft.Bing.Webmaster.Api","AnchorCount":0,)"
                      R"("DiscoveryDate":"\/Date()"
                          + discovered + R"()\/","DocumentSize":2048,"HttpStatus":)" + QByteArray::number(status)
                          + R"(,"IsPage":true,"LastCrawledDate":"\/Date()" + crawled
                          + R"()\/","TotalChildUrlCount":0,"Url":"https:\/\/www.pekarna.example\/"}})");
}

const QByteArray kNever = "-62135596800000";
const ScriptedServer::Reply kCrawled = urlInfo(200, "1767225600000-0800", "1767312000000-0800");
const ScriptedServer::Reply kNotFound = urlInfo(404, "1767225600000-0800", "1767312000000-0800");
const ScriptedServer::Reply kOnlyFound = urlInfo(0, "1767225600000", kNever);
const ScriptedServer::Reply kUnknown = urlInfo(0, kNever, kNever);

} // namespace

// Bing's URL submission through a fake of its JSON API on loopback: the quota asked first,
// batches of at most 500 with the key, what waits for the next run, and answers a user can act
// on.
class TestBing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theQuotaSplitsTheSiteAcrossTwoRuns();
    void theWindowTellsItInItsLanguage();
    void answersSayWhatToDo_data();
    void answersSayWhatToDo();
    void aKeySetButOutOfReachIsSaidSo();
    void anAnswerTellsWhatBingKnows_data();
    void anAnswerTellsWhatBingKnows();
    void whatBingKnowsIsReadBackWithinTheDay();
    void onlyWhatAnotherOfferMayHelpIsOfferedAgain();
    void aCheckReadsBackAndSendsNothing();
    void onlyPagesFitForBingbotAreSent();
    void whatAPageSaysDecidesWhetherItChanged();

private:
    std::optional<FakeApiSite> m_site;
};

void TestBing::init()
{
    m_site.emplace("Bing Webmaster API (URL submission)", "BingWebmaster", kApiPath, "bing-api-key", kKey);
    m_site->source.site.bingSite = "https://www.pekarna.example/";
    // With changed pages only, the second run has nothing to send but what waited; otherwise the
    // sent pages would follow.
    m_site->source.site.changedPagesOnly = true;
}

void TestBing::cleanup()
{
    m_site.reset();
}

void TestBing::theQuotaSplitsTheSiteAcrossTwoRuns()
{
    m_site->writePages(700);
    m_site->server.replies = {quota(600, 9000), kSubmitted, kSubmitted};
    RunRecord run = runOnce(m_site->dir.path(), m_site->source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(run.results.constFirst().addresses, std::size_t(600));
    QCOMPARE(texts(run.results.constFirst().notes, Wording::English),
             QStringList(QStringLiteral("sent 600, 100 waiting for tomorrow's quota (quota 0 left today)")));
    QCOMPARE(m_site->server.requests.size(), 3);
    const QByteArray asked = m_site->server.requests.at(0);
    QCOMPARE(requestLine(asked),
             "GET " + kApiPath + "GetUrlSubmissionQuota?siteUrl=https%3A%2F%2Fwww.pekarna.example%2F&apikey=" + kKey
                 + " HTTP/1.0");
    const QByteArray first = m_site->server.requests.at(1);
    QCOMPARE(requestLine(first), "POST " + kApiPath + "SubmitUrlBatch?apikey=" + kKey + " HTTP/1.0");
    QCOMPARE(headerValue(first, "Content-Type"), QByteArray("application/json; charset=utf-8"));
    QCOMPARE(bodyOf(first), batchBody(0, 500));
    QCOMPARE(bodyOf(m_site->server.requests.at(2)), batchBody(500, 100));
    // The ledger says which pages wait, and since when.
    const RecordPlace place = recordPlace(ProgramFiles(m_site->dir.path()), "www.pekarna.example");
    const std::string section = m_site->source.engines.constFirst().section(QStringLiteral(" ("), 0, 0).toStdString();
    const auto waiting = waitingpages::of(place, section);
    QCOMPARE(waiting.size(), std::size_t(100));
    const std::int64_t since = waiting.begin()->second;
    // The kept log names the list of what was sent and what waits, beside it.
    const std::vector<KeptLog> logs = keptLogs(ProgramFiles(m_site->dir.path()));
    QCOMPARE(logs.size(), std::size_t(1));
    const QByteArray log = m_site->dir.read(QDir(m_site->dir.path()).relativeFilePath(logs[0].file));
    QVERIFY2(log.contains("<td>Bing Webmaster API: 600 sent, 100 waiting</td>"), log.constData());
    const QList<QByteArray> listed =
        m_site->dir.read(QDir(m_site->dir.path()).relativeFilePath(keptPagesFile(logs[0].file))).split('\n');
    QCOMPARE(listed.count(), 1 + 700 + 1);
    QVERIFY(listed.contains("Bing Webmaster API\thttps://www.pekarna.example/p/650\twaiting\t"
                            + QByteArray::fromStdString(w3cText(since))));
    QCOMPARE(
        std::count_if(listed.begin(), listed.end(), [](const QByteArray &line) { return line.contains("\tsent\t"); }),
        600);

    // The next run sends what waited, and only that.
    m_site->server.requests.clear();
    m_site->server.replies = {quota(600, 8400), kSubmitted};
    run = runOnce(m_site->dir.path(), m_site->source);
    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QVERIFY(run.results.constFirst().notes.empty());
    QCOMPARE(m_site->server.requests.size(), 2);
    QCOMPARE(bodyOf(m_site->server.requests.at(1)), batchBody(600, 100));
    QVERIFY(waitingpages::of(place, section).empty());
    QVERIFY(since <= QDateTime::currentMSecsSinceEpoch());
    QVERIFY(!everythingWritten(m_site->dir).contains(kKey));
}

// The window's note and refusal say the same in its language, the engine's quota words too;
// the log's stay English.
void TestBing::theWindowTellsItInItsLanguage()
{
    QTranslator czech;
    QVERIFY(czech.load(QStringLiteral(":/i18n/zentaporix_cs.qm")));
    QCoreApplication::installTranslator(&czech);
    const auto english = qScopeGuard([&czech] { QCoreApplication::removeTranslator(&czech); });
    m_site->writePages(700);
    m_site->server.replies = {quota(600, 9000), kSubmitted, kSubmitted};
    const RunRecord run = runOnce(m_site->dir.path(), m_site->source);
    QCOMPARE(texts(run.results.value(0).notes, Wording::English),
             QStringList(QStringLiteral("sent 600, 100 waiting for tomorrow's quota (quota 0 left today)")));
    QCOMPARE(texts(run.results.value(0).notes, Wording::Window),
             QStringList(QStringLiteral("odesláno 600, 100 čeká na zítřejší kvótu (zbývající kvóta na dnešek: 0)")));

    m_site->source.site.bingSite.clear();
    const EngineResult refused = runOnce(m_site->dir.path(), m_site->source).results.value(0);
    QCOMPARE(refused.detail.text(Wording::English),
             QStringLiteral("Choose the Bing site for this site (Tools, Accounts…)"));
    QCOMPARE(refused.detail.text(Wording::Window), QStringLiteral("Vyberte web Bing pro tento web (Nástroje, Účty…)"));
}

void TestBing::answersSayWhatToDo_data()
{
    QTest::addColumn<QList<ScriptedServer::Reply>>("replies");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("said"); // the failure's text, or the OK's note

    QTest::newRow("quota 0") << QList{quota(0, 9000)} << true
                             << QStringLiteral("quota used up today, 3 waiting for tomorrow's quota (quota 0 left "
                                               "today)");
    QTest::newRow("quota used up by the batch")
        << QList{quota(10, 9000), bingError(2, "ERROR!!! You have exceeded your daily url submission quota : 10")}
        << true << QStringLiteral("quota used up today, 3 waiting for tomorrow's quota (quota 0 left today)");
    QTest::newRow("less left this month than today")
        << QList{quota(500, 2), jsonAnswer("200 OK", R"({"d":null})")} << true
        << QStringLiteral("sent 2, 1 waiting for tomorrow's quota (quota 0 left today)");
    QTest::newRow("a passing server error, then taken")
        << QList{quota(10, 9000),
                 {.head = "HTTP/1.0 503 Service Unavailable\r\nRetry-After: 0\r\n\r\n"},
                 jsonAnswer("200 OK", R"({"d":null})")}
        << true << QString();
    QTest::newRow("key refused") << QList{bingError(3, "ERROR!!! InvalidApiKey")} << false
                                 << QStringLiteral("HTTP 400: ERROR!!! InvalidApiKey. Copy a key from Bing Webmaster "
                                                   "Tools (Settings, API access) into Tools, Accounts…");
    QTest::newRow("site not verified")
        << QList{quota(10, 9000), bingError(14, "ERROR!!! NotAuthorized")} << false
        << QStringLiteral("HTTP 400: ERROR!!! NotAuthorized. The site https://www.pekarna.example/ is not verified "
                          "for this key in Bing Webmaster Tools");
}

void TestBing::answersSayWhatToDo()
{
    QFETCH(QList<ScriptedServer::Reply>, replies);
    QFETCH(bool, ok);
    QFETCH(QString, said);

    const EngineResult result = m_site->runWith(replies);
    QCOMPARE(result.status, ok ? EngineStatus::Ok : EngineStatus::Failed);
    QCOMPARE(rowWords(result), said);
    QVERIFY(!everythingWritten(m_site->dir).contains(kKey));
}

// The settings know the key is set, but this run cannot read it (the window kept it in the
// desktop's store, the run has only the file): the row says where it looked and what to do.
void TestBing::aKeySetButOutOfReachIsSaidSo()
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    userSettings().setValue(QStringLiteral("Accounts/BingWebmaster"), true);
    const auto forget = qScopeGuard([] { userSettings().remove(QStringLiteral("Accounts/BingWebmaster")); });
    std::string problem;
    QVERIFY(SecretStore::forUser().remove("bing-api-key", problem));
    const EngineResult result = m_site->runWith({});
    QCOMPARE(result.status, EngineStatus::Failed);
    QCOMPARE(result.detail.text(Wording::English),
             QStringLiteral("The Bing API key is set, but this run cannot read it (it looked in the file "
                            "%1): keep it for runs without a desktop (Tools, Accounts…)")
                 .arg(SecretStore::forUser().fileName()));
    QVERIFY(m_site->server.requests.isEmpty());
}

void TestBing::anAnswerTellsWhatBingKnows_data()
{
    QTest::addColumn<ScriptedServer::Reply>("answer");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("indexed");

    QTest::newRow("crawled") << kCrawled << "Crawled" << true;
    QTest::newRow("crawled, not found") << kNotFound << "Crawled, HTTP 404" << false;
    QTest::newRow("found, not crawled") << kOnlyFound << "Discovered, not crawled" << false;
    QTest::newRow("unknown") << kUnknown << "Not known to Bing" << false;
}

void TestBing::anAnswerTellsWhatBingKnows()
{
    QFETCH(ScriptedServer::Reply, answer);
    QFETCH(QString, state);
    QFETCH(bool, indexed);

    const std::optional<BingUrlInfo> info = parseBingUrlInfo(answer.bodyChunks.value(0));
    QVERIFY(info);
    const IndexReading reading = bingReading(*info, 1);
    QCOMPARE(QString::fromStdString(reading.state), state);
    QCOMPARE(reading.indexed, indexed);
    QCOMPARE(bingDate(QStringLiteral("/Date(1767225600000-0800)/")), std::optional<std::int64_t>(1767225600000));
    QCOMPARE(bingDate(QStringLiteral("/Date(1767225600000)/")), std::optional<std::int64_t>(1767225600000));
    QVERIFY(!bingDate(QStringLiteral("/Date(") + QString::fromLatin1(kNever) + QStringLiteral(")/")));
    QVERIFY(!bingDate(QStringLiteral("2026-01-01")));
    QVERIFY(!parseBingUrlInfo(R"({"d":null})"));
}

namespace {

// The engine's section asks for Bing's index to be read back: readingsPerDay a day, pages
// offered again once so many days passed.
void readBack(FakeApiSite &site, int readingsPerDay, int offerAgainAfterDays)
{
    site.dir.write(QStringLiteral("Zentaporix.ini"),
                   "[ListOfSites]\r\nNumberOfSites=1\r\n1=Bing Webmaster API (URL submission)\r\n"
                   "[Bing Webmaster API]\r\nAction="
                       + site.server.url(kApiPath)
                       + "\r\nProtocol=BingWebmaster\r\nInspectPages=1\r\nInspectionsPerDay="
                       + QByteArray::number(readingsPerDay)
                       + "\r\nResubmitAfterDays=" + QByteArray::number(offerAgainAfterDays) + "\r\n");
}

// The pages a run asked Bing about, in order.
QList<QByteArray> pagesAskedAbout(const QList<QByteArray> &requests)
{
    QList<QByteArray> pages;
    for (const QByteArray &request : requests) {
        const QByteArray line = requestLine(request);
        if (line.contains("GetUrlInfo"))
            pages << QByteArray::fromPercentEncoding(line.mid(line.indexOf("&url=") + 5).split('&').value(0));
    }
    return pages;
}

} // namespace

// After the pages are sent, what Bing knows of each is asked, with the key, as far as the day's
// readings go; the rest waits for tomorrow, and the next run goes first to what was never read.
// A page Bing did not crawl is not offered again before its wait is over.
void TestBing::whatBingKnowsIsReadBackWithinTheDay()
{
    readBack(*m_site, 4, 7);
    m_site->server.replies = {quota(600, 9000), kSubmitted, kCrawled, kOnlyFound, kNotFound};
    RunRecord run = runOnce(m_site->dir.path(), m_site->source);
    const EngineResult &first = run.results.constFirst();
    QCOMPARE(first.status, EngineStatus::Ok);
    QCOMPARE(texts(first.notes, Wording::English),
             QStringList(QStringLiteral("3 pages read back: 1 in Bing's index, 2 not")));
    const QByteArray asked = m_site->server.requests.value(2);
    QCOMPARE(
        requestLine(asked),
        "GET " + kApiPath
            + "GetUrlInfo?siteUrl=https%3A%2F%2Fwww.pekarna.example%2F&url=https%3A%2F%2Fwww.pekarna.example%2Fp%2F0"
              "&apikey="
            + kKey + " HTTP/1.0");
    const RecordPlace place = recordPlace(ProgramFiles(m_site->dir.path()), "www.pekarna.example");
    const auto readings = indexreadings::latest(place, "Bing Webmaster API");
    QCOMPARE(readings.size(), std::size_t(3));
    QCOMPARE(readings.at("https://www.pekarna.example/p/1").state, std::string("Discovered, not crawled"));
    QCOMPARE(first.facts.value(QStringLiteral("inspection")).toObject().value(QStringLiteral("indexed")).toInteger(),
             1);
    // The run counted the day's coverage for the chart.
    const std::vector<Coverage> coverage = coveragehistory::of(place, "Bing Webmaster API");
    QCOMPARE(coverage.size(), std::size_t(1));
    QCOMPARE(coverage[0].taken, 3);
    QCOMPARE(coverage[0].indexed, 1);
    QCOMPARE(coverage[0].notIndexed, 2);

    // Two more pages on the list: one reading is left today, and it goes to a page never read.
    m_site->writePages(5);
    m_site->server.requests.clear();
    m_site->server.replies = {quota(600, 9000), kSubmitted, kCrawled};
    run = runOnce(m_site->dir.path(), m_site->source);
    QCOMPARE(bodyOf(m_site->server.requests.value(1)), batchBody(3, 2));
    QCOMPARE(pagesAskedAbout(m_site->server.requests), QList<QByteArray>{"https://www.pekarna.example/p/3"});
    QVERIFY(texts(run.results.constFirst().notes, Wording::English)
                .contains(QStringLiteral("4 pages left for tomorrow's readings")));
    QVERIFY(!everythingWritten(m_site->dir).contains(kKey));
}

// A page Bing found and did not crawl is offered again; one that answered Bing 404, or that
// Bing crawled, is not. A page that was in Bing's index and no longer is gets a warning.
void TestBing::onlyWhatAnotherOfferMayHelpIsOfferedAgain()
{
    readBack(*m_site, 100, 0);
    m_site->server.replies = {quota(600, 9000), kSubmitted, kCrawled, kOnlyFound, kNotFound};
    QCOMPARE(runOnce(m_site->dir.path(), m_site->source).results.constFirst().status, EngineStatus::Ok);

    m_site->server.requests.clear();
    // The page offered again is read first, then those read the longest ago.
    m_site->server.replies = {quota(600, 9000), kSubmitted, kCrawled, kUnknown, kNotFound};
    const EngineResult again = runOnce(m_site->dir.path(), m_site->source).results.constFirst();
    QCOMPARE(again.status, EngineStatus::Ok);
    const QByteArray offeredAgain =
        R"({"siteUrl":"https://www.pekarna.example/","urlList":["https://www.pekarna.example/p/1"]})";
    QCOMPARE(bodyOf(m_site->server.requests.value(1)), offeredAgain);
    QCOMPARE(again.changes->again, std::size_t(1));
    QCOMPARE(texts(again.warnings, Wording::English),
             QStringList(QStringLiteral("1 page dropped from Bing's index since the last reading")));
    QVERIFY(texts(again.notes, Wording::English).contains(QStringLiteral("1 page newly in Bing's index")));
}

// A run that only checks (--status --check) asks what Bing knows of the pages it took, and
// neither asks the quota nor sends a page, however many are new.
void TestBing::aCheckReadsBackAndSendsNothing()
{
    readBack(*m_site, 100, 0);
    m_site->server.replies = {quota(600, 9000), kSubmitted, kCrawled, kOnlyFound, kNotFound};
    QCOMPARE(runOnce(m_site->dir.path(), m_site->source).results.constFirst().status, EngineStatus::Ok);
    m_site->writePages(10);
    m_site->server.requests.clear();
    m_site->server.replies = {kCrawled, kCrawled, kCrawled};
    m_site->source.site.checkOnly = true;
    const EngineResult checked = runOnce(m_site->dir.path(), m_site->source).results.constFirst();
    QCOMPARE(checked.status, EngineStatus::NothingToSend);
    QCOMPARE(checked.detail.text(Wording::English), QStringLiteral("index read back, nothing sent"));
    QCOMPARE(pagesAskedAbout(m_site->server.requests).size(), 3);
    QCOMPARE(m_site->server.requests.size(), 3);
    QCOMPARE(texts(checked.notes, Wording::English).value(0),
             QStringLiteral("3 pages read back: 3 in Bing's index, 0 not"));
    const RecordPlace place = recordPlace(ProgramFiles(m_site->dir.path()), "www.pekarna.example");
    QVERIFY(waitingpages::of(place, "Bing Webmaster API").empty());
}

namespace {

// A bakery's site on loopback, each page answering as its path says, and its robots.txt keeping
// Bingbot from /private.
ScriptedServer::Reply bakery(const QByteArray &request)
{
    const QByteArray path = requestLine(request).split(' ').value(1);
    const auto answer = [](const QByteArray &head, const QByteArray &body) {
        return ScriptedServer::Reply{.head = "HTTP/1.0 " + head
                                         + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n",
                                     .bodyChunks = {body}};
    };
    const QByteArray plain = "<html><body>Bread</body></html>";
    if (path == "/robots.txt")
        return answer("200 OK", "User-agent: bingbot\nDisallow: /private\n\nUser-agent: *\nDisallow:\n");
    if (path == "/gone")
        return answer("404 Not Found", {});
    if (path == "/moved")
        return answer("301 Moved Permanently\r\nLocation: /moved-here", {});
    if (path == "/loop-a")
        return answer("301 Moved Permanently\r\nLocation: /loop-b", {});
    if (path == "/loop-b")
        return answer("301 Moved Permanently\r\nLocation: /loop-a", {});
    if (path == "/away")
        return answer("302 Found\r\nLocation: https://elsewhere.example/", {});
    if (path == "/noindex")
        return answer("200 OK", "<meta name=\"robots\" content=\"noindex\">" + plain);
    if (path == "/not-for-bing")
        return answer("200 OK\r\nX-Robots-Tag: bingbot: noindex", plain);
    if (path == "/not-for-google")
        return answer("200 OK", "<meta name=\"googlebot\" content=\"noindex\">" + plain);
    if (path == "/copy")
        return answer("200 OK", "<link rel=\"canonical\" href=\"/original\">" + plain);
    return answer("200 OK", plain);
}

} // namespace

// Each page is checked as it is live before Bing gets it: only those fit for Bingbot go, a
// page that redirects on the site goes as where it leads, and each one left out is named and
// kept in the ledger with its reason. The page off the site is never fetched.
void TestBing::onlyPagesFitForBingbotAreSent()
{
    ScriptedServer site;
    site.answer = bakery;
    QByteArray pages;
    for (const char *path : {"/", "/gone", "/moved", "/away", "/noindex", "/not-for-bing", "/not-for-google", "/copy",
                             "/private/recipes", "/loop-a"})
        pages += site.url(path) + "\n";
    m_site->dir.write(QStringLiteral("pages.txt"), pages);
    m_site->source.site.bingSite = site.url("/").toStdString();
    m_site->source.site.pagesUnchecked = false;
    m_site->server.replies = {quota(600, 9000), kSubmitted};
    const RunRecord run = runOnce(m_site->dir.path(), m_site->source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    const QJsonArray sent = QJsonDocument::fromJson(bodyOf(m_site->server.requests.value(1)))
                                .object()
                                .value(QStringLiteral("urlList"))
                                .toArray();
    QCOMPARE(sent,
             (QJsonArray{QString::fromLatin1(site.url("/")), QString::fromLatin1(site.url("/moved-here")),
                         QString::fromLatin1(site.url("/not-for-google"))}));
    const auto named = [&site](const char *path, const char *reason) {
        return QString::fromLatin1(site.url(path)) + u' ' + QString::fromUtf8(reason);
    };
    QCOMPARE(run.leftOut,
             (QStringList{named("/gone", "Bing: answers 404"),
                          named("/away", "Bing: redirects to https://elsewhere.example/"),
                          named("/noindex", "Bing: noindex"), named("/not-for-bing", "Bing: noindex for bingbot"),
                          named("/copy", ("Bing: canonical is " + site.url("/original")).constData()),
                          named("/private/recipes", "Bing: disallowed by robots.txt for Bingbot"),
                          // A loop of redirections on the site ends after a few.
                          named("/loop-a", ("Bing: redirects to " + site.url("/loop-a")).constData())}));
    const auto readings =
        indexreadings::latest(recordPlace(ProgramFiles(m_site->dir.path()), "127.0.0.1"), "Bing Webmaster API");
    QCOMPARE(readings.at(site.url("/gone").toStdString()).state, std::string("Skipped: answers 404"));
    QVERIFY(std::none_of(site.requests.begin(), site.requests.end(),
                         [](const QByteArray &request) { return request.contains("elsewhere"); }));
}

// With changed pages only and the pages checked, a page whose <lastmod> moved while it says the
// same is not sent again, and one that says something new is, though its <lastmod> stayed.
void TestBing::whatAPageSaysDecidesWhetherItChanged()
{
    ScriptedServer site;
    QByteArray rolls = "<html><body>Rolls</body></html>";
    site.answer = [&rolls](const QByteArray &request) {
        const QByteArray path = requestLine(request).split(' ').value(1);
        const QByteArray body = path == "/rolls" ? rolls : QByteArray("<html><body>Bread</body></html>");
        return ScriptedServer::Reply{.head = "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                                         + "\r\n\r\n",
                                     .bodyChunks = {body}};
    };
    const auto writeSitemap = [this, &site](const char *breadLastmod) {
        m_site->dir.write(QStringLiteral("pages.xml"),
                          "<?xml version=\"1.0\"?><urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">"
                          "<url><loc>"
                              + site.url("/bread") + "</loc><lastmod>" + breadLastmod
                              + "</lastmod></url>"
                                "<url><loc>"
                              + site.url("/rolls") + "</loc><lastmod>2026-12-01</lastmod></url></urlset>");
    };
    writeSitemap("2026-12-01");
    m_site->source.site.pagesSource = m_site->dir.filePath(QStringLiteral("pages.xml")).toStdString();
    m_site->source.site.bingSite = site.url("/").toStdString();
    m_site->source.site.pagesUnchecked = false;
    m_site->server.replies = {quota(600, 9000), kSubmitted};
    QCOMPARE(runOnce(m_site->dir.path(), m_site->source).results.constFirst().addresses, std::size_t(2));

    writeSitemap("2026-12-20");
    rolls = "<html><body>Rolls with poppy seeds</body></html>";
    m_site->server.requests.clear();
    m_site->server.replies = {quota(600, 9000), kSubmitted};
    const EngineResult second = runOnce(m_site->dir.path(), m_site->source).results.constFirst();
    QCOMPARE(second.status, EngineStatus::Ok);
    const QByteArray sent = bodyOf(m_site->server.requests.value(1));
    QVERIFY2(sent.contains("/rolls") && !sent.contains("/bread"), sent.constData());
    QCOMPARE(texts(second.notes, Wording::English).mid(0, 2),
             (QStringList{QStringLiteral("1 page: content changed"),
                          QStringLiteral("1 page not sent: lastmod moved, content the same")}));
}

QTEST_GUILESS_MAIN(TestBing)
#include "tst_bing.moc"
