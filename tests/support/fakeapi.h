#pragma once

#include "platform/secretstore.h"
#include "programdir.h"
#include "runfixture.h"
#include "scriptedserver.h"

#include <QDirIterator>
#include <QTemporaryDir>

// Helpers for the fakes of the webmaster APIs on loopback: their answers, and the parts of the
// requests that reached them.

inline ScriptedServer::Reply jsonAnswer(const QByteArray &status, const QByteArray &body)
{
    return {.head = "HTTP/1.0 " + status + "\r\nContent-Type: application/json\r\n\r\n", .bodyChunks = {body}};
}

inline QByteArray requestLine(const QByteArray &request)
{
    return request.left(request.indexOf("\r\n"));
}

inline QByteArray headerValue(const QByteArray &request, const QByteArray &name)
{
    for (const QByteArray &line : request.left(request.indexOf("\r\n\r\n")).split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ":"))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

inline QByteArray bodyOf(const QByteArray &request)
{
    return request.mid(request.indexOf("\r\n\r\n") + 4);
}

// The bytes of every file in the program directory: what a run wrote included.
inline QByteArray everythingWritten(const ProgramDir &dir)
{
    QByteArray all;
    QDirIterator files(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        all += dir.read(QDir(dir.path()).relativeFilePath(files.next()));
    return all;
}

// What a row says: the failure's text, or the notes of an OK.
inline QString rowWords(const EngineResult &result)
{
    return result.status == EngineStatus::Ok ? texts(result.notes, Wording::English).join(u"; ")
                                             : result.detail.text(Wording::English);
}

// One engine of a webmaster API whose fake listens on loopback, its credential in a secrets file
// of its own, and a site on www.pekarna.example whose pages (three at first) are a text list.
class FakeApiSite
{
public:
    ScriptedServer server;
    ProgramDir dir;
    ScriptedSource source;

    FakeApiSite(const QByteArray &caption, const QByteArray &protocol, const QByteArray &apiPath,
                const std::string &secretName, const QByteArray &secret)
    {
        qputenv("ZENTAPORIX_SECRETS_FILE", m_secrets.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
        std::string problem;
        if (!SecretStore::forUser().write(secretName, secret.toStdString(), problem))
            qFatal("cannot keep the secret: %s", problem.c_str());
        const QByteArray section = caption.contains(" (") ? caption.left(caption.indexOf(" (")) : caption;
        dir.write(QStringLiteral("Zentaporix.ini"),
                  "[ListOfSites]\r\nNumberOfSites=1\r\n1=" + caption + "\r\n[" + section
                      + "]\r\nAction=" + server.url(apiPath) + "\r\nProtocol=" + protocol + "\r\n");
        source.engines = {QString::fromUtf8(caption)};
        source.site.url = "https://www.pekarna.example/";
        source.site.pagesSource = dir.filePath(QStringLiteral("pages.txt")).toStdString();
        writePages(3);
    }
    ~FakeApiSite() { qunsetenv("ZENTAPORIX_SECRETS_FILE"); }
    FakeApiSite(const FakeApiSite &) = delete;
    FakeApiSite &operator=(const FakeApiSite &) = delete;

    // The row of a run whose engine answers with these replies.
    EngineResult runWith(const QList<ScriptedServer::Reply> &replies)
    {
        server.replies = replies;
        return runOnce(dir.path(), source).results.constFirst();
    }

    // https://www.pekarna.example/p/0 and on.
    void writePages(int count) const
    {
        QByteArray pages;
        for (int i = 0; i < count; ++i)
            pages += "https://www.pekarna.example/p/" + QByteArray::number(i) + "\n";
        dir.write(QStringLiteral("pages.txt"), pages);
    }

private:
    QTemporaryDir m_secrets;
};

// The site of an engine that takes pages from the site's owner ("Bing", "Yandex" or "Baidu"),
// with its site on the engine chosen.
inline void emplaceOwnerEngine(std::optional<FakeApiSite> &site, const QByteArray &engine)
{
    if (engine == "Bing") {
        site.emplace("Bing Webmaster API (URL submission)", "BingWebmaster", "/bing/", "bing-api-key",
                     "0f3bd1c9a6e24e5c");
        site->source.site.bingSite = "https://www.pekarna.example/";
    } else if (engine == "Yandex") {
        site.emplace("Yandex Webmaster API (recrawl)", "YandexWebmaster", "/v4/", "yandex-token", "y0_AgAAAAB0ZXN0");
        site->source.site.yandexHost = "https:www.pekarna.example:443";
    } else {
        site.emplace("Baidu (push)", "Baidu", "/urls", "baidu-token", "eTk7ychrWZP1pDQD");
        site->source.site.baiduSite = "www.pekarna.example";
    }
}

// What a fake of every engine's API answers when all goes well, by the request's address, and a
// site that serves its sitemap and the IndexNow key abcdefgh12.
inline ScriptedServer::Reply everyApiAnswers(const QByteArray &request, const QByteArray &sitemap,
                                             const QByteArray &accessToken)
{
    const QByteArray line = requestLine(request);
    const auto answer = [](const QByteArray &status, const QByteArray &body) {
        return ScriptedServer::Reply{.head = "HTTP/1.0 " + status
                                         + "\r\nContent-Type: application/json\r\nContent-Length: "
                                         + QByteArray::number(body.size()) + "\r\n\r\n",
                                     .bodyChunks = {body}};
    };
    if (line.contains("/sitemap.xml"))
        return {.head = "HTTP/1.0 200 OK\r\nContent-Type: application/xml\r\n\r\n", .bodyChunks = {sitemap}};
    if (line.contains("/abcdefgh12.txt"))
        return {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}};
    if (line.contains("/indexnow"))
        return answer("200 OK", "{}");
    if (line.contains("/token"))
        return answer("200 OK", R"({"access_token":")" + accessToken + R"(","expires_in":3599,"token_type":"Bearer"})");
    if (line.startsWith("PUT") && line.contains("/webmasters/"))
        return answer("200 OK", "{}");
    if (line.contains("/webmasters/v3/sites/"))
        return answer("200 OK",
                      R"({"path":"x","lastDownloaded":"2026-12-15T08:12:00.000Z","errors":"0",)"
                      R"("warnings":"0","contents":[{"type":"web","submitted":"3"}]})");
    if (line.contains("/webmasters/v3/sites"))
        return answer("200 OK", R"({"siteEntry":[{"siteUrl":"sc-domain:pekarna.example"}]})");
    if (line.contains("GetUrlSubmissionQuota"))
        return answer("200 OK", R"({"d":{"DailyQuota":100,"MonthlyQuota":1000}})");
    if (line.contains("GetUserSites"))
        return answer("200 OK", R"({"d":[{"Url":"https://www.pekarna.example/"}]})");
    if (line.contains("/bing/"))
        return answer("200 OK", R"({"d":null})");
    if (line.contains("/v4/user "))
        return answer("200 OK", R"({"user_id":42})");
    if (line.contains("recrawl/quota"))
        return answer("200 OK", R"({"daily_quota":20,"quota_remainder":20})");
    if (line.contains("recrawl/queue"))
        return answer("202 Accepted", R"({"task_id":"1","quota_remainder":19})");
    if (line.contains("user-added-sitemaps"))
        return answer("201 Created", R"({"sitemap_id":"s"})");
    if (line.contains("/urls") && bodyOf(request).isEmpty())
        return answer("400 Bad Request", R"({"error":400,"message":"empty content"})");
    return answer("200 OK", R"({"remain":97,"success":)" + QByteArray::number(bodyOf(request).count('\n') + 1) + "}");
}
