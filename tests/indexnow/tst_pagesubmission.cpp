/*
 * Runs whole submissions against a scripted loopback server, then checks the requests sent, the
 * results reported and the files left on disk. Before each test, init builds a new program
 * directory and server and resets the source, with the IndexNow engine Now first and the plain
 * form engine Form second. A typical test writes its page list, queues replies in the order the
 * requests will come (key file, remote page list, batches, form), calls run and reads the requests
 * by index. Runs within one test share the record under Submitted, so each builds on the one
 * before.
 */
#include "engines/protocols.h"
#include "platform/productinfo.h"
#include "programdir.h"
#include "recordtext.h"
#include "runfixture.h"
#include "scriptedserver.h"
#include "submit/submissionrun.h"
#include "testclient.h"

#include <QDateTime>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Ten characters, inside the 8 to 128 that a key may have. The same text is the key file's name
// and its expected content.
const QByteArray kKey = "abcdefgh12";

// The request must hold the blank line that ends its headers. Without one, indexOf gives -1 and
// the result would start at byte 3 of the request line.
QByteArray bodyOf(const QByteArray &request)
{
    return request.mid(request.indexOf("\r\n\r\n") + 4);
}

// A body that is not a JSON object, such as the empty one of a GET, gives an empty array rather
// than an error, so a wrong request shows up as a wrong size or list.
QJsonArray urlListOf(const QByteArray &request)
{
    return QJsonDocument::fromJson(bodyOf(request)).object().value(QStringLiteral("urlList")).toArray();
}

// The head is the status line plus any header lines joined by \r\n, without a line end of its own,
// since the blank line is added here. So "HTTP/1.0 429 Too Many Requests\r\nRetry-After: 1" is a
// valid head.
ScriptedServer::Reply answer(const QByteArray &head, const QByteArray &body = {})
{
    return {.head = head + "\r\n\r\n", .bodyChunks = {body}};
}

// A sitemap of the server's paths, each "path" or "path|lastmod".
QByteArray sitemapOf(const ScriptedServer &server, const QByteArrayList &pages)
{
    // With no pages the result is still a well-formed sitemap that holds no address, which is what
    // the test of an empty list needs.
    QByteArray xml = "<?xml version=\"1.0\"?>\n<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    for (const QByteArray &page : pages) {
        // split gives at least one field even without a '|', so fields[0] exists for each page:
        // "/c" gives one field and no <lastmod>, "/a|2026-12-01" gives two.
        const QByteArrayList fields = page.split('|');
        xml += "<url><loc>" + server.url(fields[0]) + "</loc>";
        if (fields.size() > 1)
            xml += "<lastmod>" + fields[1] + "</lastmod>";
        xml += "</url>\n";
    }
    return xml + "</urlset>\n";
}

// Turns the posted addresses back into paths, in the order they were sent, so tests can compare
// them without knowing the port. The server's prefix is cut by its length and not compared, so
// this suits requests whose addresses all lie on the server.
QByteArrayList urlPathsOf(const QByteArray &request, const ScriptedServer &server)
{
    QByteArrayList paths;
    for (const QJsonValue &url : urlListOf(request))
        paths << url.toString().toUtf8().mid(server.url("").size());
    return paths;
}

// The plain text form of a page list: one full address per line, each line ended.
QByteArray pageList(const ScriptedServer &server, const QByteArrayList &paths)
{
    QByteArray list;
    for (const QByteArray &path : paths)
        list += server.url(path) + "\n";
    return list;
}

} // namespace

// A run that submits a site's pages to an IndexNow engine, against a loopback server that
// serves the key file and the page list and takes the batches.
class TestPageSubmission : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void batchesOfTheSitesPages();
    void failedKeyCheckSendsNoPage();
    void unreadablePagesFailTheIndexNowEngines();
    void refusedBatchIsRetriedAlone();
    void dryRunSendsNoSubmission();
    void changedPagesOnly();
    void failedBatchesAreSentAgain();
    void siteAddressAloneIsSentOnce();
    void damagedRecordLineIsLeftOut();
    void answerWithoutStatusLineTakesNothing();
    void endlessAnswerIsKeptInPart();
    void lastmodBeyondYear9999();
    void fullRunSendsTheListAlone();
    void emptyPageListFailsTheIndexNowEngines();
    void massRemovalIsHeldBack();
    void unreadableSitemapLeavesTheOthers();
    void serverErrorsAreRetriedOnce_data();
    void serverErrorsAreRetriedOnce();
    void keyLocationGoesWithTheForm();
    void keyOfAnotherFormSendsNothing();
    void stoppedRunKeepsWhatWasTaken();
    void eachEngineGetsWhatItsCrawlerMay();
    void aLastmodInTheFutureIsNamed();

private:
    // Each call works in the same directory, so a second run in a test finds the record and the
    // reports the first one left. The server's replies and requests carry over too: a test that
    // reads requests by index after a later run clears them first.
    RunRecord run(bool dryRun = false);

    // The directory and the server are replaced for each test. The source is one object for the
    // whole class, so a field a test changes stays changed unless init sets it again.
    std::unique_ptr<ProgramDir> m_dir;
    std::unique_ptr<ScriptedServer> m_server;
    ScriptedSource m_source;
};

// Qt Test calls this before each test function and before each row of a data-driven one, so a row
// starts with no record, no reports and no requests counted.
void TestPageSubmission::init()
{
    // The server must exist before the settings are written, because both engines' addresses carry
    // its port.
    m_dir = std::make_unique<ProgramDir>();
    m_server = std::make_unique<ScriptedServer>();
    // Now speaks the IndexNow protocol; Form names no protocol and gets the site's address in a
    // GET. Method=GET does not stop Now from posting its batches: it shows when there is no page
    // list and the one address goes as a query.
    m_dir->write(QStringLiteral("Zentaporix.ini"),
                 "[ListOfSites]\r\nNumberOfSites=2\r\n1=Now\r\n2=Form\r\n[Now]\r\nAction=" + m_server->url("/indexnow")
                     + "\r\nMethod=GET\r\nProtocol=IndexNow\r\nNumOfInputs=1\r\nInput1=url\r\nValue1=%URL%\r\n"
                       "[Form]\r\nAction="
                     + m_server->url("/add") + "\r\nMethod=GET\r\nNumOfInputs=1\r\nInput1=url\r\nValue1=%URL%\r\n");
    // The order here is the order of the results and of the requests: results[0] is Now,
    // results[1] is Form, and Form's request comes after those of Now.
    m_source.engines = {QStringLiteral("Now"), QStringLiteral("Form")};
    // Taking the site from a new ScriptedSource undoes what the previous test set, such as
    // changedPagesOnly or a key location. The fields below are then fitted to this test's server.
    m_source.site = ScriptedSource().site;
    m_source.site.url = m_server->url("/").toStdString();
    m_source.site.indexNowKey = kKey.toStdString();
    // The file is not written here. A test writes it, points to another source or clears the field
    // to have no page list.
    m_source.site.pagesSource = m_dir->filePath(QStringLiteral("pages.txt")).toStdString();
}

RunRecord TestPageSubmission::run(bool dryRun)
{
    return runOnce(m_dir->path(), m_source, dryRun);
}

// One address over the batch size of 10,000, to show where the list is cut, what is dropped from
// it and how the answers of two batches become one result.
void TestPageSubmission::batchesOfTheSitesPages()
{
    // The "#" line is a remark and is not counted. The site's address and 10,000 pages make 10,001
    // addresses.
    QByteArray list = "# every page\n" + m_server->url("/") + "\n";
    for (int i = 0; i < 10000; ++i)
        list += m_server->url("/page/" + QByteArray::number(i)) + "\n";
    // /page/7 is listed a second time and must not be sent twice. The address on another host is
    // listed twice too, but is to be reported once.
    list += "https://elsewhere.example/x\n" + m_server->url("/page/7") + "\nhttps://elsewhere.example/x\n";
    m_dir->write(QStringLiteral("pages.txt"), list);
    // The key still pending at the first batch is what the row says, though the second was taken.
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey + "\n"), answer("HTTP/1.0 202 Accepted", "first"),
                         answer("HTTP/1.0 200 OK", "second"), answer("HTTP/1.0 200 OK")};

    const RunRecord record = run();
    // The key's host is named with its port in the reasons given to the user, while the "host"
    // field of the posted JSON, checked below, has no port.
    const QString keyHost = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
    QCOMPARE(record.leftOut,
             QStringList{QStringLiteral("https://elsewhere.example/x not on the key's host ") + keyHost});
    QCOMPARE(record.results.size(), 2);
    const EngineResult &now = record.results[0];
    QCOMPARE(now.status, EngineStatus::Ok);
    QCOMPARE(now.code, 202);
    QCOMPARE(now.addresses, std::size_t(10001));
    QCOMPARE(now.responseFile, m_dir->filePath(QStringLiteral("Report/Now.html")));
    // The answers of the batches are joined in the order they were sent, with nothing between
    // them.
    QCOMPARE(m_dir->read(QStringLiteral("Report/Now.html")), QByteArray("firstsecond"));
    QCOMPARE(record.results[1].addresses, std::size_t(1));

    const QList<QByteArray> &requests = m_server->requests;
    // The key file, two batches and the form engine, with the key checked once for both batches.
    QCOMPARE(requests.size(), 4);
    QVERIFY(requests[0].startsWith("GET /" + kKey + ".txt HTTP/1.0\r\n"));
    for (const int batch : {1, 2}) {
        QVERIFY(requests[batch].startsWith("POST /indexnow HTTP/1.0\r\n"));
        QVERIFY(requests[batch].contains("\r\nContent-Type: application/json; charset=utf-8\r\n"));
    }
    // The program's own requests name it and the port; the form engine's stay as they always were.
    const QByteArray own =
        "\r\nHost: " + keyHost.toLatin1() + "\r\nUser-Agent: " + QByteArray::fromStdString(programUserAgent()) + "\r\n";
    QVERIFY2(requests[0].contains(own), requests[0].constData());
    QVERIFY(requests[1].contains("\r\nUser-Agent: "));
    QVERIFY(requests[3].endsWith(" HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"));
    // The first batch takes "/" and /page/0 to /page/9998, which makes 10,000, so /page/9999 is
    // alone in the second.
    QCOMPARE(urlListOf(requests[1]).size(), 10000);
    QCOMPARE(urlListOf(requests[1]).first().toString(), QString::fromLatin1(m_server->url("/")));
    const QByteArray host = "127.0.0.1";
    // The whole body is compared as bytes, so the order of the fields and the absence of spaces
    // are part of what is tested. keyLocation is sent here although the key file lies at the root.
    QCOMPARE(bodyOf(requests[2]),
             "{\"host\":\"" + host + "\",\"key\":\"" + kKey + "\",\"keyLocation\":\""
                 + m_server->url("/" + kKey + ".txt") + "\",\"urlList\":[\"" + m_server->url("/page/9999") + "\"]}");
    QVERIFY(requests[3].startsWith("GET /add?url="));

    const QByteArray log = m_dir->read(QStringLiteral("Report/LogFile.html"));
    QVERIFY(log.contains("<tr><td>https://elsewhere.example/x</td>\r\n<td>Left out</td>\r\n"
                         "<td>not on the key's host "
                         + keyHost.toLatin1() + "</td></tr>\r\n"));
    // Counts in the report are written with a thousands separator, unlike the plain number in the
    // result.
    QVERIFY(log.contains("<tr><td>Now</td>\r\n<td>OK (HTTP 202, 10,001 addresses taken)</td>\r\n"));
}

// The second reply falls to the form engine: a missing key file fails the IndexNow engine before
// any batch, yet the engines after it still run.
void TestPageSubmission::failedKeyCheckSendsNoPage()
{
    m_dir->write(QStringLiteral("pages.txt"), m_server->url("/a"));
    m_server->replies = {answer("HTTP/1.0 404 Not Found"), answer("HTTP/1.0 200 OK")};

    const RunRecord record = run();
    QCOMPARE(record.results[0].status, EngineStatus::Failed);
    QCOMPARE(record.results[0].detail.text(Wording::English),
             QStringLiteral("Key file %1 not found (HTTP 404): upload it to the site's root")
                 .arg(QString::fromLatin1(m_server->url("/" + kKey + ".txt"))));
    QCOMPARE(record.results[0].addresses, std::size_t(0));
    QCOMPARE(record.results[1].status, EngineStatus::Ok);
    QCOMPARE(m_server->requests.size(), 2);
    QVERIFY(m_server->requests[1].startsWith("GET /add?url="));
}

void TestPageSubmission::unreadablePagesFailTheIndexNowEngines()
{
    // With a remote page list the list is a request of its own, after the key file and before any
    // batch, so it uses up the second reply.
    m_source.site.pagesSource = m_server->url("/sitemap.xml").toStdString();
    // "<html>" is well-formed XML with a root that is no sitemap, index or feed. The error
    // therefore speaks of the kind of document and not of broken XML.
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK", "<html>moved</html>"),
                         answer("HTTP/1.0 200 OK")};

    const RunRecord record = run();
    QCOMPARE(record.results[0].status, EngineStatus::Failed);
    QCOMPARE(record.results[0].detail.text(Wording::English),
             QStringLiteral("Pages from %1 cannot be read: it is XML but neither a sitemap (<urlset>), a sitemap "
                            "index (<sitemapindex>) nor a feed (RSS or Atom)")
                 .arg(QString::fromLatin1(m_server->url("/sitemap.xml"))));
    // Key file, page list and form: no batch goes out once the list has failed.
    QCOMPARE(m_server->requests.size(), 3);
    QVERIFY(m_server->requests[2].startsWith("GET /add?url="));
}

// A refusal of the second batch must not send the first one again, since the engine has already
// taken it.
void TestPageSubmission::refusedBatchIsRetriedAlone()
{
    QByteArray list;
    // /page/0 to /page/10000 are 10,001 addresses, and the site's own, which the list lacks, is
    // added to make 10,002: one batch of 10,000 and one of 2.
    for (int i = 0; i < 10001; ++i)
        list += m_server->url("/page/" + QByteArray::number(i)) + "\n";
    m_dir->write(QStringLiteral("pages.txt"), list);
    // Retry-After: 1 keeps the wait before the second attempt short.
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK", "first"),
                         answer("HTTP/1.0 429 Too Many Requests\r\nRetry-After: 1", "slow down"),
                         answer("HTTP/1.0 200 OK", "second")};

    const RunRecord record = run();
    QCOMPARE(record.results[0].status, EngineStatus::Ok);
    QCOMPARE(record.results[0].addresses, std::size_t(10002));
    // The text of the refusal, "slow down", is not kept: the file holds the answers of the
    // attempts that were taken.
    QCOMPARE(m_dir->read(QStringLiteral("Report/Now.html")), QByteArray("firstsecond"));
    // Requests 2 and 3 are the two attempts at the second batch, and the retry repeats the same
    // bytes.
    QCOMPARE(bodyOf(m_server->requests[3]), bodyOf(m_server->requests[2]));
}

void TestPageSubmission::dryRunSendsNoSubmission()
{
    m_dir->write(QStringLiteral("pages.txt"), m_server->url("/a") + "\n" + m_server->url("/b"));
    // One reply is enough, because a dry run still asks the site for the key but sends nothing to
    // an engine.
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey)};

    const RunRecord record = run(true);
    QVERIFY(record.results.isEmpty());
    QCOMPARE(record.planned.size(), 2);
    // The 3 counts the site's address, /a and /b. The last line of the list has no line end and
    // still counts.
    QVERIFY(
        record.planned[0].startsWith(QStringLiteral("Now %1 3 ").arg(QString::fromLatin1(m_server->url("/indexnow")))));
    QVERIFY(
        record.planned[1].startsWith(QStringLiteral("Form %1?url=").arg(QString::fromLatin1(m_server->url("/add")))));
    QCOMPARE(m_server->requests.size(), 1);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("Report/LogFile.html"))));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("Report/Now.html"))));
}

// A first run sends every page; a second sends nothing and says so; then a new page, a
// later lastmod and a page gone from the sitemap are each sent once.
void TestPageSubmission::changedPagesOnly()
{
    m_source.site.changedPagesOnly = true;
    m_source.site.pagesSource = m_dir->filePath(QStringLiteral("pages.xml")).toStdString();
    // The first three entries have a date and /c has none, so the runs below also show that a page
    // without a <lastmod> counts as unchanged once it was taken.
    m_dir->write(QStringLiteral("pages.xml"),
                 sitemapOf(*m_server, {"/|2026-12-01", "/a|2026-12-01", "/b|2026-12-01", "/c"}));
    // Clearing the requests makes the indexes start at 0 for each run: 0 is the key file, 1 the
    // batch.
    const auto keyAndPost = [this] {
        m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK", "taken")};
        m_server->requests.clear();
    };

    keyAndPost();
    RunRecord record = run();
    QCOMPARE(record.results[0].status, EngineStatus::Ok);
    QCOMPARE(record.results[0].addresses, std::size_t(4));
    QCOMPARE(urlPathsOf(m_server->requests[1], *m_server), QByteArrayList({"/", "/a", "/b", "/c"}));
    QVERIFY(m_dir->read(QStringLiteral("Report/LogFile.html"))
                .contains("<td>OK (HTTP 200, 4 addresses taken: 4 new)</td>\r\n"));
    QVERIFY(!recordText(m_dir->path(), "127.0.0.1").isEmpty());

    // There is no reply for a batch, since none may be sent. The two requests expected below are
    // the key file and the form engine's.
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey)};
    m_server->requests.clear();
    record = run();
    // This refers into record, so it must not be used after record is assigned again for the third
    // run.
    const EngineResult &unchanged = record.results[0];
    QCOMPARE(unchanged.status, EngineStatus::NothingToSend);
    QCOMPARE(unchanged.detail.text(Wording::English), QStringLiteral("nothing changed"));
    // Nothing was posted to the engine, so there is no HTTP code to report and no response file to
    // name.
    QCOMPARE(unchanged.code, 0);
    QVERIFY(unchanged.responseFile.isEmpty());
    QCOMPARE(unchanged.changes.value_or(PageCounts{}).unchanged, std::size_t(4));
    QCOMPARE(m_server->requests.size(), 2);
    QVERIFY(m_server->requests[1].startsWith("GET /add?url="));
    QVERIFY(m_dir->read(QStringLiteral("Report/LogFile.html"))
                .contains("<tr><td>Now</td>\r\n<td>OK (4 unchanged)</td>\r\n<td>nothing changed</td></tr>\r\n"));
    // The answer of the first run must not stay behind, or it would read as if it belonged to this
    // one.
    QCOMPARE(m_dir->read(QStringLiteral("Report/Now.html")), QByteArray());

    // Against the first list, "/" and /a are the same, /b has a later date, /d is new and /c is
    // gone.
    m_dir->write(QStringLiteral("pages.xml"),
                 sitemapOf(*m_server, {"/|2026-12-01", "/a|2026-12-01", "/b|2026-12-09T08:00:00Z", "/d"}));
    keyAndPost();
    record = run();
    // New and updated pages go first, in the order of the list, and the removed ones follow. That
    // is why /c comes after /d.
    QCOMPARE(urlPathsOf(m_server->requests[1], *m_server), QByteArrayList({"/b", "/d", "/c"}));
    QCOMPARE(QString::fromStdString(changeSummary(record.results[0].changes.value_or(PageCounts{}))),
             QStringLiteral("1 new, 1 updated, 1 removed, 2 unchanged"));
    QVERIFY(m_dir->read(QStringLiteral("Report/LogFile.html"))
                .contains("<td>OK (HTTP 200, 3 addresses taken: 1 new, 1 updated, 1 removed; 2 unchanged)</td>"));

    // The list is the same as in the third run. Sending nothing now shows that the removal of /c
    // was recorded too and is not announced again.
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey)};
    m_server->requests.clear();
    record = run();
    QCOMPARE(record.results[0].detail.text(Wording::English), QStringLiteral("nothing changed"));
    QCOMPARE(m_server->requests.size(), 2);
}

// What an engine did not take, a whole engine or one batch of it, goes again at the next run.
void TestPageSubmission::failedBatchesAreSentAgain()
{
    m_source.site.changedPagesOnly = true;
    QByteArray list;
    for (int i = 0; i < 10001; ++i)
        list += m_server->url("/page/" + QByteArray::number(i)) + "\n";
    m_dir->write(QStringLiteral("pages.txt"), list);

    // The first batch is refused, so nothing enters the record and the next run starts again with
    // a full batch of 10,000.
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 403 Forbidden")};
    QCOMPARE(run().results[0].status, EngineStatus::Failed);
    QCOMPARE(urlListOf(m_server->requests[1]).size(), 10000);

    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK"),
                         answer("HTTP/1.0 400 Bad Request")};
    m_server->requests.clear();
    RunRecord record = run();
    QCOMPARE(record.results[0].status, EngineStatus::Failed);
    // A failed result still counts what was taken before the failure: 10,000 from the first batch.
    // The code and the batch number, counted from 1, belong to the batch that failed.
    QCOMPARE(record.results[0].addresses, std::size_t(10000));
    QCOMPARE(record.results[0].code, 400);
    QCOMPARE(record.results[0].failedBatch, std::size_t(2));
    QCOMPARE(urlListOf(m_server->requests[1]).size(), 10000);
    QCOMPARE(urlListOf(m_server->requests[2]).size(), 2);
    QVERIFY(m_dir->read(QStringLiteral("Report/LogFile.html"))
                .contains("<td>Failed at batch 2 of 2 (HTTP 400); 10,000 addresses taken before; to be sent: 10,002 "
                          "new</td>\r\n"));

    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK")};
    m_server->requests.clear();
    record = run();
    QCOMPARE(record.results[0].status, EngineStatus::Ok);
    // The first batch held "/" and /page/0 to /page/9998, so exactly the two addresses of the
    // refused batch are left to send.
    QCOMPARE(urlPathsOf(m_server->requests[1], *m_server), QByteArrayList({"/page/9999", "/page/10000"}));
}

// Without a page list the engine gets its form with the site's address, once.
void TestPageSubmission::siteAddressAloneIsSentOnce()
{
    m_source.site.changedPagesOnly = true;
    // An empty source means no page list at all, which is allowed. It differs from a list that
    // holds no address, which fails the engine.
    m_source.site.pagesSource.clear();
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK")};
    QCOMPARE(run().results[0].addresses, std::size_t(1));
    QVERIFY(m_server->requests[1].startsWith("GET /indexnow?url="));

    m_server->replies = {answer("HTTP/1.0 200 OK", kKey)};
    m_server->requests.clear();
    QCOMPARE(run().results[0].detail.text(Wording::English), QStringLiteral("nothing changed"));
    // The key file and the form engine: the record also covers an address that went out as a query
    // and not in a batch.
    QCOMPARE(m_server->requests.size(), 2);
    QVERIFY(m_server->requests[1].startsWith("GET /add?url="));
}

// A line of the record a person damaged is named and left out; the rest of the record counts,
// and the run goes on.
void TestPageSubmission::damagedRecordLineIsLeftOut()
{
    m_source.site.changedPagesOnly = true;
    m_dir->write(QStringLiteral("pages.txt"), pageList(*m_server, {"/a", "/b"}));
    // Each line holds engine, address, time taken and lastmod, split by tabs, and the lastmod may
    // be empty. "yesterday" is no W3C time, so the line for /a is lost while those for /b and "/"
    // count.
    const QByteArray record = "Now\t" + m_server->url("/a") + "\tyesterday\t\nNow\t" + m_server->url("/b")
        + "\t2026-12-01T00:00:00Z\t\nNow\t" + m_server->url("/") + "\t2026-12-01T00:00:00Z\t\n";
    // The record's file is named after the host without the port.
    m_dir->write(QStringLiteral("Submitted/127.0.0.1.tsv"), record);
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK")};

    const EngineResult result = run().results[0];
    QCOMPARE(result.status, EngineStatus::Ok);
    QCOMPARE(texts(result.warnings, Wording::English),
             QStringList{QStringLiteral("The record %1 has a line that cannot be read (line 1), not "
                                        "\"engine<tab>address<tab>taken<tab>lastmod\" with W3C times; left out")
                             .arg(m_dir->filePath(QStringLiteral("Submitted/127.0.0.1.tsv")))});
    // With its line left out /a counts as not yet taken and is sent again. /b and "/" are still
    // known and stay out of the batch.
    QCOMPARE(urlPathsOf(m_server->requests[1], *m_server), QByteArrayList{"/a"});
    const QByteArray saved = recordText(m_dir->path(), "127.0.0.1");
    QVERIFY(!saved.contains("yesterday"));
    // The line for /b keeps its old time, as the page was not sent in this run.
    QVERIFY(saved.contains("Now\t" + m_server->url("/b") + "\t2026-12-01T00:00:00Z\t\n"));
}

// What no engine said it took is not taken: an answer cut before its status line fails.
void TestPageSubmission::answerWithoutStatusLineTakesNothing()
{
    m_dir->write(QStringLiteral("pages.txt"), pageList(*m_server, {"/a"}));
    ScriptedServer::Reply closed;
    closed.closeAtOnce = true;
    // The key is served as usual, so the closed connection meets the batch and not the key check.
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), closed};

    const EngineResult result = run().results[0];
    QCOMPARE(result.status, EngineStatus::Failed);
    QCOMPARE(result.detail.text(Wording::English),
             QStringLiteral("The engine closed the connection without an answer"));
    QCOMPARE(result.addresses, std::size_t(0));
    // A run that sends the whole list writes the record as well, so an empty one here does show
    // that the page was not counted as taken.
    QVERIFY(recordText(m_dir->path(), "127.0.0.1").isEmpty());
}

// An engine that answers for ever: its response file keeps 1 MiB and says so.
void TestPageSubmission::endlessAnswerIsKeptInPart()
{
    m_dir->write(QStringLiteral("pages.txt"), pageList(*m_server, {"/a"}));
    ScriptedServer::Reply endless{.head = "HTTP/1.0 200 OK\r\n\r\n"};
    endless.endless = true;
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), endless};

    const EngineResult result = run().results[0];
    // Cutting the answer short is no failure: the status line had already said that the batch was
    // taken.
    QCOMPARE(result.status, EngineStatus::Ok);
    const QByteArray kept = m_dir->read(QStringLiteral("Report/Now.html"));
    // 1 MiB is 1,048,576 bytes, all of them the server's filler. The note follows them, and the
    // size check below keeps it under 100 bytes.
    QVERIFY(kept.startsWith(QByteArray(1024 * 1024, 'x') + "\n[Zentaporix kept the first 1 MiB"));
    QVERIFY(kept.size() < 1024 * 1024 + 100);
}

// A <lastmod> that its zone carries past year 9999 counts as none, and the record stays readable.
void TestPageSubmission::lastmodBeyondYear9999()
{
    m_source.site.changedPagesOnly = true;
    m_source.site.pagesSource = m_dir->filePath(QStringLiteral("pages.xml")).toStdString();
    // 23:00 at three hours behind UTC is 02:00 UTC on 1 January of the year 10000, which has five
    // digits and does not fit the four-digit year of the record's times.
    m_dir->write(QStringLiteral("pages.xml"), sitemapOf(*m_server, {"/a|9999-12-31T23:00:00-03:00"}));
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK")};
    // The two addresses are the site's own and /a, which is sent in spite of its unusable date.
    QCOMPARE(run().results[0].addresses, std::size_t(2));

    m_server->replies = {answer("HTTP/1.0 200 OK", kKey)};
    const EngineResult again = run().results[0];
    QCOMPARE(again.detail.text(Wording::English), QStringLiteral("nothing changed"));
    // A time the record could not read back would show here as a warning about a damaged line.
    QVERIFY(again.warnings.empty());
}

// Without changed pages only, an engine gets the list as it is, nothing of the record.
void TestPageSubmission::fullRunSendsTheListAlone()
{
    m_dir->write(QStringLiteral("pages.txt"), pageList(*m_server, {"/new"}));
    QByteArray record;
    // Three pages recorded as taken and missing from the list would be candidates for removal if
    // the run compared the two.
    for (const QByteArray &path : QByteArrayList{"/old1", "/old2", "/old3"})
        record += "Now\t" + m_server->url(path) + "\t2026-12-01T00:00:00Z\t\n";
    m_dir->write(QStringLiteral("Submitted/127.0.0.1.tsv"), record);
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK")};

    QCOMPARE(run().results[0].addresses, std::size_t(2));
    QCOMPARE(urlPathsOf(m_server->requests[1], *m_server), QByteArrayList({"/", "/new"}));
}

// A list with no address is a list that went wrong, never a site without pages.
void TestPageSubmission::emptyPageListFailsTheIndexNowEngines()
{
    m_source.site.changedPagesOnly = true;
    m_source.site.pagesSource = m_dir->filePath(QStringLiteral("pages.xml")).toStdString();
    // The sitemap is well formed but has no entries. The recorded /a must not be taken for a
    // removed page because of that.
    m_dir->write(QStringLiteral("pages.xml"), sitemapOf(*m_server, {}));
    const QByteArray record = "Now\t" + m_server->url("/a") + "\t2026-12-01T00:00:00Z\t\n";
    m_dir->write(QStringLiteral("Submitted/127.0.0.1.tsv"), record);
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey)};

    const RunRecord outcome = run();
    QCOMPARE(outcome.results[0].status, EngineStatus::Failed);
    QCOMPARE(outcome.results[0].detail.text(Wording::English),
             QStringLiteral("The page list %1 holds no address").arg(m_dir->filePath(QStringLiteral("pages.xml"))));
    QCOMPARE(outcome.results[1].status, EngineStatus::Ok);
    // The key file and the form engine, which does not use the page list and is not held up by it.
    QCOMPARE(m_server->requests.size(), 2);
    // The record must stay the same byte for byte, so that the next good list is compared with
    // what was really taken.
    QCOMPARE(recordText(m_dir->path(), "127.0.0.1"), record);
}

// When most of what an engine took is gone from the list, nothing goes as removed and the
// record keeps it, until the user says the site did shrink.
void TestPageSubmission::massRemovalIsHeldBack()
{
    m_source.site.changedPagesOnly = true;
    m_dir->write(QStringLiteral("pages.txt"), pageList(*m_server, {"/", "/a", "/b", "/c", "/d"}));
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK")};
    // The list already names "/", so the site's address is not added a second time and the count
    // is five.
    QCOMPARE(run().results[0].addresses, std::size_t(5));
    const QByteArray taken = recordText(m_dir->path(), "127.0.0.1");

    // Three of the five recorded pages are gone, which is more than half. In the changedPagesOnly
    // test one of four was gone, and that removal was sent.
    m_dir->write(QStringLiteral("pages.txt"), pageList(*m_server, {"/", "/a"}));
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey)};
    m_server->requests.clear();
    const EngineResult result = run().results[0];
    // With the removals held back and the two pages that remain unchanged, nothing is left to
    // send, so no batch goes out.
    QCOMPARE(result.status, EngineStatus::NothingToSend);
    QCOMPARE(result.detail.text(Wording::English), QStringLiteral("nothing changed"));
    QCOMPARE(result.changes.value_or(PageCounts{}).heldBack, std::size_t(3));
    QCOMPARE(result.warnings.size(), 1);
    QVERIFY2(result.warnings[0]
                 .text(Wording::English)
                 .startsWith(QStringLiteral("3 addresses removed from the pages held back: that is "
                                            "more than half of what Now took.")),
             qPrintable(result.warnings[0].text(Wording::English)));
    QVERIFY(result.warnings[0].text(Wording::English).contains(QStringLiteral("--forget")));
    QCOMPARE(m_server->requests.size(), 2);
    // The held pages stay in the record, so they come up again at the next run and are not
    // forgotten.
    QCOMPARE(recordText(m_dir->path(), "127.0.0.1"), taken);
    QVERIFY(m_dir->read(QStringLiteral("Report/LogFile.html"))
                .contains("<td>OK, 3 addresses removed from the pages held back: "));
}

// A sitemap of the index that cannot be read is named; the others' pages go, and what the
// engines took from it stays in the record.
void TestPageSubmission::unreadableSitemapLeavesTheOthers()
{
    m_source.site.changedPagesOnly = true;
    m_source.site.pagesSource = m_server->url("/index.xml").toStdString();
    const QByteArray index = "<sitemapindex xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\"><sitemap><loc>"
        + m_server->url("/blog.xml") + "</loc></sitemap><sitemap><loc>" + m_server->url("/shop.xml")
        + "</loc></sitemap></sitemapindex>";
    // /blog/1 was taken earlier and would be listed by the sitemap that fails, so the run cannot
    // tell whether it is gone.
    const QByteArray record = "Now\t" + m_server->url("/blog/1") + "\t2026-12-01T00:00:00Z\t\n";
    m_dir->write(QStringLiteral("Submitted/127.0.0.1.tsv"), record);
    // The replies follow the requests: key file, index, /blog.xml, /shop.xml and then the batch,
    // which is why the batch is request 4 below.
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK", index),
                         answer("HTTP/1.0 404 Not Found"), answer("HTTP/1.0 200 OK", sitemapOf(*m_server, {"/shop/1"})),
                         answer("HTTP/1.0 200 OK")};

    const RunRecord outcome = run();
    QCOMPARE(outcome.unreadable,
             QStringList{QString::fromLatin1(m_server->url("/blog.xml")) + QStringLiteral(" HTTP 404 Not Found")});
    const EngineResult &now = outcome.results[0];
    QCOMPARE(now.status, EngineStatus::Ok);
    // The one recorded page is missing, which is also more than half, but the reason given is the
    // unread sitemap.
    QCOMPARE(texts(now.warnings, Wording::English),
             (QStringList{QStringLiteral("1 sitemap could not be read"),
                          QStringLiteral("1 address removed from the pages held back until every sitemap can be "
                                         "read")}));
    QCOMPARE(urlPathsOf(m_server->requests[4], *m_server), QByteArrayList({"/", "/shop/1"}));
    QVERIFY(recordText(m_dir->path(), "127.0.0.1").contains(record));
    const QByteArray log = m_dir->read(QStringLiteral("Report/LogFile.html"));
    QVERIFY(log.contains("<tr><td>" + m_server->url("/blog.xml")
                         + "</td>\r\n<td>Cannot be read</td>\r\n"
                           "<td>HTTP 404 Not Found</td></tr>\r\n"));
    QVERIFY(log.contains("<td>OK, 1 sitemap could not be read; 1 address removed"));
}

// Qt Test pairs this with the test of the same name without "_data". It runs once, before the
// rows, and the test then runs once for each row.
void TestPageSubmission::serverErrorsAreRetriedOnce_data()
{
    QTest::addColumn<QByteArray>("refusal");
    QTest::addColumn<QString>("outcome"); // the status, or the error text of a failure

    QTest::newRow("503 after its Retry-After")
        << QByteArray("HTTP/1.0 503 Service Unavailable\r\nRetry-After: 1") << QStringLiteral("OK");
    QTest::newRow("502 without one, after five seconds")
        << QByteArray("HTTP/1.0 502 Bad Gateway") << QStringLiteral("OK");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The C locale gives English day and month names on any machine, as an HTTP date requires.
    const auto httpDate = [](const QDateTime &moment) {
        return QLocale::c().toString(moment, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
    };
    // Both dates come from the same moment, so they lie one second apart however late this row
    // runs.
    QTest::newRow("429 with a date") << "HTTP/1.0 429 Too Many Requests\r\nDate: " + httpDate(now)
            + "\r\nRetry-After: " + httpDate(now.addSecs(1))
                                     << QStringLiteral("OK");
    // A wait of 120 seconds is over the limit, so the engine fails at once and the error text
    // passes the wait on to the user.
    QTest::newRow("500 asking for more than a minute")
        << QByteArray("HTTP/1.0 500 Internal Server Error\r\nRetry-After: 120")
        << QStringLiteral("Internal Server Error (retry after 120 seconds)");
    QTest::newRow("501 is not passing") << QByteArray("HTTP/1.0 501 Not Implemented")
                                        << QStringLiteral("Not Implemented");
}

void TestPageSubmission::serverErrorsAreRetriedOnce()
{
    QFETCH(QByteArray, refusal);
    QFETCH(QString, outcome);

    m_dir->write(QStringLiteral("pages.txt"), pageList(*m_server, {"/a"}));
    // The third reply goes to the second attempt when there is one, and otherwise to the form
    // engine. The checks below tell the two cases apart.
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer(refusal, "busy"), answer("HTTP/1.0 200 OK", "taken")};
    const EngineResult result = run().results[0];
    QCOMPARE(result.failed() ? result.detail.text(Wording::English) : statusCaption(result.status), outcome);
    if (!result.failed()) {
        QCOMPARE(bodyOf(m_server->requests[2]), bodyOf(m_server->requests[1]));
        // "busy", the body of the refusal, is not kept once the retry is taken.
        QCOMPARE(m_dir->read(QStringLiteral("Report/Now.html")), QByteArray("taken"));
    } else {
        // The request right after the refusal is the form engine's, so the batch was not tried
        // again.
        QVERIFY(m_server->requests[2].startsWith("GET /add?"));
    }
}

// Without a page list the engine's one address goes with its form, and the key file's place
// when it does not lie at the root.
void TestPageSubmission::keyLocationGoesWithTheForm()
{
    m_source.site.pagesSource.clear();
    // The key file lies in a folder here, so it must be fetched from there and its address must go
    // along with the page.
    m_source.site.indexNowKeyLocation = m_server->url("/keys/" + kKey + ".txt").toStdString();
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK")};

    QCOMPARE(run().results[0].status, EngineStatus::Ok);
    QVERIFY(m_server->requests[0].startsWith("GET /keys/" + kKey + ".txt HTTP/1.0\r\n"));
    // Dots are escaped as well as colons and slashes, so "/keys/abcdefgh12.txt" ends as
    // "%2Fkeys%2Fabcdefgh12%2Etxt".
    QVERIFY2(m_server->requests[1].startsWith(
                 "GET /indexnow?url=http%3A%2F%2F127%2E0%2E0%2E1%3A" + QByteArray::number(m_server->port())
                 + "%2F&keyLocation=http%3A%2F%2F127%2E0%2E0%2E1%3A" + QByteArray::number(m_server->port())
                 + "%2Fkeys%2F" + kKey + "%2Etxt HTTP/1.0\r\n"),
             m_server->requests[1].constData());
}

// A key that IndexNow would refuse is not even checked: nothing goes to the site or the engines.
void TestPageSubmission::keyOfAnotherFormSendsNothing()
{
    // Its 13 characters are within the allowed length, so it is the underscore that makes the key
    // invalid.
    m_source.site.indexNowKey = "bad_key_12345";
    m_dir->write(QStringLiteral("pages.txt"), pageList(*m_server, {"/a"}));

    const RunRecord outcome = run();
    QCOMPARE(outcome.results[0].status, EngineStatus::Failed);
    QCOMPARE(outcome.results[0].detail.text(Wording::English),
             QStringLiteral("The IndexNow key bad_key_12345 is not valid: a key is 8 to 128 characters of a-z, A-Z, "
                            "0-9 and \"-\" (Tools, IndexNow key... makes one)"));
    // The one request is the form engine's. Even the key file is not asked for.
    QCOMPARE(m_server->requests.size(), 1);
    QVERIFY(m_server->requests[0].startsWith("GET /add?"));
}

// The record is written once, when the run ends, and a stopped run ends too.
void TestPageSubmission::stoppedRunKeepsWhatWasTaken()
{
    m_dir->write(QStringLiteral("pages.txt"), pageList(*m_server, {"/a"}));
    ScriptedServer::Reply silent;
    // The form engine gets no answer, which keeps the run open after the batch was taken until it
    // is stopped.
    silent.silent = true;
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK"), silent};
    // The run is built here and not through run(), because the server's callback needs the object
    // to stop it.
    SubmissionRun submission(ProgramFiles(m_dir->path()), testNetwork(), makeProtocol);
    // The third request is the form engine's: the key file and the batch have been answered by
    // then, so there is something taken to keep.
    m_server->onRequest = [this, &submission] {
        if (m_server->requests.size() == 3)
            submission.stop();
    };
    // Shows that the line found after the run was written by this run.
    QVERIFY(recordText(m_dir->path(), "127.0.0.1").isEmpty());
    submission.run(m_source);

    QVERIFY(submission.stopped());
    const QByteArray record = recordText(m_dir->path(), "127.0.0.1");
    QVERIFY2(record.contains("Now\t" + m_server->url("/a") + "\t"), record.constData());
}

// Each IndexNow engine gets the pages its own crawler may take as they are live now (its
// section's Crawler and CrawlerMeta), the key file and the engine's address aside; a page gone
// from the list goes as it is, to say it is gone.
void TestPageSubmission::eachEngineGetsWhatItsCrawlerMay()
{
    // Replaces the settings init wrote: both engines speak IndexNow now, and the first alone names
    // a crawler.
    m_dir->write(QStringLiteral("Zentaporix.ini"),
                 "[ListOfSites]\r\nNumberOfSites=2\r\n1=Now\r\n2=Other\r\n[Now]\r\nAction=" + m_server->url("/indexnow")
                     + "\r\nMethod=GET\r\nProtocol=IndexNow\r\nCrawler=Bingbot\r\nCrawlerMeta=bingbot\r\n[Other]\r\n"
                       "Action="
                     + m_server->url("/other") + "\r\nMethod=GET\r\nProtocol=IndexNow\r\n");
    m_source.engines = {QStringLiteral("Now"), QStringLiteral("Other")};
    // Turns on the check of each page before it is sent, which adds requests for robots.txt and
    // for the pages themselves.
    m_source.site.pagesUnchecked = false;
    // Answers by path and not from a queue, so the test does not depend on the order in which the
    // pages are checked.
    m_server->answer = [](const QByteArray &request) {
        // The path is the second word of the request line: "GET /gone HTTP/1.0" gives "/gone".
        const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
        const auto reply = [](const QByteArray &head, const QByteArray &body = {}) {
            return ScriptedServer::Reply{.head = "HTTP/1.0 " + head
                                             + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n",
                                         .bodyChunks = {body}};
        };
        // The rule is for bingbot alone, so it closes /kitchen to the first engine and leaves it
        // open to the second.
        if (path == "/robots.txt")
            return reply("200 OK", "User-agent: bingbot\nDisallow: /kitchen\n");
        if (path == "/" + kKey + ".txt")
            return reply("200 OK", kKey);
        if (path == "/gone")
            return reply("410 Gone");
        // The tag names bingbot, so a crawler of another name may still index the page.
        if (path == "/not-for-bing")
            return reply("200 OK\r\nX-Robots-Tag: bingbot: noindex", "<p>x</p>");
        // Everything else succeeds, the batches posted to both engines included.
        return reply("200 OK", "<p>Pizza</p>");
    };
    m_dir->write(QStringLiteral("pages.txt"), pageList(*m_server, {"/", "/gone", "/not-for-bing", "/kitchen"}));
    const RunRecord record = run();
    QCOMPARE(record.results.size(), 2);
    QCOMPARE(record.results[0].status, EngineStatus::Ok);
    // Finds the first batch posted to an engine. An engine that got none gives an empty list,
    // which fails the comparison.
    const auto posted = [this](const QByteArray &path) {
        for (const QByteArray &request : std::as_const(m_server->requests)) {
            if (request.startsWith("POST " + path + " "))
                return urlPathsOf(request, *m_server);
        }
        return QByteArrayList();
    };
    // /gone answers 410, /not-for-bing is noindex for bingbot and /kitchen is disallowed for it,
    // which leaves the site's address.
    QCOMPARE(posted("/indexnow"), QByteArrayList{"/"});
    // An engine that names no crawler is checked as any crawler is: only what every crawler is told.
    QCOMPARE(posted("/other"), (QByteArrayList{"/", "/not-for-bing", "/kitchen"}));
    // A page is left out for one engine and not for the run, so the entry names the engine between
    // the address and the reason.
    QVERIFY(record.leftOut.contains(QString::fromLatin1(m_server->url("/gone") + " Now: answers 410")));
    QVERIFY(record.leftOut.contains(
        QString::fromLatin1(m_server->url("/kitchen") + " Now: disallowed by robots.txt for Bingbot")));
    // Each page was fetched once for both engines.
    QCOMPARE(std::count_if(m_server->requests.begin(), m_server->requests.end(),
                           [](const QByteArray &request) { return request.startsWith("GET /gone "); }),
             1);
}

// A date after the moment the list was read is named on the row, and the page taken once.
void TestPageSubmission::aLastmodInTheFutureIsNamed()
{
    m_source.site.changedPagesOnly = true;
    m_source.site.pagesSource = m_dir->filePath(QStringLiteral("pages.xml")).toStdString();
    // The list lacks the site's address, which is added, so three addresses are expected below.
    m_dir->write(QStringLiteral("pages.xml"), sitemapOf(*m_server, {"/a|2099-01-01", "/b|2026-12-01"}));
    m_server->replies = {answer("HTTP/1.0 200 OK", kKey), answer("HTTP/1.0 200 OK")};
    const EngineResult first = run().results[0];
    QCOMPARE(first.addresses, std::size_t(3));
    QVERIFY(texts(first.notes, Wording::English).contains(QStringLiteral("1 page with a <lastmod> in the future")));

    m_server->replies = {answer("HTTP/1.0 200 OK", kKey)};
    // If the future date were compared with the time the page was taken, /a would count as updated
    // at each run until 2099. It must count as unchanged.
    QCOMPARE(run().results[0].detail.text(Wording::English), QStringLiteral("nothing changed"));
}

// Gives the test a main with a QCoreApplication and no GUI. The moc file has to be included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPageSubmission)
#include "tst_pagesubmission.moc"
