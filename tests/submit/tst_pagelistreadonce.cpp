#include "fakeapi.h"
#include "testkeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

ScriptedServer::Reply answer(const QByteArray &status, const QByteArray &body)
{
    return jsonAnswer(status, body);
}

// The answers of the five kinds of engine, and of the site that serves its sitemap and key.
ScriptedServer::Reply everyEngine(const QByteArray &request, const QByteArray &sitemap)
{
    const QByteArray line = requestLine(request);
    if (line.contains("/sitemap.xml"))
        return {.head = "HTTP/1.0 200 OK\r\nContent-Type: application/xml\r\n\r\n", .bodyChunks = {sitemap}};
    if (line.contains("/abcdefgh12.txt"))
        return {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}};
    if (line.contains("/indexnow"))
        return answer("200 OK", "{}");
    if (line.contains("/token"))
        return answer("200 OK", R"({"access_token":"ya29.once","expires_in":3599})");
    if (line.startsWith("PUT"))
        return answer("200 OK", "{}");
    if (line.contains("/webmasters/"))
        return answer("200 OK", R"({"path":"x","errors":"0","warnings":"0","contents":[{"submitted":"2"}]})");
    if (line.contains("GetUrlSubmissionQuota"))
        return answer("200 OK", R"({"d":{"DailyQuota":10,"MonthlyQuota":100}})");
    if (line.contains("/bing/"))
        return answer("200 OK", R"({"d":null})");
    if (line.contains("/v4/user "))
        return answer("200 OK", R"({"user_id":42})");
    if (line.contains("recrawl/quota"))
        return answer("200 OK", R"({"daily_quota":10,"quota_remainder":10})");
    if (line.contains("recrawl/queue"))
        return answer("202 Accepted", R"({"task_id":"t","quota_remainder":9})");
    if (line.contains("user-added-sitemaps"))
        return answer("201 Created", R"({"sitemap_id":"s"})");
    return answer("200 OK", R"({"remain":97,"success":)" + QByteArray::number(bodyOf(request).count('\n') + 1) + "}");
}

} // namespace

// A run of every kind of engine reads the site's page list once: each engine gets its pages
// from the one reading, Google its sitemap too.
class TestPageListReadOnce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiveKindsOfEngineFetchTheSitemapOnce();
};

void TestPageListReadOnce::fiveKindsOfEngineFetchTheSitemapOnce()
{
    ScriptedServer server;
    const QByteArray site = server.url("/");
    const QByteArray sitemap =
        R"(<?xml version="1.0"?><urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9"><url><loc>)" + site
        + "a</loc><lastmod>2026-12-01</lastmod></url><url><loc>" + site
        + "b</loc><lastmod>2026-12-01</lastmod></url></urlset>";
    server.answer = [&sitemap](const QByteArray &request) { return everyEngine(request, sitemap); };
    FakeApiSite engines("IndexNow", "IndexNow", "/indexnow", "bing-api-key", "0f3bd1c9a6e24e5c");
    std::string problem;
    QVERIFY(SecretStore::forUser().write("yandex-token", "y0_AgAAAAB0ZXN0", problem));
    QVERIFY(SecretStore::forUser().write("baidu-token", "eTk7ychrWZP1pDQD", problem));
    const KeyPair keys = makeKeyPair();
    const QJsonObject key{{QStringLiteral("type"), QStringLiteral("service_account")},
                          {QStringLiteral("client_email"), QStringLiteral("submitter@zentaporix-test.example")},
                          {QStringLiteral("private_key"), QString::fromLatin1(keys.privatePem)},
                          {QStringLiteral("token_uri"), QString::fromLatin1(server.url("/token"))}};
    engines.dir.write(QStringLiteral("key.json"), QJsonDocument(key).toJson());
    QFile::setPermissions(engines.dir.filePath(QStringLiteral("key.json")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    engines.dir.write(QStringLiteral("Zentaporix.ini"),
                      "[ListOfSites]\r\nNumberOfSites=5\r\n1=IndexNow\r\n2=Google\r\n3=Bing\r\n4=Yandex\r\n5=Baidu\r\n"
                      "[IndexNow]\r\nAction="
                          + server.url("/indexnow")
                          + "\r\nMethod=GET\r\nProtocol=IndexNow\r\n"
                            "[Google]\r\nAction="
                          + server.url("/webmasters/v3/")
                          + "\r\nProtocol=GoogleSearchConsole\r\n"
                            "[Bing]\r\nAction="
                          + server.url("/bing/")
                          + "\r\nProtocol=BingWebmaster\r\n"
                            "[Yandex]\r\nAction="
                          + server.url("/v4/")
                          + "\r\nProtocol=YandexWebmaster\r\n"
                            "[Baidu]\r\nAction="
                          + server.url("/urls") + "\r\nProtocol=Baidu\r\n");
    SiteValues &values = engines.source.site;
    values.url = site.toStdString();
    values.pagesSource = server.url("/sitemap.xml").toStdString();
    values.indexNowKey = "abcdefgh12";
    values.googleProperty = "sc-domain:127.0.0.1";
    values.googleKeyFile = engines.dir.filePath(QStringLiteral("key.json")).toStdString();
    values.bingSite = values.url;
    values.yandexHost = "http:127.0.0.1:" + std::to_string(server.port());
    values.baiduSite = "127.0.0.1";
    values.changedPagesOnly = true;
    engines.source.engines = {QStringLiteral("IndexNow"), QStringLiteral("Google"), QStringLiteral("Bing"),
                              QStringLiteral("Yandex"), QStringLiteral("Baidu")};

    const RunRecord run = runOnce(engines.dir.path(), engines.source);
    QCOMPARE(run.results.size(), 5);
    for (const EngineResult &result : run.results)
        QVERIFY2(result.status == EngineStatus::Ok, qPrintable(result.engineSection + u' ' + result.detail));
    const auto sitemapReads =
        std::count_if(server.requests.begin(), server.requests.end(),
                      [](const QByteArray &request) { return request.startsWith("GET /sitemap.xml"); });
    QCOMPARE(sitemapReads, 1);
}

QTEST_GUILESS_MAIN(TestPageListReadOnce)
#include "tst_pagelistreadonce.moc"
