#include "realservers.h"
#include "scriptedserver.h"
#include "submit/pagechecker.h"
#include "submit/parallelchecks.h"
#include "testclient.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace {

ScriptedServer::Reply page(const QByteArray &head, const QByteArray &body = {})
{
    return {.head = "HTTP/1.0 " + head + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n",
            .bodyChunks = {body}};
}

// A small site: its robots.txt asks for two seconds between requests; each page answers as its
// path says, the page /etag with a validator it honours.
ScriptedServer::Reply site(const QByteArray &request)
{
    // The path without its query: the pages of a case may differ by their query alone.
    const QByteArray target = request.left(request.indexOf("\r\n")).split(' ').value(1);
    const QByteArray line = " " + target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')) + " ";
    if (line.contains(" /robots.txt "))
        return page("200 OK", "User-agent: *\nCrawl-delay: 2\nDisallow: /private\n");
    if (line.contains(" /etag ")) {
        if (request.contains("\r\nIf-None-Match: \"v1\"\r\n"))
            return page("304 Not Modified\r\nETag: \"v1\"");
        return page("200 OK\r\nETag: \"v1\"\r\nLast-Modified: Fri, 01 Jan 2027 10:00:00 GMT",
                    "<html><head><meta name=\"robots\" content=\"noindex\"></head></html>");
    }
    if (line.contains(" /moved "))
        return page("301 Moved Permanently\r\nLocation: /new");
    if (line.contains(" /gone "))
        return page("410 Gone");
    if (line.contains(" /drip ")) {
        return {.head = "HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n",
                .bodyChunks = QList<QByteArray>(50, QByteArray(10, 'x')),
                .chunkDelayMs = 100};
    }
    if (line.contains(" /huge ")) {
        ScriptedServer::Reply huge{.head = "HTTP/1.0 200 OK\r\nContent-Length: 2147483648\r\n\r\n",
                                   .bodyChunks = {"<html>"}};
        huge.endless = true;
        return huge;
    }
    if (line.contains(" /endless ")) {
        ScriptedServer::Reply endless{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"<html>"}};
        endless.endless = true;
        return endless;
    }
    return page("200 OK", "<html><body>Bread</body></html>");
}

} // namespace

// Pages checked as they are now on a site on loopback: what each says, the conditional request
// on what the last check kept, the robots.txt read once with its Crawl-delay kept, and the limits.
class TestPageChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void eachPageSaysWhatItIs();
    void anUnchangedPageIsAskedOnlyWhetherItChanged();
    void theCrawlDelayIsKeptAndTheLimitsHold();
    void nginxAnswersWhetherAPageChanged();
    void hostilePagesEndWithinTheirLimits();
    void manyPagesAreCheckedFourAtOnce();

private:
    std::optional<ScriptedServer> m_server;
    TestClient m_client;
    NetworkSettings m_network = testNetwork();
    std::int64_t m_now = 1'800'000'000'000;
    std::vector<std::int64_t> m_waits;
    std::optional<PageChecker> m_checker;
};

void TestPageChecker::init()
{
    m_server.emplace();
    m_server->answer = site;
    m_waits.clear();
    m_checker.emplace(
        m_client, m_network, PageChecker::Limits{},
        [this](std::int64_t ms) {
        m_waits.push_back(ms);
        m_now += ms;
        return true;
        },
        [this] { return m_now; });
}

void TestPageChecker::eachPageSaysWhatItIs()
{
    const auto reason = [this](const char *path) {
        const PageCheck check = m_checker->check(m_server->url(path).toStdString(), nullptr);
        return QByteArray::fromStdString(check.facts ? reasonNotToSend(*check.facts, "bingbot").value_or("") : "?");
    };
    QCOMPARE(reason("/bread"), QByteArray());
    QCOMPARE(reason("/gone"), QByteArray("answers 410"));
    QCOMPARE(reason("/moved"), "redirects to " + m_server->url("/new"));
    QCOMPARE(reason("/etag"), QByteArray("noindex"));
    // The redirection was not followed, and robots.txt was asked once.
    QCOMPARE(std::count_if(m_server->requests.begin(), m_server->requests.end(),
                           [](const QByteArray &request) { return request.startsWith("GET /robots.txt "); }),
             1);
    QVERIFY(std::none_of(m_server->requests.begin(), m_server->requests.end(),
                         [](const QByteArray &request) { return request.startsWith("GET /new "); }));
    QVERIFY(!m_checker->robotsOf(m_server->url("/").toStdString()).allows("Bingbot", "/private/a"));
}

void TestPageChecker::anUnchangedPageIsAskedOnlyWhetherItChanged()
{
    const std::string address = m_server->url("/etag").toStdString();
    const PageCheck first = m_checker->check(address, nullptr);
    QCOMPARE(first.etag, std::string("\"v1\""));
    QCOMPARE(first.lastModified, std::string("Fri, 01 Jan 2027 10:00:00 GMT"));
    const KeptCheck kept{first.etag, first.lastModified, *first.facts};
    const PageCheck second = m_checker->check(address, &kept);
    QVERIFY(second.unchanged);
    QCOMPARE(second.facts->fingerprint, first.facts->fingerprint);
    QCOMPARE(reasonNotToSend(*second.facts, "bingbot"), std::optional<std::string>("noindex"));
    const QByteArray asked = m_server->requests.constLast();
    QVERIFY(asked.contains("\r\nIf-None-Match: \"v1\"\r\n"));
    QVERIFY(asked.contains("\r\nIf-Modified-Since: Fri, 01 Jan 2027 10:00:00 GMT\r\n"));
}

// Two seconds between requests as robots.txt asks; an endless page read only to its limit; and
// once the run's time is over, no page is asked and each says why.
void TestPageChecker::theCrawlDelayIsKeptAndTheLimitsHold()
{
    m_checker.emplace(
        m_client, m_network, PageChecker::Limits{.pageBytes = 4096, .runTime = std::chrono::seconds(10)},
        [this](std::int64_t ms) {
        m_waits.push_back(ms);
        m_now += ms;
        return true;
        },
        [this] { return m_now; });
    m_checker->check(m_server->url("/bread").toStdString(), nullptr);
    const PageCheck endless = m_checker->check(m_server->url("/endless").toStdString(), nullptr);
    QVERIFY(endless.facts);
    QCOMPARE(m_waits, (std::vector<std::int64_t>{2000, 2000}));
    m_now += 20'000;
    const std::size_t asked = m_server->requests.size();
    const PageCheck late = m_checker->check(m_server->url("/bread").toStdString(), nullptr);
    QVERIFY(!late.facts);
    QCOMPARE(late.problem, std::string("the time for the checks of this run is over"));
    QCOMPARE(m_server->requests.size(), asked);
}

// A real server's validators: nginx tells the page's ETag and Last-Modified, answers the next
// check 304 while the file stays as it was, and the whole page again once it changed.
void TestPageChecker::nginxAnswersWhetherAPageChanged()
{
    NginxServer nginx;
    QVERIFY2(nginx.started(), qPrintable(nginx.failure()));
    const auto writePage = [&nginx](const QByteArray &body) {
        QFile file(nginx.filesDir() + QStringLiteral("/bread.html"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
    };
    writePage("<html><body>Rye bread</body></html>");
    const std::string address = "http://127.0.0.1:" + std::to_string(nginx.httpPort()) + "/files/bread.html";
    const PageCheck first = m_checker->check(address, nullptr);
    QVERIFY2(first.facts, first.problem.c_str());
    QCOMPARE(first.facts->status, 200);
    QVERIFY(!first.etag.empty());
    QVERIFY(!first.lastModified.empty());
    const KeptCheck kept{first.etag, first.lastModified, *first.facts};
    const PageCheck again = m_checker->check(address, &kept);
    QVERIFY2(again.unchanged, again.problem.c_str());
    QCOMPARE(again.facts->fingerprint, first.facts->fingerprint);

    // A page written anew a second later has a new validator and another fingerprint.
    QTest::qSleep(1100);
    writePage("<html><body>Rye bread with caraway</body></html>");
    const PageCheck changed = m_checker->check(address, &kept);
    QVERIFY(!changed.unchanged);
    QCOMPARE(changed.facts->status, 200);
    QVERIFY(changed.facts->fingerprint != first.facts->fingerprint);
}

// A page that drips ends at the time of a page, one of 2 GB and one without end at the bytes of
// a page; a robots.txt without end is read to the protocol's limit. Each says why, or is read.
void TestPageChecker::hostilePagesEndWithinTheirLimits()
{
    m_checker.emplace(
        m_client, m_network, PageChecker::Limits{.pageBytes = 64 * 1024, .pageTime = std::chrono::seconds(1)},
        [](std::int64_t) { return true; }, [] { return QDateTime::currentMSecsSinceEpoch(); });
    QElapsedTimer timer;
    timer.start();
    const PageCheck drip = m_checker->check(m_server->url("/drip").toStdString(), nullptr);
    QVERIFY(!drip.facts);
    QCOMPARE(drip.problem, std::string("The site did not answer in full within 1 second"));
    QVERIFY(timer.elapsed() < 4000);
    for (const char *path : {"/huge", "/endless"}) {
        const PageCheck read = m_checker->check(m_server->url(path).toStdString(), nullptr);
        QVERIFY2(read.facts, path);
        QCOMPARE(read.facts->status, 200);
    }

    ScriptedServer endlessRobots;
    endlessRobots.answer = [](const QByteArray &) {
        ScriptedServer::Reply robots{.head = "HTTP/1.0 200 OK\r\n\r\n",
                                     .bodyChunks = {"User-agent: *\nDisallow: /\n#"}};
        robots.endless = true;
        return robots;
    };
    QVERIFY(!m_checker->robotsOf(endlessRobots.url("/").toStdString()).allows("Bingbot", "/a"));
}

// Forty pages on four connections at once: each page's check in its place, each page asked
// once; and checks that a stop ended before they began say so.
void TestPageChecker::manyPagesAreCheckedFourAtOnce()
{
    std::vector<std::pair<std::string, const KeptCheck *>> pages;
    for (int page = 0; page < 40; ++page)
        pages.emplace_back(m_server->url(page % 2 ? "/gone" : "/bread").toStdString() + "?n=" + std::to_string(page),
                           nullptr);
    std::atomic<bool> stop{false};
    std::size_t told = 0;
    const std::vector<PageCheck> checks =
        checkInParallel(pages, m_network, PageChecker::Limits{}, 4, stop, [&told](std::size_t done) { told = done; });
    QCOMPARE(checks.size(), pages.size());
    for (std::size_t page = 0; page < checks.size(); ++page) {
        QVERIFY2(checks[page].facts, checks[page].problem.c_str());
        QCOMPARE(checks[page].facts->status, page % 2 ? 410 : 200);
    }
    const auto pagesAsked = std::count_if(m_server->requests.begin(), m_server->requests.end(),
                                          [](const QByteArray &request) { return request.contains("?n="); });
    QCOMPARE(pagesAsked, 40);

    stop = true;
    for (const PageCheck &check : checkInParallel(pages, m_network, PageChecker::Limits{}, 4, stop, [](std::size_t) {}))
        QCOMPARE(check.problem, std::string("the run was ended"));
}

QTEST_GUILESS_MAIN(TestPageChecker)
#include "tst_pagechecker.moc"
