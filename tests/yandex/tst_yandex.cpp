#include "fakeapi.h"
#include "platform/secretstore.h"
#include "runfixture.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kToken = "y0_AgAAAAB0ZXN0LXRva2VuLW9ubHk";
const QByteArray kHostPath = "/v4/user/42/hosts/https:www.pekarna.example:443/";

const ScriptedServer::Reply kUser = jsonAnswer("200 OK", R"({"user_id":42})");

ScriptedServer::Reply quota(int daily, int remainder)
{
    return jsonAnswer("200 OK",
                      R"({"daily_quota":)" + QByteArray::number(daily) + R"(,"quota_remainder":)"
                          + QByteArray::number(remainder) + "}");
}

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

ScriptedServer::Reply yandexError(const QByteArray &status, const QByteArray &code, const QByteArray &message)
{
    return jsonAnswer(status, R"({"error_code":")" + code + R"(","error_message":")" + message + R"("})");
}

} // namespace

// Yandex's recrawl queue through a fake of its API on loopback: the user and the quota asked
// first, one page a request with the OAuth token, what waits for the next run, the sitemap
// added, and answers a user can act on.
class TestYandex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theQuotaSplitsTheSiteAcrossTwoRuns();
    void answersSayWhatToDo_data();
    void answersSayWhatToDo();
    void aSitemapAddressIsAddedToTheHost();
    void changedPagesGoBeforeUnchangedOnes();

private:
    QTemporaryDir m_userDir;
    std::optional<ScriptedServer> m_server;
    std::optional<ProgramDir> m_dir;
    ScriptedSource m_source;

    void writePages(int count);
};

void TestYandex::initTestCase()
{
    qputenv("ZENTAPORIX_SECRETS_FILE", m_userDir.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
}

void TestYandex::init()
{
    m_server.emplace();
    m_dir.emplace();
    std::string problem;
    QVERIFY(SecretStore::forUser().write("yandex-token", kToken.toStdString(), problem));
    m_dir->write(QStringLiteral("Zentaporix.ini"),
                 "[ListOfSites]\r\nNumberOfSites=1\r\n1=Yandex Webmaster API (recrawl)\r\n"
                 "[Yandex Webmaster API]\r\nAction="
                     + m_server->url("/v4/") + "\r\nProtocol=YandexWebmaster\r\n");
    m_source = {};
    m_source.engines = {QStringLiteral("Yandex Webmaster API (recrawl)")};
    m_source.site.url = "https://www.pekarna.example/";
    m_source.site.yandexHost = "https:www.pekarna.example:443";
    m_source.site.pagesSource = m_dir->filePath(QStringLiteral("pages.txt")).toStdString();
    m_source.site.changedPagesOnly = true;
    writePages(3);
}

void TestYandex::cleanup()
{
    m_server.reset();
    m_dir.reset();
    QFile::remove(m_userDir.filePath(QStringLiteral("secrets.json")));
}

void TestYandex::writePages(int count)
{
    QByteArray pages;
    for (int i = 0; i < count; ++i)
        pages += "https://www.pekarna.example/p/" + QByteArray::number(i) + "\n";
    m_dir->write(QStringLiteral("pages.txt"), pages);
}

void TestYandex::theQuotaSplitsTheSiteAcrossTwoRuns()
{
    writePages(5);
    m_server->replies = {kUser, quota(3, 3), queued(2), queued(1), queued(0)};
    RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(run.results.constFirst().notes,
             QStringList(QStringLiteral("sent 3, 2 waiting for tomorrow's quota (quota 3 a day)")));
    const QList<QByteArray> &requests = m_server->requests;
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
    m_server->requests.clear();
    m_server->replies = {kUser, quota(3, 3), queued(2), queued(1)};
    run = runOnce(m_dir->path(), m_source);
    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(m_server->requests.size(), 4);
    QCOMPARE(bodyOf(m_server->requests.at(2)), recrawlBody(3));
    QCOMPARE(bodyOf(m_server->requests.at(3)), recrawlBody(4));
    QVERIFY(!everythingWritten(*m_dir).contains(kToken));
}

void TestYandex::answersSayWhatToDo_data()
{
    QTest::addColumn<QList<ScriptedServer::Reply>>("replies");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("said"); // the failure's text, or the OK's note

    QTest::newRow("quota 0") << QList{kUser, quota(100, 0)} << true
                             << QStringLiteral("quota used up today, 3 waiting for tomorrow's quota (quota 100 a "
                                               "day)");
    QTest::newRow("quota used up on the way")
        << QList{kUser, quota(100, 2), queued(1), yandexError("429 Too Many Requests", "QUOTA_EXCEEDED", "quota")}
        << true << QStringLiteral("sent 1, 2 waiting for tomorrow's quota (quota 100 a day)");
    QTest::newRow("token refused")
        << QList{yandexError("401 Unauthorized", "INVALID_OAUTH_TOKEN", "Invalid oauth token")} << false
        << QStringLiteral("HTTP 401: INVALID_OAUTH_TOKEN, Invalid oauth token. Get a new OAuth token from Yandex "
                          "OAuth and enter it in Tools, Accounts…");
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

    m_server->replies = replies;
    const RunRecord run = runOnce(m_dir->path(), m_source);

    const EngineResult &result = run.results.constFirst();
    QCOMPARE(result.status, ok ? EngineStatus::Ok : EngineStatus::Failed);
    QCOMPARE(ok ? result.notes.join(u"; ") : result.detail, said);
    QVERIFY(!everythingWritten(*m_dir).contains(kToken));
}

void TestYandex::aSitemapAddressIsAddedToTheHost()
{
    const QByteArray sitemap = "https://www.pekarna.example/p/0\nhttps://www.pekarna.example/p/1\n";
    m_source.site.pagesSource = m_server->url("/pages.txt").toStdString();
    m_server->replies = {{.head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n", .bodyChunks = {sitemap}},
                         kUser,
                         quota(10, 10),
                         jsonAnswer("201 Created", R"({"sitemap_id":"c7-fe:80-c0"})"),
                         queued(9),
                         yandexError("400 Bad Request", "INVALID_URL", "Url is not in host")};
    const RunRecord run = runOnce(m_dir->path(), m_source);

    QCOMPARE(run.results.constFirst().status, EngineStatus::Ok);
    QCOMPARE(run.results.constFirst().notes, QStringList(QStringLiteral("sitemap added")));
    const QByteArray added = m_server->requests.at(3);
    QCOMPARE(requestLine(added), "POST " + kHostPath + "user-added-sitemaps HTTP/1.0");
    const QByteArray expected = R"({"url":")" + QByteArray(m_source.site.pagesSource.c_str()) + R"("})";
    QCOMPARE(bodyOf(added), expected);
    QCOMPARE(run.leftOut,
             QStringList(QStringLiteral("https://www.pekarna.example/p/1 Yandex: INVALID_URL, Url is not in host")));
}

// Every page is to go, and the quota holds one: the page changed since Yandex took it goes.
void TestYandex::changedPagesGoBeforeUnchangedOnes()
{
    const auto writeSitemap = [this](const QByteArray &lastChanged) {
        QByteArray xml = R"(<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">)";
        for (const QByteArray &day : {QByteArray("2026-12-01"), QByteArray("2026-12-01"), lastChanged})
            xml += "<url><loc>https://www.pekarna.example/p/" + QByteArray::number(xml.count("<url>"))
                + "</loc><lastmod>" + day + "</lastmod></url>";
        m_dir->write(QStringLiteral("sitemap.xml"), xml + "</urlset>");
    };
    writeSitemap("2026-12-01");
    m_source.site.pagesSource = m_dir->filePath(QStringLiteral("sitemap.xml")).toStdString();
    m_source.site.changedPagesOnly = false;
    m_server->replies = {kUser, quota(3, 3), queued(2), queued(1), queued(0)};
    QCOMPARE(runOnce(m_dir->path(), m_source).results.constFirst().status, EngineStatus::Ok);

    writeSitemap("2026-12-10");
    m_server->requests.clear();
    m_server->replies = {kUser, quota(3, 1), queued(0)};
    const RunRecord run = runOnce(m_dir->path(), m_source);
    QCOMPARE(run.results.constFirst().notes,
             QStringList(QStringLiteral("sent 1, 2 waiting for tomorrow's quota (quota 3 a day)")));
    QCOMPARE(bodyOf(m_server->requests.at(2)), recrawlBody(2));
}

QTEST_GUILESS_MAIN(TestYandex)
#include "tst_yandex.moc"
