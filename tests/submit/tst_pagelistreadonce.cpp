/*
 * Runs one submission for five kinds of engine against a single scripted server and counts how
 * often the sitemap is fetched. The test puts the catalogue, the account secrets and the site
 * values in place, starts the run with runOnce, then looks at the results and at the server's list
 * of requests. The server has to exist first, because its address and port go into the sitemap,
 * the key file, the catalogue and the site values.
 */
#include "fakeapi.h"
#include "testkeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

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
    // The lambda keeps a reference to the sitemap, so the sitemap must stay alive until the run is
    // over.
    server.answer = [&sitemap](const QByteArray &request) { return everyApiAnswers(request, sitemap, "ya29.once"); };
    FakeApiSite engines("IndexNow", "IndexNow", "/indexnow", "bing-api-key", "0f603e82a4af7873");
    std::string problem;
    // These two tokens go through the user's secret store, not the catalogue. A failed write stops
    // the test here, where its cause is plain, and not later as a failed engine.
    QVERIFY(SecretStore::forUser().write("yandex-token", "y0_AgAAAAB0ZXN0", problem));
    QVERIFY(SecretStore::forUser().write("baidu-token", "eTs4pimgAOV8rIPJ", problem));
    const KeyPair keys = makeKeyPair();
    // The token address in the key file is the scripted server too, so the Google engine's token
    // request is answered there.
    const QJsonObject key{{QStringLiteral("type"), QStringLiteral("service_account")},
                          {QStringLiteral("client_email"), QStringLiteral("submitter@zentaporix-test.example")},
                          {QStringLiteral("private_key"), QString::fromLatin1(keys.privatePem)},
                          {QStringLiteral("token_uri"), QString::fromLatin1(server.url("/token"))}};
    engines.dir.write(QStringLiteral("key.json"), QJsonDocument(key).toJson());
    QFile::setPermissions(engines.dir.filePath(QStringLiteral("key.json")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Every Action points to the same server under a path of its own. One list of requests
    // therefore records what all five engines asked for.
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
    // The host value carries the server's port, which is known only once the server is there.
    values.yandexHost = "http:127.0.0.1:" + std::to_string(server.port());
    values.baiduSite = "127.0.0.1";
    values.changedPagesOnly = true;
    engines.source.engines = {QStringLiteral("IndexNow"), QStringLiteral("Google"), QStringLiteral("Bing"),
                              QStringLiteral("Yandex"), QStringLiteral("Baidu")};

    const RunRecord run = runOnce(engines.dir.path(), engines.source);
    QCOMPARE(run.results.size(), 5);
    // Success is checked before the count: an engine that failed before it needed the pages would
    // also leave the count at one.
    for (const EngineResult &result : run.results)
        QVERIFY2(result.status == EngineStatus::Ok,
                 qPrintable(result.engineSection + u' ' + result.detail.text(Wording::English)));
    // Requests are counted by their start, so a second reading by any engine, Google's included,
    // would make this 2.
    const auto sitemapReads =
        std::count_if(server.requests.begin(), server.requests.end(),
                      [](const QByteArray &request) { return request.startsWith("GET /sitemap.xml"); });
    QCOMPARE(sitemapReads, 1);
}

QTEST_GUILESS_MAIN(TestPageListReadOnce)
#include "tst_pagelistreadonce.moc"
