/*
 * Runs form engines against a scripted server and checks what is left afterwards: the result rows,
 * the response files, the log and the requests sent. Most tests go through submit, which writes a
 * catalogue into the program directory, ticks every engine in it and calls runOnce; the protocol
 * test writes its own section. Replies for the server have to be queued before the run, and they
 * are used up in the order of the requests. The directory and the server are shared by the helpers
 * of the class and made anew for each test row.
 */
#include "catalogue/captiontext.h"
#include "platform/errors.h"
#include "programdir.h"
#include "runfixture.h"
#include "scriptedserver.h"
#include "testcatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// What a run does with the form engines of its catalogue and their answers, without a window:
// the replies kept, the log, the retry of a 429, the sections that end a run.
class TestSubmissionRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void replies_data();
    void replies();
    void enginesWithoutActionTakeNoPart();
    void unsupportedMethodFails();
    void logFileOfTwoEngines();
    void enginesSharingASection();
    void catalogueChangedDuringRunAppliesToLaterEngines();
    void protocolByKind_data();
    void protocolByKind();
    void unusableEngineSectionEndsRun_data();
    void unusableEngineSectionEndsRun();
    void tooManyRequestsRetriedOnce_data();
    void tooManyRequestsRetriedOnce();

private:
    RunRecord submit(const QList<TestEngine> &engines);
    // This is the path a successful row shows as its detail and the log links to, so tests build
    // their expected rows from it.
    QString responsePath(const QString &section) const
    {
        return m_dir->filePath(QStringLiteral("Report/") + section + QStringLiteral(".html"));
    }
    QByteArray response(const QString &section) const
    {
        return m_dir->read(QStringLiteral("Report/") + section + QStringLiteral(".html"));
    }
    QByteArray logFile() const { return m_dir->read(QStringLiteral("Report/LogFile.html")); }

    // Held by pointers so that init can replace both; the helpers need init to have run.
    std::unique_ptr<ProgramDir> m_dir;
    std::unique_ptr<ScriptedServer> m_server;
};

namespace {

// "section|status|detail" of each result, as the report's rows show them.
QStringList rowsOf(const RunRecord &record)
{
    QStringList rows;
    // A result has one text column: the response file's path after success, the error text after a
    // failure. The wording is fixed to English so that rows can be compared as strings.
    for (const EngineResult &result : record.results)
        rows << result.engineSection + u'|' + statusCaption(result.status) + u'|'
                + result.detail.text(Wording::English);
    return rows;
}

} // namespace

// Qt Test calls this before every row of every test, so no file, queued reply or request count
// reaches the next one.
void TestSubmissionRun::init()
{
    m_dir = std::make_unique<ProgramDir>();
    m_server = std::make_unique<ScriptedServer>();
}

// The engines in the catalogue, each ticked, for the site of the worked example.
RunRecord TestSubmissionRun::submit(const QList<TestEngine> &engines)
{
    // The catalogue has to be on disk before runOnce, which is given only the directory and reads
    // the engines from there.
    m_dir->write(QStringLiteral("Zentaporix.ini"), catalogueOf(engines));
    ScriptedSource source;
    // The captions are ticked whole, with any part in parentheses, as they stand in the catalogue.
    for (const TestEngine &engine : engines)
        source.engines << QString::fromLatin1(engine.caption);
    source.site.url = "http://S/";
    source.site.title = "Pizza";
    source.site.keywords = "red,green, blue";
    return runOnce(m_dir->path(), source);
}

void TestSubmissionRun::replies_data()
{
    // A row that ends with a bar is a success whose path is still missing: the directory is made
    // per row, so replies() adds the path when it runs.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("row");

    QTest::newRow("404 keeps its explanation")
        << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n") << QStringLiteral("E|Failed|Not Found");
    QTest::newRow("500") << QByteArray("HTTP/1.0 500 Internal Server Error\r\n\r\n")
                         << QStringLiteral("E|Failed|Internal Server Error");
    // Without a reason phrase there would be no error text to show, so the status number takes its
    // place.
    QTest::newRow("no reason phrase") << QByteArray("HTTP/1.0 422\r\n\r\n") << QStringLiteral("E|Failed|HTTP 422");
    QTest::newRow("markup in the reason phrase")
        << QByteArray("HTTP/1.0 403 <b>No</b>\r\n\r\n") << QStringLiteral("E|Failed|<b>No</b>");
    QTest::newRow("200") << QByteArray("HTTP/1.0 200 OK\r\n\r\n") << QStringLiteral("E|OK|");
    // A redirection that names no address leaves nothing to follow and counts as taken.
    QTest::newRow("302 without Location") << QByteArray("HTTP/1.0 302 Found\r\n\r\n") << QStringLiteral("E|OK|");
}

// Every answer is kept whole, a failure's explanation too; the reason phrase is the error text.
void TestSubmissionRun::replies()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, row);

    m_server->replies = {{.head = head, .bodyChunks = {"reply body"}}};
    const RunRecord record = submit({{"E", m_server->url("/add")}});
    // For the 200 row this turns "E|OK|" into "E|OK|" and the path of E.html; failures are
    // compared as they are.
    QCOMPARE(rowsOf(record), QStringList{row.endsWith(u'|') ? row + responsePath(QStringLiteral("E")) : row});
    QCOMPARE(record.results[0].responseFile, responsePath(QStringLiteral("E")));
    QCOMPARE(response(QStringLiteral("E")), QByteArray("reply body"));
    // The result keeps the markup as the server sent it, and the log must escape it, or the page
    // would show it as bold text.
    if (row.contains(QStringLiteral("<b>")))
        QVERIFY(logFile().contains("<td>&lt;b&gt;No&lt;/b&gt;</td></tr>\r\n"));
}

// A section without an action or a method leaves its engine out: no result, no log line, no file.
void TestSubmissionRun::enginesWithoutActionTakeNoPart()
{
    // The three incomplete engines stand between two good ones, so the test also shows that
    // leaving them out does not stop the run before Last.
    const RunRecord record = submit({{"First", m_server->url("/1")},
                                     {"NoAction", {}, {}},
                                     {"MethodOnly", {}, "GET"},
                                     {"ActionOnly", m_server->url("/2"), {}},
                                     {"Last", m_server->url("/3")}});
    QCOMPARE(rowsOf(record),
             (QStringList{QStringLiteral("First|OK|") + responsePath(QStringLiteral("First")),
                          QStringLiteral("Last|OK|") + responsePath(QStringLiteral("Last"))}));
    // Only First and Last may reach the server. ActionOnly has an address that would be asked if
    // the missing method were taken as GET.
    QCOMPARE(m_server->requests.size(), 2);
    for (const char *leftOut : {"NoAction", "MethodOnly", "ActionOnly"}) {
        QVERIFY2(!logFile().contains(leftOut), leftOut);
        QVERIFY2(!QFileInfo::exists(responsePath(QString::fromLatin1(leftOut))), leftOut);
    }
}

// A method other than GET or POST sends nothing and fails, its response file emptied.
void TestSubmissionRun::unsupportedMethodFails()
{
    // An answer from an earlier run is put in place first; otherwise an empty file could not be
    // told from one that was emptied.
    m_dir->write(QStringLiteral("Report/Head.html"), "an earlier run's answer");
    // The second engine spells its method "Get", which must be accepted: the method's case does
    // not matter.
    const RunRecord record = submit({{"Head", m_server->url("/h"), "HEAD"}, {"Get", m_server->url("/g"), "Get"}});
    QCOMPARE(
        rowsOf(record),
        (QStringList{QStringLiteral("Head|Failed|"), QStringLiteral("Get|OK|") + responsePath(QStringLiteral("Get"))}));
    // The result names no response file although an empty one exists, so nothing links to an
    // answer that never came.
    QVERIFY(record.results[0].responseFile.isEmpty());
    QCOMPARE(m_server->requests.size(), 1);
    QVERIFY(QFileInfo::exists(responsePath(QStringLiteral("Head"))));
    QCOMPARE(response(QStringLiteral("Head")), QByteArray());
    QVERIFY(logFile().contains("<tr><td>Head</td>\r\n<td>Failed</td>\r\n<td></td></tr>\r\n"));
}

void TestSubmissionRun::logFileOfTwoEngines()
{
    // The second answer has an ampersand in its reason phrase, to be escaped in the log, and no
    // body.
    m_server->replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"ok"}},
                         {.head = "HTTP/1.0 404 Not & Found\r\n\r\n"}};
    submit({{"Good", m_server->url("/a")}, {"Bad", m_server->url("/b")}});

    const QList<QByteArray> lines = logFile().split('\n');
    // Each engine takes three lines, so two engines make 6 of the 24 and the frame around them 18.
    // A line added to the page changes this number and the indexes below.
    QCOMPARE(logFile().count("\r\n"), 24);
    QVERIFY(logFile().endsWith("</body></html>\r\n"));
    QCOMPARE(lines[4], QByteArray("<hr WIDTH=\"100%\">Site Name: Pizza\r"));
    QCOMPARE(lines[5], QByteArray("<br>Site URL: <a href=\"http://S/\">http://S/</a>\r"));
    // Only the start is compared, because the time of the run follows it.
    QVERIFY(lines[6].startsWith("<br>Submitted on: "));
    // The path is compared in the local 8-bit encoding, which is how the log is expected to hold
    // it.
    const QByteArray path = responsePath(QStringLiteral("Good")).toLocal8Bit();
    QCOMPARE(
        lines.mid(13, 6),
        (QList<QByteArray>{"<tr><td>Good</td>\r", "<td>OK (HTTP 200, 1 address taken)</td>\r",
                           "<td><a href=\"file://" + path + "\">" + path + "</a></td></tr>\r", "<tr><td>Bad</td>\r",
                           "<td>Failed (HTTP 404)</td>\r", "<td>Not &amp; Found</td></tr>\r"}));
}

// Two captions of one section are two engines; the later answer is the one kept.
void TestSubmissionRun::enginesSharingASection()
{
    m_server->replies = {{.bodyChunks = {"first"}}, {.bodyChunks = {"second"}}};
    // The parentheses and the blanks before them, one or two, are dropped from a caption, so both
    // name the section Twin and with it the same response file.
    const RunRecord record =
        submit({{"Twin (Category)", m_server->url("/1")}, {"Twin  (Business only)", m_server->url("/1")}});
    const QString twin = QStringLiteral("Twin|OK|") + responsePath(QStringLiteral("Twin"));
    QCOMPARE(rowsOf(record), (QStringList{twin, twin}));
    QCOMPARE(response(QStringLiteral("Twin")), QByteArray("second"));
}

// The catalogue is looked at once per engine, yet an edit made while one engine is answered
// is what the next engines are sent by.
void TestSubmissionRun::catalogueChangedDuringRunAppliesToLaterEngines()
{
    const QByteArray moved = m_server->url("/moved-elsewhere");
    // The file is replaced while the first request is being handled, when the list already holds
    // it. The check for size 1 keeps later requests from writing the catalogue again.
    m_server->onRequest = [&] {
        if (m_server->requests.size() == 1)
            m_dir->write(QStringLiteral("Zentaporix.ini"),
                         catalogueOf({{"A", m_server->url("/1")}, {"B", moved}, {"C", m_server->url("/3")}}));
    };
    submit({{"A", m_server->url("/1")}, {"B", m_server->url("/2")}, {"C", m_server->url("/3")}});
    QCOMPARE(m_server->requests.size(), 3);
    QVERIFY(m_server->requests[0].startsWith("GET /1?"));
    // Had the run kept the catalogue it started with, this request would begin with "GET /2?".
    QVERIFY(m_server->requests[1].startsWith("GET /moved-elsewhere?"));
    QVERIFY(m_server->requests[2].startsWith("GET /3?"));
}

void TestSubmissionRun::protocolByKind_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::addColumn<QByteArray>("firstRequest");

    // Here the Protocol key is present with an empty value, which means the same as having no
    // protocol: the form is sent.
    QTest::newRow("none: the form") << QByteArray() << QByteArray("GET /add?url=");
    QTest::newRow("one the program does not know: the form")
        << QByteArray("Carrier pigeon") << QByteArray("GET /add?url=");
    QTest::newRow("IndexNow in any case: the key file first")
        << QByteArray("indexNOW") << QByteArray("GET /abcdefgh12.txt HTTP/1.0\r\n");
}

// The section's Protocol names the way the engine is submitted to.
void TestSubmissionRun::protocolByKind()
{
    QFETCH(QByteArray, protocol);
    QFETCH(QByteArray, firstRequest);

    m_dir->write(QStringLiteral("Zentaporix.ini"),
                 "[ListOfSites]\r\nNumberOfSites=1\r\n1=E\r\n[E]\r\nAction=" + m_server->url("/add")
                     + "\r\nMethod=GET\r\nProtocol=" + protocol
                     + "\r\nNumOfInputs=1\r\nInput1=url\r\nValue1=%URL%\r\n");
    // The only reply queued is the key itself, which is what an IndexNow key file has to contain.
    // The form rows take it as an ordinary answer.
    m_server->replies = {{.bodyChunks = {"abcdefgh12"}}};
    ScriptedSource source;
    source.engines = {QStringLiteral("E")};
    source.site.url = m_server->url("/").toStdString();
    source.site.indexNowKey = "abcdefgh12";
    runOnce(m_dir->path(), source);
    // Without this check an engine that sent nothing would make the next line read the first
    // element of an empty list.
    QVERIFY(!m_server->requests.isEmpty());
    // Just the first request matters, since it already tells the two ways apart: the form goes
    // straight to the action, IndexNow first asks for the key file at the site.
    QVERIFY2(m_server->requests[0].startsWith(firstRequest), m_server->requests[0].constData());
}

void TestSubmissionRun::unusableEngineSectionEndsRun_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<bool>("blockedByDirectory");

    QTest::newRow("slash") << QByteArray("../escape") << false;
    QTest::newRow("backslash") << QByteArray("a\\b") << false;
    QTest::newRow("dot dot") << QByteArray("..") << false;
    // Everything in this caption belongs to the part in parentheses, so the section comes out
    // empty and gives the response file no name.
    QTest::newRow("empty") << QByteArray("(Category)") << false;
    QTest::newRow("response file held by a directory") << QByteArray("Held") << true;
}

// A section that names no file of the report ends the run with the error, before anything
// is sent to it; the log of the run before stays.
void TestSubmissionRun::unusableEngineSectionEndsRun()
{
    QFETCH(QByteArray, caption);
    QFETCH(bool, blockedByDirectory);

    m_dir->write(QStringLiteral("Report/LogFile.html"), "earlier log");
    // A directory with the name of the response file makes creating that file fail although the
    // section's name itself is fine.
    if (blockedByDirectory)
        QDir().mkpath(responsePath(QStringLiteral("Held")));
    const QString section = QString::fromStdString(GetEngineSection(caption.toStdString()));
    try {
        // The bad section stands in the middle: the engine before it is submitted to, and the one
        // after it must not be.
        submit({{"First", m_server->url("/1")}, {caption, m_server->url("/2")}, {"Never", m_server->url("/3")}});
        QFAIL("the run went on");
    } catch (const EFCreateError &error) {
        // The message carries the section exactly as the caption gave it, so for the first row the
        // path contains "../escape.html".
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Cannot create file ") + m_dir->path() + QStringLiteral("Report") + QDir::separator()
                     + section + QStringLiteral(".html"));
    }
    QCOMPARE(logFile(), QByteArray("earlier log"));
    // The one request is that of First. The second engine's file is tried before its request, so
    // no answer could arrive that has nowhere to be kept.
    QCOMPARE(m_server->requests.size(), 1);
    // From inside Report, "../escape.html" would land in the program directory itself, so that is
    // where the test looks for it.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("escape.html"))));
}

void TestSubmissionRun::tooManyRequestsRetriedOnce_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("requests");

    QTest::newRow("a short wait, then the retry")
        << QByteArray("HTTP/1.0 429 Too Many Requests\r\nRetry-After: 1\r\n\r\n") << QStringLiteral("E|OK|") << 2;
    // 3600 seconds is more than the run is willing to wait, so the refusal stands and its detail
    // tells how long the server asked for.
    QTest::newRow("a wait beyond a minute: no retry")
        << QByteArray("HTTP/1.0 429 Too Many Requests\r\nRetry-After: 3600\r\n\r\n")
        << QStringLiteral("E|Failed|Too Many Requests (retry after 3600 seconds)") << 1;
    QTest::newRow("no wait asked for: no retry")
        << QByteArray("HTTP/1.0 429 Too Many Requests\r\n\r\n") << QStringLiteral("E|Failed|Too Many Requests") << 1;
    // The wait is as short as in the first row, so it is the status that decides: for a form
    // engine a 503 is final.
    QTest::newRow("a server error of a form engine: no retry")
        << QByteArray("HTTP/1.0 503 Service Unavailable\r\nRetry-After: 1\r\n\r\n")
        << QStringLiteral("E|Failed|Service Unavailable") << 1;
}

// The retry's answer takes the place of the refusal's in the response file.
void TestSubmissionRun::tooManyRequestsRetriedOnce()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, row);
    QFETCH(int, requests);

    // The second reply stays unused unless the run asks again, so the body kept in the file shows
    // which answer counted.
    m_server->replies = {{.head = head, .bodyChunks = {"slow down"}}, {.bodyChunks = {"taken"}}};
    const RunRecord record = submit({{"E", m_server->url("/add")}});
    QCOMPARE(rowsOf(record), QStringList{row.endsWith(u'|') ? row + responsePath(QStringLiteral("E")) : row});
    // Two requests are the most a row expects: the first one and a single retry.
    QCOMPARE(m_server->requests.size(), requests);
    QCOMPARE(response(QStringLiteral("E")), QByteArray(requests == 2 ? "taken" : "slow down"));
}

QTEST_GUILESS_MAIN(TestSubmissionRun)
#include "tst_submissionrun.moc"
