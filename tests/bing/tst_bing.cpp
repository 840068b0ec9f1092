#include "fakeapi.h"
#include "pages/waitingpages.h"
#include "platform/usersettings.h"
#include "testkeys.h"

#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

const QByteArray kKey = makeSecret(32);
const QByteArray kApiPath = "/webmaster/api.svc/json/";

ScriptedServer::Reply quota(int daily, int monthly)
{
    return jsonAnswer("200 OK",
                      R"({"d":{"__type":"UrlSubmissionQuota:#Microsoft.Bing.Webmaster.Api","DailyQuota":)"
                          + QByteArray::number(daily) + R"(,"MonthlyQuota":)" + QByteArray::number(monthly) + "}}");
}

const ScriptedServer::Reply kSubmitted = jsonAnswer("200 OK", R"({"d":null})");

ScriptedServer::Reply bingError(int code, const QByteArray &message)
{
    return jsonAnswer("400 Bad Request",
                      R"({"ErrorCode":)" + QByteArray::number(code) + R"(,"Message":")" + message + R"("})");
}

// The body of a SubmitUrlBatch of the pages first to first + count - 1.
QByteArray batchBody(int first, int count)
{
    QByteArray list;
    for (int i = first; i < first + count; ++i)
        list += (i > first ? "," : "") + QByteArray("\"https://www.pekarna.example/p/") + QByteArray::number(i) + "\"";
    return R"({"siteUrl":"https://www.pekarna.example/","urlList":[)" + list + "]}";
}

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

private:
    std::optional<FakeApiSite> m_site;
};

void TestBing::init()
{
    m_site.emplace("Bing Webmaster API (URL submission)", "BingWebmaster", kApiPath, "bing-api-key", kKey);
    m_site->source.site.bingSite = "https://www.pekarna.example/";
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

QTEST_GUILESS_MAIN(TestBing)
#include "tst_bing.moc"
