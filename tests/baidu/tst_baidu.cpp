#include "fakeapi.h"
#include "platform/secretstore.h"
#include "runfixture.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kToken = "eTk7ychrWZP1pDQD";

} // namespace

// Baidu's push through a fake of its endpoint on loopback: batches of plain text with the
// token, the day's quota, what waits for the next run, and answers a user can act on.
class TestBaidu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theQuotaSplitsTheSiteAcrossTwoRuns_data();
    void theQuotaSplitsTheSiteAcrossTwoRuns();
    void answersSayWhatToDo_data();
    void answersSayWhatToDo();
    void refusedAddressesAreNamed();

private:
    QTemporaryDir m_userDir;
    std::optional<ScriptedServer> m_server;
    std::optional<ProgramDir> m_dir;
    ScriptedSource m_source;

    void writePages(int count);
};

void TestBaidu::initTestCase()
{
    qputenv("ZENTAPORIX_SECRETS_FILE", m_userDir.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
}

void TestBaidu::init()
{
    m_server.emplace();
    m_dir.emplace();
    std::string problem;
    QVERIFY(SecretStore::forUser().write("baidu-token", kToken.toStdString(), problem));
    m_dir->write(QStringLiteral("Zentaporix.ini"),
                 "[ListOfSites]\r\nNumberOfSites=1\r\n1=Baidu\r\n[Baidu]\r\nAction=" + m_server->url("/urls")
                     + "\r\nProtocol=Baidu\r\n");
    m_source = {};
    m_source.engines = {QStringLiteral("Baidu")};
    m_source.site.url = "https://www.pekarna.example/";
    m_source.site.baiduSite = "www.pekarna.example";
    m_source.site.pagesSource = m_dir->filePath(QStringLiteral("pages.txt")).toStdString();
    writePages(3);
}

void TestBaidu::cleanup()
{
    m_server.reset();
    m_dir.reset();
    QFile::remove(m_userDir.filePath(QStringLiteral("secrets.json")));
}

void TestBaidu::writePages(int count)
{
    QByteArray pages;
    for (int i = 0; i < count; ++i)
        pages += "https://www.pekarna.example/p/" + QByteArray::number(i) + "\n";
    m_dir->write(QStringLiteral("pages.txt"), pages);
}

void TestBaidu::theQuotaSplitsTheSiteAcrossTwoRuns_data()
{
    QTest::addColumn<bool>("changedOnly");
    QTest::addColumn<int>("secondRunSends");

    QTest::newRow("changed pages only: what waited") << true << 500;
    QTest::newRow("every page: what waited first") << false << 2000;
}

void TestBaidu::theQuotaSplitsTheSiteAcrossTwoRuns()
{
    QFETCH(bool, changedOnly);
    QFETCH(int, secondRunSends);
    writePages(2500);
    m_source.site.changedPagesOnly = changedOnly;
    m_server->replies = {jsonAnswer("200 OK", R"({"remain":0,"success":2000,"not_same_site":[],"not_valid":[]})")};
    RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(run.results.constFirst().notes,
             QStringList(QStringLiteral("sent 2,000, 500 waiting for tomorrow's quota")));
    QCOMPARE(m_server->requests.size(), 1);
    const QByteArray first = m_server->requests.constFirst();
    QCOMPARE(requestLine(first), "POST /urls?site=www.pekarna.example&token=" + kToken + " HTTP/1.0");
    QVERIFY(first.contains("\r\nContent-Type: text/plain\r\n"));
    const QList<QByteArray> lines = bodyOf(first).split('\n');
    QCOMPARE(lines.size(), 2000);
    QCOMPARE(lines.constFirst(), QByteArray("https://www.pekarna.example/p/0"));

    // The next run sends what waited first.
    m_server->requests.clear();
    m_server->replies = {jsonAnswer("200 OK", R"({"remain":99500,"success":2000})"),
                         jsonAnswer("200 OK", R"({"remain":99000,"success":500})")};
    run = runOnce(m_dir->path(), m_source);
    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    const QList<QByteArray> sent = bodyOf(m_server->requests.constFirst()).split('\n');
    QCOMPARE(sent.size(), qMin(secondRunSends, 2000));
    QCOMPARE(sent.constFirst(), QByteArray("https://www.pekarna.example/p/2000"));
    QCOMPARE(sent.constLast(),
             changedOnly ? QByteArray("https://www.pekarna.example/p/2499")
                         : QByteArray("https://www.pekarna.example/p/1499"));
    QVERIFY(!everythingWritten(*m_dir).contains(kToken));
}

void TestBaidu::answersSayWhatToDo_data()
{
    QTest::addColumn<ScriptedServer::Reply>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("said"); // the failure's text, or the OK's note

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
                          "Baidu's search resource platform");
}

void TestBaidu::answersSayWhatToDo()
{
    QFETCH(ScriptedServer::Reply, reply);
    QFETCH(bool, ok);
    QFETCH(QString, said);

    m_server->replies = {reply};
    const RunRecord run = runOnce(m_dir->path(), m_source);

    const EngineResult &result = run.results.constFirst();
    QCOMPARE(result.status, ok ? EngineStatus::Ok : EngineStatus::Failed);
    QCOMPARE(ok ? result.notes.join(u"; ") : result.detail, said);
    QVERIFY(!result.detail.contains(QString::fromLatin1(kToken)));
    QVERIFY(!everythingWritten(*m_dir).contains(kToken));
}

void TestBaidu::refusedAddressesAreNamed()
{
    m_server->replies = {jsonAnswer("200 OK",
                                    R"({"remain":99,"success":1,)"
                                    R"("not_same_site":["https://www.pekarna.example/p/1"],)"
                                    R"("not_valid":["https://www.pekarna.example/p/2"]})")};
    const RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(run.results.constFirst().addresses, std::size_t(1));
    QCOMPARE(run.leftOut,
             (QStringList{QStringLiteral("https://www.pekarna.example/p/1 Baidu: not on the site"),
                          QStringLiteral("https://www.pekarna.example/p/2 Baidu: not a valid address")}));
}

QTEST_GUILESS_MAIN(TestBaidu)
#include "tst_baidu.moc"
