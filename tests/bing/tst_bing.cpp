#include "fakeapi.h"
#include "platform/secretstore.h"
#include "runfixture.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kKey = "0f3bd1c9a6e24e5c8d7b2a4f6c8e0a1b";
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
    void initTestCase();
    void init();
    void cleanup();
    void theQuotaSplitsTheSiteAcrossTwoRuns();
    void answersSayWhatToDo_data();
    void answersSayWhatToDo();

private:
    QTemporaryDir m_userDir;
    std::optional<ScriptedServer> m_server;
    std::optional<ProgramDir> m_dir;
    ScriptedSource m_source;

    void writePages(int count);
};

void TestBing::initTestCase()
{
    qputenv("ZENTAPORIX_SECRETS_FILE", m_userDir.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
}

void TestBing::init()
{
    m_server.emplace();
    m_dir.emplace();
    std::string problem;
    QVERIFY(SecretStore::forUser().write("bing-api-key", kKey.toStdString(), problem));
    m_dir->write(QStringLiteral("Zentaporix.ini"),
                 "[ListOfSites]\r\nNumberOfSites=1\r\n1=Bing Webmaster API (URL submission)\r\n"
                 "[Bing Webmaster API]\r\nAction="
                     + m_server->url(kApiPath) + "\r\nProtocol=BingWebmaster\r\n");
    m_source = {};
    m_source.engines = {QStringLiteral("Bing Webmaster API (URL submission)")};
    m_source.site.url = "https://www.pekarna.example/";
    m_source.site.bingSite = "https://www.pekarna.example/";
    m_source.site.pagesSource = m_dir->filePath(QStringLiteral("pages.txt")).toStdString();
    m_source.site.changedPagesOnly = true;
    writePages(3);
}

void TestBing::cleanup()
{
    m_server.reset();
    m_dir.reset();
    QFile::remove(m_userDir.filePath(QStringLiteral("secrets.json")));
}

void TestBing::writePages(int count)
{
    QByteArray pages;
    for (int i = 0; i < count; ++i)
        pages += "https://www.pekarna.example/p/" + QByteArray::number(i) + "\n";
    m_dir->write(QStringLiteral("pages.txt"), pages);
}

void TestBing::theQuotaSplitsTheSiteAcrossTwoRuns()
{
    writePages(700);
    m_server->replies = {quota(600, 9000), kSubmitted, kSubmitted};
    RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(run.results.constFirst().addresses, std::size_t(600));
    QCOMPARE(run.results.constFirst().notes,
             QStringList(QStringLiteral("sent 600, 100 waiting for tomorrow's quota (quota 600 left today)")));
    QCOMPARE(m_server->requests.size(), 3);
    const QByteArray asked = m_server->requests.at(0);
    QCOMPARE(requestLine(asked),
             "GET " + kApiPath + "GetUrlSubmissionQuota?siteUrl=https%3A%2F%2Fwww.pekarna.example%2F&apikey=" + kKey
                 + " HTTP/1.0");
    const QByteArray first = m_server->requests.at(1);
    QCOMPARE(requestLine(first), "POST " + kApiPath + "SubmitUrlBatch?apikey=" + kKey + " HTTP/1.0");
    QCOMPARE(headerValue(first, "Content-Type"), QByteArray("application/json; charset=utf-8"));
    QCOMPARE(bodyOf(first), batchBody(0, 500));
    QCOMPARE(bodyOf(m_server->requests.at(2)), batchBody(500, 100));

    // The next run sends what waited, and only that.
    m_server->requests.clear();
    m_server->replies = {quota(600, 8400), kSubmitted};
    run = runOnce(m_dir->path(), m_source);
    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QVERIFY(run.results.constFirst().notes.isEmpty());
    QCOMPARE(m_server->requests.size(), 2);
    QCOMPARE(bodyOf(m_server->requests.at(1)), batchBody(600, 100));
    QVERIFY(!everythingWritten(*m_dir).contains(kKey));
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
        << true << QStringLiteral("quota used up today, 3 waiting for tomorrow's quota (quota 10 left today)");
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

    m_server->replies = replies;
    const RunRecord run = runOnce(m_dir->path(), m_source);

    const EngineResult &result = run.results.constFirst();
    QCOMPARE(result.status, ok ? EngineStatus::Ok : EngineStatus::Failed);
    QCOMPARE(ok ? result.notes.join(u"; ") : result.detail, said);
    QVERIFY(!everythingWritten(*m_dir).contains(kKey));
}

QTEST_GUILESS_MAIN(TestBing)
#include "tst_bing.moc"
