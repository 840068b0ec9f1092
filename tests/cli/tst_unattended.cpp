/*
 * Starts the program as a separate process in a folder made for each test, against local servers
 * with prepared answers, and checks the exit status, the rows or JSON lines, stderr and the files
 * left behind. The helpers write the engine catalogue and the site file, start the program in an
 * environment like a scheduler's and gather its output into a Finished. ScriptedServer answers
 * from this process, so a test must wait in the event loop while the program runs. Its replies are
 * used up in the order of the requests, which makes the order of fetches part of many tests. The
 * tests expect status 0 for success, 1 when something failed, 2 when the run could not be done and
 * 130 after an interrupt.
 */
#include "fakeapi.h"
#include "pages/indexreadings.h"
#include "pages/submissionrecord.h"
#include "pages/waitingpages.h"
#include "platform/secretstore.h"
#include "programdir.h"
#include "pseudoterminal.h"
#include "realservers.h"
#include "recordtext.h"
#include "scriptedserver.h"
#include "testkeys.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

// Builds the ini text: a numbered list of names counted from 1, then one section for each name.
// One engine "One" gives NumberOfSites=1, 1=One and [One] with its form. A form must end in CRLF,
// because the next section header follows it directly.
QByteArray catalogue(const QList<QPair<QByteArray, QByteArray>> &engines)
{
    QByteArray ini = "[ListOfSites]\r\nNumberOfSites=" + QByteArray::number(engines.size()) + "\r\n";
    for (qsizetype i = 0; i < engines.size(); ++i)
        ini += QByteArray::number(i + 1) + "=" + engines[i].first + "\r\n";
    for (const auto &[name, form] : engines)
        ini += "[" + name + "]\r\n" + form;
    return ini;
}

// One engine with the IndexNow protocol and one without any, in this order. Tests rely on the row
// of Now coming before that of Plain.
QByteArray indexNowAndPlain(const ScriptedServer &server)
{
    return catalogue({{"Now", "Action=" + server.url("/indexnow") + "\r\nMethod=GET\r\nProtocol=IndexNow\r\n"},
                      {"Plain", "Action=" + server.url("/plain") + "\r\nMethod=GET\r\n"}});
}

QByteArray oneEngine(const ScriptedServer &server)
{
    return catalogue({{"One", "Action=" + server.url("/1") + "\r\nMethod=GET\r\n"}});
}

struct Finished {
    // Stays -1 when the process did not end by itself, a value none of the tests expects.
    int exitCode = -1;
    // The stdout of the run without its empty lines, so an index counts only lines that hold text.
    QStringList lines;
    QByteArray errors;
};

// As the scheduler starts the program: no runtime directory, no proxy; and the proxy settings
// of a user of its own, not of the one testing.
QProcessEnvironment schedulersEnvironment(const ProgramDir &dir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral(".config")));
    // Whatever proxy or runtime folder the tester has would otherwise change the outcome.
    // Variables a test asks for are added after this, so it can set http_proxy again.
    for (const char *name : {"XDG_RUNTIME_DIR", "http_proxy", "https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Runs the program as the scheduler would, with the proxies given, while this process's
// event loop keeps serving.
Finished runProgram(const ProgramDir &dir, const QStringList &arguments,
                    const std::function<void(QProcess &)> &whileRunning = {},
                    const QList<QPair<QString, QString>> &variables = {})
{
    QProcess program;
    QProcessEnvironment environment = schedulersEnvironment(dir);
    // Inserted last, so a test's own value wins over the inherited one.
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    program.setProcessEnvironment(environment);
    // Connected before the start, so the end of a very short run is not missed.
    QSignalSpy finished(&program, &QProcess::finished);
    program.start(QStringLiteral(ZENTAPORIX_EXECUTABLE), QStringList{QStringLiteral("--dir"), dir.path()} + arguments);
    // Called once, right after the start and before the event loop runs. It suits hooks that need
    // the process, such as a server callback that sends it a signal.
    if (whileRunning)
        whileRunning(program);
    // The wait runs the event loop, and with it the scripted servers. A run that has not ended
    // after a minute is killed.
    if (!finished.wait(60000))
        program.kill();
    Finished result;
    // A process ended by a signal has no exit status of its own and counts as -1. The 130 of an
    // interrupted run can therefore only come from a program that caught the signal and left in
    // good order.
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    result.errors = program.readAllStandardError();
    return result;
}

// Each line of a run's JSON output, parsed.
QList<QJsonObject> jsonLines(const Finished &run)
{
    QList<QJsonObject> objects;
    for (const QString &line : run.lines) {
        QJsonParseError error;
        // A line that is not JSON still adds an empty object, so the places of the later lines
        // stay right and the comparison in the test fails with the warning beside it.
        objects.append(QJsonDocument::fromJson(line.toUtf8(), &error).object());
        if (error.error != QJsonParseError::NoError)
            qWarning("not JSON: %s", qPrintable(line));
    }
    return objects;
}

// The log a run kept of itself in the program directory: the only one there.
QString keptLogOf(const ProgramDir &dir)
{
    const QDir report(dir.filePath(QStringLiteral("Report")));
    const QStringList kept = report.entryList({QStringLiteral("LogFile-*.html")}, QDir::Files);
    // The pattern needs the hyphen, so LogFile.html does not count. With no kept log or more than
    // one the result is a null string, which suits only folders where a single run kept a log.
    return kept.size() == 1 ? report.filePath(kept.constFirst()) : QString();
}

// Like runProgram, with --submit put before the test's own arguments.
Finished runSubmit(const ProgramDir &dir, const QStringList &arguments = {},
                   const std::function<void(QProcess &)> &whileRunning = {},
                   const QList<QPair<QString, QString>> &variables = {})
{
    return runProgram(dir, QStringList{QStringLiteral("--submit")} + arguments, whileRunning, variables);
}

// Shared by the secrets files written here and by the searches that make sure no output holds
// them.
const QByteArray kBingKey = makeSecret(32);
const QByteArray kYandexToken = makeSecret(30, "_");
const QByteArray kBaiduToken = "eTk7ychrWZP1pDQD";

// The three webmaster APIs at the server, a site file that names the site for each, and a
// secrets file that holds the credentials given.
QList<QPair<QString, QString>> webmasterSite(const ProgramDir &dir, const ScriptedServer &server,
                                             const QList<QPair<std::string, QByteArray>> &secrets)
{
    // The order of the three engines is the order in which the tests below list the answers: Bing,
    // Yandex, Baidu.
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Bing Webmaster API", "Action=" + server.url("/bing/") + "\r\nProtocol=BingWebmaster\r\n"},
                         {"Yandex Webmaster API", "Action=" + server.url("/v4/") + "\r\nProtocol=YandexWebmaster\r\n"},
                         {"Baidu", "Action=" + server.url("/urls") + "\r\nProtocol=Baidu\r\n"}}));
    dir.write(QStringLiteral("pages.txt"), "https://www.pekarna.example/\nhttps://www.pekarna.example/chleb\n");
    dir.write(QStringLiteral("Default.zpx"),
              // The pages are of a site that is not on this machine: none is fetched to be checked.
              "[Site]\r\nURL=https://www.pekarna.example/\r\n[Pages]\r\nSource=pages.txt\r\nNoCheck=1\r\n"
              "[Bing]\r\nSite=https://www.pekarna.example/\r\n[Yandex]\r\nHost=https:www.pekarna.example:443\r\n"
              "[Baidu]\r\nSite=www.pekarna.example\r\n");
    const QString secretsFile = dir.filePath(QStringLiteral("secrets.json"));
    for (const auto &[name, secret] : secrets) {
        std::string problem;
        // QVERIFY leaves a function with a bare return, which one that returns a value cannot do,
        // so a failure here ends the whole test program.
        if (!SecretStore::inFile(secretsFile).write(name, secret.toStdString(), problem))
            qFatal("cannot write the secrets file: %s", problem.c_str());
    }
    // Nothing is set in this process: the caller has to hand this list to runProgram or runSubmit,
    // or the program does not learn of the file.
    return {{QStringLiteral("ZENTAPORIX_SECRETS_FILE"), secretsFile}};
}

} // namespace

// zentaporix --submit as a separate process.
class TestUnattended : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A slot ending in _data fills the rows for the slot named before the suffix. The class has no
    // fields, and each test makes its own program folder, so a test can be run alone or moved.
    void submitsAgainstNginx();
    void everyEngineOkExitsWithZero();
    void interruptStopsTheRun();
    void runErrorExitsWithTwo();
    void unusableSiteFileExitsWithTwo_data();
    void unusableSiteFileExitsWithTwo();
    void noEngineExitsWithTwo_data();
    void noEngineExitsWithTwo();
    void engineOptionChoosesEngines();
    void controlCharactersAreShownEscaped();
    void silentEngineTimesOut();
    void noTimeLimitWaitsForTheAnswer();
    void progressOnlyOnATerminal_data();
    void progressOnlyOnATerminal();
    void relativePagesAreFoundFromTheCurrentFolder();
    void siteInEveryLanguage();
    void keyCheckComesFirst();
    void pagesAsJsonLines();
    void jsonLinesOfRunsThatFail();
    void leftOutAddressesAreCountedOnStderr();
    void changedPagesAndForget();
    void twoRunsAtOnceKeepBothRecords();
    void aRunWaitsForAnotherRunsLock();
    void exportPrintsTheRecordForScripts();
    void statusCountsWhatEachEngineTookAndWhatIsIndexed();
    void endlessRepliesStayWithinMemory_data();
    void endlessRepliesStayWithinMemory();
    void unreadableSitemapIsAWarning();
    void dryRunSendsNoSubmission_data();
    void dryRunSendsNoSubmission();
    void dryRunShowsAnEscapedAddressAsItIs();
    void proxies_data();
    void proxies();
    void webmasterApisLeaveNoCredentialAnywhere();
    void accountsTriesEachCredential();
    void leftOutReasonsStayEnglishForScripts();
    void whatScriptsReadStaysInEveryLanguage();
    void countsFollowTheLanguagePlurals_data();
    void countsFollowTheLanguagePlurals();
    void jsonKeepsTheEnglishOfATranslatedError_data();
    void jsonKeepsTheEnglishOfATranslatedError();
};

// The one test here that goes to a real web server. It covers GET with two inputs, POST, and an
// address that is not there, and then the complete set of files a run leaves.
void TestUnattended::submitsAgainstNginx()
{
    NginxServer nginx;
    QVERIFY2(nginx.started(), qPrintable(nginx.failure()));
    const QByteArray base = "http://127.0.0.1:" + QByteArray::number(nginx.httpPort());
    ProgramDir dir;
    // %URL% is to be replaced by the site's address, while the fixed values hold a space and an
    // ampersand, which a form has to encode.
    dir.write(
        QStringLiteral("Zentaporix.ini"),
        catalogue({{"Query",
                    "Action=" + base
                        + "/query\r\nMethod=GET\r\nNumOfInputs=2\r\nInput1=u\r\nValue1=%URL%\r\n"
                          "Input2=t\r\nValue2=fixed text\r\n"},
                   {"Echo", "Action=" + base + "/echo\r\nMethod=POST\r\nNumOfInputs=1\r\nInput1=q\r\nValue1=a b&c\r\n"},
                   {"Missing", "Action=" + base + "/missing\r\nMethod=GET\r\nNumOfInputs=0\r\n"}}));

    dir.write(QStringLiteral("sites/pizza.zpx"), "[Site]\r\nURL=http://S/\r\n");
    // The default site has another address, so the reports show whether the file named on the
    // command line was used.
    dir.write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=http://default.example/\r\n");
    const Finished run = runSubmit(dir, {dir.filePath(QStringLiteral("sites/pizza.zpx"))});

    const QString report = dir.path() + QStringLiteral("Report") + QDir::separator();
    // The 404 of one engine is enough for status 1, though the other two succeeded and the run
    // came to its end.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.lines,
             (QStringList{
                 QStringLiteral("Query\tOK\t") + report + QStringLiteral("Query.html\tHTTP 200, 1 address taken"),
                 QStringLiteral("Echo\tOK\t") + report + QStringLiteral("Echo.html\tHTTP 200, 1 address taken"),
                 QStringLiteral("Missing\tFailed\tNot Found\tHTTP 404"), QStringLiteral("Completed"), keptLogOf(dir)}));
    QCOMPARE(dir.read(QStringLiteral("Report/Query.html")), QByteArray("u=http%3A%2F%2FS%2F&t=fixed+text"));
    // In the form body of a POST the space is again a plus sign, and the ampersand is %26, so it
    // does not start a new field.
    QCOMPARE(dir.read(QStringLiteral("Report/Echo.html")), QByteArray("q=a+b%26c"));
    // 27 line ends in all, so any line added to or dropped from the log of a run with three
    // engines shows up here.
    QCOMPARE(dir.read(QStringLiteral("Report/LogFile.html")).count("\r\n"), 13 + 3 * 3 + 5);
    // The exact listing proves that the run left nothing else beside its reports. QDir sorts
    // without regard to case, which puts sites before Zentaporix.ini, and leaves hidden entries
    // out.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("Default.zpx"), QStringLiteral("Report"), QStringLiteral("sites"),
                          QStringLiteral("Zentaporix.ini")}));
    // Names starting with a dot are missing from the listing above, so the settings folder is
    // checked on its own.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral(".config/Ovrand"))));
    // A site file that was not used must keep its bytes.
    QCOMPARE(dir.read(QStringLiteral("Default.zpx")), QByteArray("[Site]\r\nURL=http://default.example/\r\n"));
}

// No reply is scripted and no site file is written: the server's standard answer and the program's
// defaults are enough for a success.
void TestUnattended::everyEngineOkExitsWithZero()
{
    ScriptedServer server;
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), oneEngine(server));
    const Finished run = runSubmit(dir);
    QCOMPARE(run.exitCode, 0);
    // The row of the engine, the word Completed and the path of the kept log.
    QCOMPARE(run.lines.size(), 3);
    // A successful run leaves stderr empty, so a scheduler that mails what it finds there has
    // nothing to send.
    QCOMPARE(run.errors, QByteArray());
}

void TestUnattended::interruptStopsTheRun()
{
    ScriptedServer server;
    // The first engine's request is taken and never answered, which keeps the run busy until the
    // signal comes.
    server.replies = {{.silent = true}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Slow", "Action=" + server.url("/1") + "\r\nMethod=GET\r\n"},
                         {"Never", "Action=" + server.url("/2") + "\r\nMethod=GET\r\n"}}));
    const Finished run = runSubmit(dir, {}, [&server](QProcess &program) {
        // Sending the signal from the server's callback makes sure that the request is under way,
        // with no guess about timing. The process number is read when the callback runs.
        server.onRequest = [&program] { ::kill(static_cast<pid_t>(program.processId()), SIGINT); };
    });
    // The shell's convention for a process stopped by a signal: 128 plus the number of SIGINT, 2.
    QCOMPARE(run.exitCode, 130);
    QCOMPARE(run.lines.first(), QStringLiteral("Slow\tFailed\tConnection aborted on request"));
    QCOMPARE(run.lines.at(1), QStringLiteral("Stopped"));
    // The second engine was never asked, so the interrupt ends the whole run and not just the
    // current request.
    QCOMPARE(server.requests.size(), 1);
    // The log still gets the row of the engine that was cut off.
    QVERIFY(dir.read(QStringLiteral("Report/LogFile.html")).contains("<tr><td>Slow</td>"));
}

void TestUnattended::runErrorExitsWithTwo()
{
    ScriptedServer server;
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"..", "Action=" + server.url("/1") + "\r\nMethod=GET\r\n"}}));
    const Finished run = runSubmit(dir);
    QCOMPARE(run.exitCode, 2);
    // This is an error of the run itself and not of one engine, so it goes to stderr, gives status
    // 2 and leaves no log.
    QVERIFY2(run.errors.contains("Cannot create file"), run.errors.constData());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Report/LogFile.html"))));
}

void TestUnattended::unusableSiteFileExitsWithTwo_data()
{
    QTest::addColumn<QString>("siteFile");
    QTest::addColumn<QByteArray>("message");

    // Three ways in which a path fails as a site file. Each expected text starts with the file's
    // name, so the message has to say which file it means.
    QTest::newRow("missing") << QStringLiteral("none.zpx") << QByteArray("none.zpx does not exist");
    QTest::newRow("a directory") << QStringLiteral("sites") << QByteArray("sites is a directory");
    QTest::newRow("no site file") << QStringLiteral("notes.txt") << QByteArray("notes.txt is not a site file");
}

void TestUnattended::unusableSiteFileExitsWithTwo()
{
    QFETCH(QString, siteFile);
    QFETCH(QByteArray, message);

    ScriptedServer server;
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), oneEngine(server));
    // Writing a file into sites also makes the folder that the second row names as its site file.
    dir.write(QStringLiteral("sites/a.zpx"), "[Site]\r\n");
    dir.write(QStringLiteral("notes.txt"), "shopping: flour, tomatoes\n");
    const Finished run = runSubmit(dir, {dir.filePath(siteFile)});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(message), run.errors.constData());
    // The site file is judged before anything else happens: no row is printed and no request goes
    // out, although the engine is ready to answer.
    QVERIFY(run.lines.isEmpty());
    QVERIFY(server.requests.isEmpty());
}

// The first three rows leave no engine to submit to; the last two ask for one by a name the
// catalogue lacks.
void TestUnattended::noEngineExitsWithTwo_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    // An empty text stands for no catalogue file at all, because the test writes the file only
    // when there is something to write.
    QTest::newRow("no catalogue") << QByteArray() << QStringList() << QByteArray("no engine was submitted to");
    QTest::newRow("empty catalogue") << QByteArray("[ListOfSites]\r\nNumberOfSites=0\r\n") << QStringList()
                                     << QByteArray("no engine was submitted to");
    QTest::newRow("no engine with a form") << catalogue({{"Manual", "HomePage=http://127.0.0.1/\r\n"}}) << QStringList()
                                           << QByteArray("no engine was submitted to");
    // No server is started for these rows. The address is never needed, since the unknown name has
    // to be refused first.
    QTest::newRow("unknown engine asked for")
        << catalogue({{"One", "Action=http://127.0.0.1:1/\r\nMethod=GET\r\n"}})
        << QStringList{QStringLiteral("--engine"), QStringLiteral("Nope")} << QByteArray("has no engine Nope");
    QTest::newRow("unknown engine to forget")
        << catalogue({{"One", "Action=http://127.0.0.1:1/\r\nMethod=GET\r\n"}})
        << QStringList{QStringLiteral("--forget"), QStringLiteral("--engine"), QStringLiteral("Nope")}
        << QByteArray("has no engine Nope");
}

void TestUnattended::noEngineExitsWithTwo()
{
    // In this function the name catalogue means the fetched bytes and hides the helper of the same
    // name.
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);

    ProgramDir dir;
    if (!catalogue.isEmpty())
        dir.write(QStringLiteral("Zentaporix.ini"), catalogue);
    dir.write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=http://p.example/\r\n");
    const bool forget = arguments.contains(QStringLiteral("--forget"));
    // Forgetting is an action of its own, so that row must run without the --submit that runSubmit
    // adds.
    const Finished run = forget ? runProgram(dir, arguments) : runSubmit(dir, arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(message), run.errors.constData());
    // A script that looks only for this word must not take such a run for a finished one.
    QVERIFY(!run.lines.contains(QStringLiteral("Completed")));
}

// An engine is named by its section or by its caption as the window shows it, in any case.
void TestUnattended::engineOptionChoosesEngines()
{
    ScriptedServer server;
    ProgramDir dir;
    // Written by hand, because the helper uses one text for both the list entry and the section,
    // while here the caption "Three (IndexNow)" belongs to the section [Three].
    dir.write(QStringLiteral("Zentaporix.ini"),
              "[ListOfSites]\r\nNumberOfSites=3\r\n1=One\r\n2=Two\r\n3=Three (IndexNow)\r\n[One]\r\nAction="
                  + server.url("/1") + "\r\nMethod=GET\r\n[Two]\r\nAction=" + server.url("/2")
                  + "\r\nMethod=GET\r\n[Three]\r\nAction=" + server.url("/3") + "\r\nMethod=GET\r\n");
    // The caption is given with a small t, and before One, so the test covers both the comparison
    // without case and the order.
    const Finished run = runSubmit(dir,
                                   {QStringLiteral("--engine"), QStringLiteral("three (IndexNow)"),
                                    QStringLiteral("--engine"), QStringLiteral("One")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(server.requests.size(), 2);
    // The requests follow the catalogue, /1 before /3, and not the order of the options. Two was
    // left out.
    QVERIFY(server.requests[0].startsWith("GET /1?"));
    QVERIFY(server.requests[1].startsWith("GET /3?"));
}

void TestUnattended::controlCharactersAreShownEscaped()
{
    ScriptedServer server;
    // The reason phrase carries terminal colour sequences, which would act on the reader's
    // terminal if the row repeated them.
    server.replies = {{.head = "HTTP/1.0 500 Bad \x1b[31mred\x1b[0m\r\n\r\n"}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), oneEngine(server));
    Finished run = runSubmit(dir);
    QCOMPARE(run.exitCode, 1);
    // Each escape character appears as the four printable characters \x1b, and the rest of the
    // phrase is kept.
    QCOMPARE(run.lines.first(), QStringLiteral("One\tFailed\tBad \\x1b[31mred\\x1b[0m\tHTTP 500"));

    // An error message names what the catalogue holds, on stderr as on stdout.
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Bad\x1b[2J/", "Action=" + server.url("/1") + "\r\nMethod=GET\r\n"}}));
    // The slash makes the report a file inside a folder that does not exist, so the run fails with
    // a message that has to quote the name.
    run = runSubmit(dir);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("Cannot create file ") && run.errors.contains("Bad\\x1b[2J/.html"),
             run.errors.constData());
    // Looks for the raw byte itself, so a message that holds both the escaped and the raw name
    // fails too.
    QVERIFY(!run.errors.contains('\x1b'));
}

void TestUnattended::silentEngineTimesOut()
{
    ScriptedServer server;
    ScriptedServer::Reply silent;
    // This server accepts the request and then says nothing, so only the time limit can end it.
    silent.silent = true;
    server.replies = {silent};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Slow", "Action=" + server.url("/1") + "\r\nMethod=GET\r\n"},
                         {"Next", "Action=" + server.url("/2") + "\r\nMethod=GET\r\n"}}));
    const Finished run = runSubmit(dir, {QStringLiteral("--timeout"), QStringLiteral("1")});
    QCOMPARE(run.exitCode, 1);
    // A timeout fails that engine alone. The next one still gets its request, and the status is 1
    // because one of the two failed.
    QCOMPARE(run.lines.first(), QStringLiteral("Slow\tFailed\tConnection timed out (Error #10060)"));
    QVERIFY(run.lines.at(1).startsWith(QStringLiteral("Next\tOK\t")));
}

// --timeout 0 is no limit: an answer that takes its time is waited for.
void TestUnattended::noTimeLimitWaitsForTheAnswer()
{
    ScriptedServer server;
    // The empty first chunk separates the head from the body by the delay, so the program has an
    // answer begun but not ended.
    server.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"", "late"}, .chunkDelayMs = 1500}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), oneEngine(server));
    const Finished run = runSubmit(dir, {QStringLiteral("--timeout"), QStringLiteral("0")});
    QCOMPARE(run.exitCode, 0);
    // The saved report shows that the late part was waited for, not just the head.
    QCOMPARE(dir.read(QStringLiteral("Report/One.html")), QByteArray("late"));
}

void TestUnattended::progressOnlyOnATerminal_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("stdoutToo"); // the terminal shows the rows as well

    // The four rows show that both conditions count: stderr must be a terminal, and the output
    // must not be JSON lines.
    QTest::newRow("a terminal") << true << false << true << false;
    QTest::newRow("a terminal that shows the rows too") << true << false << true << true;
    QTest::newRow("a terminal, but JSON lines") << true << true << false << false;
    QTest::newRow("a file or a pipe") << false << false << false << false;
}

// A run that takes its time rewrites one line on a terminal that a person watches, and writes
// nothing of it where a program reads.
void TestUnattended::progressOnlyOnATerminal()
{
    QFETCH(bool, terminal);
    QFETCH(bool, json);
    QFETCH(bool, shown);
    QFETCH(bool, stdoutToo);

    ScriptedServer server;
    // The pause makes the run long enough for a progress line with a passed second to appear.
    server.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"", "late"}, .chunkDelayMs = 1500}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Slow", "Action=" + server.url("/1") + "\r\nMethod=GET\r\n"}}));
    PseudoTerminal pty;
    QVERIFY(pty.opened());
    // Built here instead of with runProgram, because stderr and, in one row, stdout have to be the
    // terminal.
    QProcess program;
    program.setProcessEnvironment(schedulersEnvironment(dir));
    if (terminal)
        program.setStandardErrorFile(pty.name());
    if (stdoutToo)
        program.setStandardOutputFile(pty.name());
    QStringList arguments{QStringLiteral("--dir"), dir.path(), QStringLiteral("--submit")};
    if (json)
        arguments << QStringLiteral("--json");
    QSignalSpy finished(&program, &QProcess::finished);
    program.start(QStringLiteral(ZENTAPORIX_EXECUTABLE), arguments);
    QVERIFY(finished.wait(60000));
    QCOMPARE(program.exitCode(), 0);
    // Empty when stderr was sent to the terminal; that text comes from the terminal's own buffer.
    QByteArray written = program.readAllStandardError();
    if (terminal)
        written += pty.read();
    // The leading carriage return tells the progress line, which is written over itself, from the
    // row, which starts with the same name.
    QCOMPARE(written.contains("\rSlow: "), shown);
    if (stdoutToo) {
        // The progress line is gone before the row is printed, which starts a line of its own.
        QVERIFY2(written.contains("\r\x1b[KSlow\tOK"), written.constData());
    } else if (shown) {
        // The seconds are shown once the first has passed, and the clearing code after them
        // removes what is left of a longer earlier text.
        QVERIFY2(written.contains(" (1 s)\x1b[K"), written.constData());
        // The line is gone before the row is printed.
        QVERIFY(written.endsWith("\r\x1b[K"));
    } else {
        // A file or pipe gets no carriage return at all, so no trace of a rewritten line ends up
        // in a log.
        QVERIFY2(!written.contains('\r'), written.constData());
    }
}

// A relative --pages names a file of the folder the program was started in, not of the site
// file's folder.
void TestUnattended::relativePagesAreFoundFromTheCurrentFolder()
{
    ScriptedServer server;
    server.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), indexNowAndPlain(server));
    dir.write(QStringLiteral("sites/pizza.zpx"), "[Site]\r\nURL=" + server.url("/") + "\r\nIndexNowKey=abcdefgh12\r\n");
    // A decoy of the same name beside the site file, with a single page, so reading the wrong list
    // gives another count.
    dir.write(QStringLiteral("sites/pages.txt"), server.url("/wrong") + "\n");
    dir.write(QStringLiteral("work/pages.txt"), server.url("/a") + "\n" + server.url("/b") + "\n");

    QProcess program;
    program.setProcessEnvironment(schedulersEnvironment(dir));
    // Needs a process set up by hand, since runProgram leaves the working folder as it is.
    program.setWorkingDirectory(dir.filePath(QStringLiteral("work")));
    program.start(QStringLiteral(ZENTAPORIX_EXECUTABLE),
                  {QStringLiteral("--dir"), dir.path(), QStringLiteral("--submit"), QStringLiteral("--dry-run"),
                   QStringLiteral("--pages"), QStringLiteral("pages.txt"),
                   dir.filePath(QStringLiteral("sites/pizza.zpx"))});
    QSignalSpy finished(&program, &QProcess::finished);
    QVERIFY(finished.wait(60000));
    QCOMPARE(program.exitCode(), 0);
    // The site's own address and the two pages of work/ make three. The decoy would have given
    // two.
    QVERIFY2(program.readAllStandardOutput().contains("\t3 addresses\t"), "the pages of work/ were not read");
}

// Sends one site with a Cyrillic domain and path and a Czech title to an engine that takes UTF-8
// and to one that names no charset, and compares the requests byte for byte.
void TestUnattended::siteInEveryLanguage()
{
    ScriptedServer server;
    ProgramDir dir;
    const QByteArray form =
        "Method=GET\r\nNumOfInputs=2\r\nInput1=url\r\nValue1=%URL%\r\nInput2=t\r\nValue2=%TITLE%\r\n";
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Unicode", "Action=" + server.url("/u") + "\r\nCharset=UTF-8\r\n" + form},
                         {"Western", "Action=" + server.url("/w") + "\r\n" + form}}));
    // The file starts with a byte order mark and is stored as UTF-8, so reading it correctly is
    // part of the test.
    dir.write(QStringLiteral("site.zpx"),
              QStringLiteral("\uFEFF[Site]\r\nURL=https://\u043F\u0440\u0438\u043C\u0435\u0440."
                             "\u0440\u0444/\u0446\u0435\u043D\u044B\r\n"
                             "Title=Pek\u00E1rna U \u0158eky\r\n")
                  .toUtf8());
    const Finished run = runSubmit(dir, {dir.filePath(QStringLiteral("site.zpx"))});
    QCOMPARE(run.exitCode, 0);
    // The domain goes out in its ASCII form, xn--e1afmkfd.xn--p1ai. The path is percent-encoded
    // first, and the form then encodes those percent signs again, which turns %D1 into %25D1.
    const QByteArray address =
        "url=https%3A%2F%2Fxn%2D%2De1afmkfd%2Exn%2D%2Dp1ai%2F%25D1%2586%25D0%25B5%25D0%25BD%25D1%258B";
    QCOMPARE(server.requests.size(), 2);
    // With Charset=UTF-8 both accented letters take two bytes: %C3%A1 and %C5%98.
    QCOMPARE(server.requests[0],
             "GET /u?" + address + "&t=Pek%C3%A1rna+U+%C5%98eky HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    // Without a charset the first accented letter is the single byte E1. The second has no such
    // byte and becomes the character reference &#344;, 344 being hexadecimal 158, and its &, # and
    // ; are form-encoded in turn.
    QCOMPARE(server.requests[1],
             "GET /w?" + address + "&t=Pek%E1rna+U+%26%23344%3Beky HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    // The log follows the same rule as the engine without a charset: one byte where there is one,
    // a numeric reference otherwise.
    QVERIFY(dir.read(QStringLiteral("Report/LogFile.html")).contains("Site Name: Pek\xE1rna U &#344;eky\r\n"));
}

void TestUnattended::keyCheckComesFirst()
{
    ScriptedServer server;
    // Only the first request is scripted, and it is the one for the key file.
    server.replies = {{.head = "HTTP/1.0 404 Not Found\r\n\r\n"}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Now", "Action=" + server.url("/indexnow") + "\r\nMethod=GET\r\nProtocol=IndexNow\r\n"},
                         {"Later", "Action=" + server.url("/indexnow2") + "\r\nMethod=GET\r\nProtocol=IndexNow\r\n"},
                         {"Plain", "Action=" + server.url("/plain") + "\r\nMethod=GET\r\n"}}));
    dir.write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=" + server.url("/") + "\r\nIndexNowKey=abcdefgh12\r\n");
    const Finished run = runSubmit(dir);
    // The verdict names the exact address that was tried, which is the site's root plus the key
    // and .txt.
    const QString verdict = QStringLiteral("Key file %1 not found (HTTP 404): upload it to the site's root")
                                .arg(QString::fromLatin1(server.url("/abcdefgh12.txt")));
    QCOMPARE(run.exitCode, 1);
    // Both IndexNow engines fail with the same words, as they depend on the same key file.
    QCOMPARE(run.lines.mid(0, 2),
             (QStringList{QStringLiteral("Now\tFailed\t") + verdict, QStringLiteral("Later\tFailed\t") + verdict}));
    QVERIFY(run.lines.at(2).startsWith(QStringLiteral("Plain\tOK\t")));
    // The key file was read once, and nothing went to the IndexNow engines.
    QCOMPARE(server.requests.size(), 2);
    // With the count above this fixes the order: the key file before any engine, then only the
    // engine that needs no key.
    QVERIFY(server.requests[0].startsWith("GET /abcdefgh12.txt HTTP/1.0\r\n"));
    QVERIFY(server.requests[1].startsWith("GET /plain? HTTP/1.0\r\n"));
}

// Every line of a run names the run's moment and the site, so that a file of many nights reads
// back; the first line says what the run is to do, the last where its own log is kept.
void TestUnattended::pagesAsJsonLines()
{
    ScriptedServer server;
    // The key file's answer has to hold the key itself; the second reply is for the IndexNow
    // submission.
    server.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}},
                      {.head = "HTTP/1.0 202 Accepted\r\n\r\n"}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), indexNowAndPlain(server));
    // The page source lies beside the site file, which names it relative to itself.
    dir.write(QStringLiteral("sites/pizza.zpx"),
              "[Site]\r\nURL=" + server.url("/")
                  + "\r\nIndexNowKey=abcdefgh12\r\n[Pages]\r\nSource=pages.txt\r\nNoCheck=1\r\n");
    // One page of the site and one address with an escape character, which has to be refused and
    // reported.
    dir.write(QStringLiteral("sites/pages.txt"), server.url("/menu") + "\nhttps://elsewhere.example/\x1b[2J\n");

    // The moment in the output has whole seconds, so it may lie up to a second before a clock that
    // also counts fractions. One second is taken off to allow for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const Finished run = runSubmit(dir, {QStringLiteral("--json"), dir.filePath(QStringLiteral("sites/pizza.zpx"))});
    QCOMPARE(run.exitCode, 0);
    QList<QJsonObject> objects = jsonLines(run);
    // The start, the address left out, the two engines and the result.
    QCOMPARE(objects.size(), 5);
    const QString moment = objects[0].value(QStringLiteral("run")).toString();
    const QDateTime started = QDateTime::fromString(moment, Qt::ISODate);
    QVERIFY2(started >= before && started <= QDateTime::currentDateTime(), qPrintable(moment));
    // With Z or an offset such as +01:00 at its end the moment is clear on its own, whatever the
    // time zone of the reader.
    QVERIFY2(moment.contains(QRegularExpression(QStringLiteral("[+-]\\d\\d:\\d\\d$|Z$"))), qPrintable(moment));
    for (QJsonObject &object : objects) {
        // take removes the field it checks, so the comparisons below can ask for the exact set of
        // the remaining ones.
        QCOMPARE(object.take(QStringLiteral("run")), moment);
        QCOMPARE(object.take(QStringLiteral("site")), QStringLiteral("127.0.0.1"));
    }
    // The page source comes out as a full path, though the site file gives it relative to itself.
    QCOMPARE(objects[0],
             (QJsonObject{{QStringLiteral("pages"), dir.filePath(QStringLiteral("sites/pages.txt"))},
                          {QStringLiteral("engines"), QJsonArray{QStringLiteral("Now"), QStringLiteral("Plain")}}}));
    QCOMPARE(
        objects[1],
        (QJsonObject{{QStringLiteral("skipped"), QStringLiteral("https://elsewhere.example/%1B[2J")},
                     {QStringLiteral("reason"), QStringLiteral("not a valid address: it holds a control character")}}));
    const QString report = dir.path() + QStringLiteral("Report/");
    QJsonObject now = objects[2];
    // The time differs from run to run, so only its type is checked before the rest is compared as
    // a whole.
    QVERIFY(now.take(QStringLiteral("seconds")).isDouble());
    QCOMPARE(now,
             (QJsonObject{{QStringLiteral("engine"), QStringLiteral("Now")},
                          {QStringLiteral("status"), QStringLiteral("OK")},
                          {QStringLiteral("code"), 202},
                          {QStringLiteral("detail"), report + QStringLiteral("Now.html")},
                          {QStringLiteral("file"), report + QStringLiteral("Now.html")},
                          {QStringLiteral("urls"), 2}}));
    QCOMPARE(objects[3].value(QStringLiteral("engine")), QStringLiteral("Plain"));
    // The run's own log, which the next run leaves where it is.
    const QString keptLog =
        report + QStringLiteral("LogFile-%1.html").arg(started.toString(QStringLiteral("yyyy-MM-dd_HHmmss")));
    QCOMPARE(objects[4],
             (QJsonObject{{QStringLiteral("result"), QStringLiteral("completed")},
                          {QStringLiteral("ok"), 2},
                          {QStringLiteral("failed"), 0},
                          {QStringLiteral("log"), keptLog}}));
    QVERIFY(QFileInfo::exists(keptLog));
    // The body of the submission starts four bytes after the place where the blank line is found.
    // It lists the site's address first and then the page, the two that urls counted.
    QCOMPARE(QJsonDocument::fromJson(server.requests[1].mid(server.requests[1].indexOf("\r\n\r\n") + 4))
                 .object()
                 .value(QStringLiteral("urlList")),
             (QJsonArray{QString::fromLatin1(server.url("/")), QString::fromLatin1(server.url("/menu"))}));
}

// A night whose run could not even start has its line too; one whose key check failed tells
// the status the key file answered with.
void TestUnattended::jsonLinesOfRunsThatFail()
{
    // The one scripted answer is meant for the third run; the first two end before they send a
    // request.
    ScriptedServer server;
    server.replies = {{.head = "HTTP/1.0 404 Not Found\r\n\r\n"}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), indexNowAndPlain(server));
    dir.write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=" + server.url("/") + "\r\nIndexNowKey=abcdefgh12\r\n");

    Finished run = runSubmit(dir, {QStringLiteral("--json"), dir.filePath(QStringLiteral("none.zpx"))});
    QCOMPARE(run.exitCode, 2);
    QList<QJsonObject> objects = jsonLines(run);
    // An error before the run begins is still one whole JSON line, so a file that collects the
    // nights has no gap.
    QCOMPARE(objects.size(), 1);
    QVERIFY(QDateTime::fromString(objects[0].take(QStringLiteral("run")).toString(), Qt::ISODate).isValid());
    // No site could be read, so its field is there with the value null rather than missing.
    QCOMPARE(
        objects[0],
        (QJsonObject{{QStringLiteral("result"), QStringLiteral("error")},
                     {QStringLiteral("message"),
                      QStringLiteral("the site file %1 does not exist").arg(dir.filePath(QStringLiteral("none.zpx")))},
                     {QStringLiteral("site"), QJsonValue()}}));

    // The command line itself cannot be read here, and the error still has to come as JSON because
    // --json is among the arguments.
    run = runSubmit(dir, {QStringLiteral("--json"), QStringLiteral("--bogus")});
    QCOMPARE(run.exitCode, 2);
    objects = jsonLines(run);
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects[0].value(QStringLiteral("result")), QStringLiteral("error"));
    QCOMPARE(objects[0].value(QStringLiteral("message")), QStringLiteral("Unknown option 'bogus'."));

    run = runSubmit(dir, {QStringLiteral("--json"), QStringLiteral("--engine"), QStringLiteral("Now")});
    QCOMPARE(run.exitCode, 1);
    objects = jsonLines(run);
    // The start, the row of the one engine chosen and the result.
    QCOMPARE(objects.size(), 3);
    QCOMPARE(objects[1].value(QStringLiteral("engine")), QStringLiteral("Now"));
    QCOMPARE(objects[1].value(QStringLiteral("status")), QStringLiteral("Failed"));
    // The engine was never asked; the code is that of the key file, and urls is 0 because nothing
    // was taken.
    QCOMPARE(objects[1].value(QStringLiteral("code")), 404);
    QCOMPARE(objects[1].value(QStringLiteral("urls")), 0);
    QCOMPARE(objects[2].value(QStringLiteral("failed")), 1);
}

// A nightly mail does not repeat hundreds of lines: the log names them, stderr counts them.
void TestUnattended::leftOutAddressesAreCountedOnStderr()
{
    ScriptedServer server;
    server.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), indexNowAndPlain(server));
    dir.write(QStringLiteral("Default.zpx"),
              "[Site]\r\nURL=" + server.url("/")
                  + "\r\nIndexNowKey=abcdefgh12\r\n[Pages]\r\nSource=pages.txt\r\nNoCheck=1\r\n");
    QByteArray pages = server.url("/menu") + "\n";
    // These addresses belong to another host than the site, so all 300 are left out and only /menu
    // goes with the site's address.
    for (int i = 0; i < 300; ++i)
        pages += "https://elsewhere.example/" + QByteArray::number(i) + "\n";
    dir.write(QStringLiteral("pages.txt"), pages);

    const Finished run = runSubmit(dir);
    QCOMPARE(run.exitCode, 0);
    // Exactly one line on stderr, with the count and the path of the log that has the details.
    QCOMPARE(run.errors, "zentaporix: 300 addresses left out; see " + keptLogOf(dir).toUtf8() + "\n");
    // The log holds a row for each address, and each only once, although two engines ran.
    QCOMPARE(dir.read(QStringLiteral("Report/LogFile.html")).count("<td>Left out</td>"), 300);
}

// --changed sends an engine only what it has not taken; --forget, alone or before a run,
// makes the next run send everything again.
// Another run is writing the ledger: this one waits for it, then changes the record.
void TestUnattended::aRunWaitsForAnotherRunsLock()
{
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Now", "Action=http://127.0.0.1:1/\r\nProtocol=IndexNow\r\n"}}));
    dir.write(QStringLiteral("pizza.zpx"), "[Site]\r\nURL=https://pizza.example/\r\n");
    // A record line holds the engine, the address, the moment it was taken and a last field that
    // may be empty, with tabs between them.
    writeRecord(dir.path(), "pizza.example", "Now\thttps://pizza.example/\t2026-12-01T10:00:00Z\t\n");
    // The other run holds the ledger's write lock for two seconds.
    QProcess otherRun;
    // With isolation_level=None Python starts no transaction of its own, and BEGIN IMMEDIATE takes
    // SQLite's write lock at once instead of at the first change.
    otherRun.start(QStringLiteral("python3"),
                   {QStringLiteral("-c"),
                    QStringLiteral("import sqlite3, sys, time\n"
                                   "ledger = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                   "ledger.execute('BEGIN IMMEDIATE')\n"
                                   "print('held', flush=True)\n"
                                   "time.sleep(2)\n"
                                   "ledger.execute('COMMIT')\n"),
                    ProgramFiles(dir.path()).ledgerFile()});
    // The word is printed after the lock is taken, so the program cannot start before the ledger
    // is really held.
    QVERIFY(otherRun.waitForReadyRead(10000));
    QElapsedTimer held;
    held.start();
    const Finished run = runProgram(dir, {QStringLiteral("--forget"), dir.filePath(QStringLiteral("pizza.zpx"))});
    // It could only end once the other let go.
    QVERIFY2(held.elapsed() >= 1500, qPrintable(QString::number(held.elapsed())));
    // The state is looked at first, because waitForFinished returns false for a process that has
    // already ended.
    QVERIFY(otherRun.state() == QProcess::NotRunning || otherRun.waitForFinished(10000));
    QCOMPARE(otherRun.exitCode(), 0);
    QCOMPARE(run.exitCode, 0);
    // The record was still whole after the wait: its one address was found and forgotten.
    QCOMPARE(run.lines, QStringList{QStringLiteral("Forgot 1 address that the engines took for pizza.example")});
}

// --export prints the site's record as the ledger holds it, the record file of an earlier
// version read into it first; a ledger that cannot be read ends with status 2 and says so.
void TestUnattended::exportPrintsTheRecordForScripts()
{
    ProgramDir dir;
    // The catalogue lists no engine, so what is printed can only come from the record.
    dir.write(QStringLiteral("Zentaporix.ini"), catalogue({}));
    dir.write(QStringLiteral("pizza.zpx"), "[Site]\r\nURL=https://pizza.example/\r\n");
    // The two lines stand in reverse order of their addresses, and only one has the fourth field.
    dir.write(QStringLiteral("Submitted/pizza.example.tsv"),
              "Now\thttps://pizza.example/menu\t2026-12-01T10:00:00Z\t2026-11-30T08:00:00Z\n"
              "Now\thttps://pizza.example/\t2026-12-01T10:00:00Z\t\n");
    const QStringList arguments{QStringLiteral("--export"), dir.filePath(QStringLiteral("pizza.zpx"))};
    Finished run = runProgram(dir, arguments);
    QCOMPARE(run.exitCode, 0);
    // Two heading lines come first. The addresses are then in order, "/" before "/menu", and an
    // empty last field keeps its tab.
    QCOMPARE(run.lines.mid(2),
             (QStringList{QStringLiteral("Now\thttps://pizza.example/\t2026-12-01T10:00:00Z\t"),
                          QStringLiteral("Now\thttps://pizza.example/menu\t2026-12-01T10:00:00Z\t"
                                         "2026-11-30T08:00:00Z")}));
    QVERIFY(run.lines.value(0).startsWith(QStringLiteral("# What each engine took of the pages of pizza.example")));

    // 4096 bytes of x are no SQLite database, so the ledger left by the first export can no longer
    // be opened.
    dir.write(QStringLiteral("Ledger.db"), QByteArray(4096, 'x'));
    run = runProgram(dir, arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("Ledger.db is damaged"), run.errors.constData());

    // Reading and erasing the record in one command is refused instead of being done in some
    // order.
    run = runProgram(dir, {QStringLiteral("--export"), QStringLiteral("--forget")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("--export goes alone"), run.errors.constData());
}

// --status counts, per engine, the pages it took and those of its index; --json adds one line
// per page and engine, and --engine chooses the engines.
void TestUnattended::statusCountsWhatEachEngineTookAndWhatIsIndexed()
{
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Now", "Action=http://127.0.0.1:1/\r\nProtocol=IndexNow\r\n"},
                         {"Google", "Action=http://127.0.0.1:1/\r\nProtocol=GoogleSearchConsole\r\n"},
                         {"Yandex", "Action=http://127.0.0.1:1/\r\nProtocol=YandexWebmaster\r\nInspectPages=1\r\n"}}));
    dir.write(QStringLiteral("pizza.zpx"), "[Site]\r\nURL=https://pizza.example/\r\n");
    // Only Now has taken pages, so the other two engines have to appear with 0 and not be dropped.
    writeRecord(dir.path(), "pizza.example",
                "Now\thttps://pizza.example/\t2026-12-01T10:00:00Z\t\n"
                "Now\thttps://pizza.example/menu\t2026-12-01T10:00:00Z\t\n");
    const RecordPlace place = recordPlace(ProgramFiles(dir.path()), "pizza.example");
    // Each reading holds its moment in milliseconds, whether the page is in the index, the
    // engine's own words and the raw answer.
    indexreadings::add(
        place, "Google",
        {{"https://pizza.example/", {1796083200000, true, "Submitted and indexed", "{}"}},
         {"https://pizza.example/menu", {1796083200000, false, "Crawled - currently not indexed", "{}"}}});
    // This page waits and was not taken, so it raises only the second column of Now.
    waitingpages::replace(place, "Now", {"https://pizza.example/new"}, 1796083200000);
    // A recrawl task's state tells nothing of Yandex's index.
    indexreadings::add(place, "Yandex",
                       {{"https://pizza.example/", {1796083200000, false, "DONE", R"({"taskId":"t"})", false}}});
    const QString site = dir.filePath(QStringLiteral("pizza.zpx"));
    Finished run = runProgram(dir, {QStringLiteral("--status"), site});
    QCOMPARE(run.exitCode, 0);
    // The engines come sorted by name, not in the order of the catalogue. A dash means that
    // nothing is known of the index, which differs from a 0 that was counted.
    QCOMPARE(run.lines,
             (QStringList{QStringLiteral("# engine\ttaken\twaiting\tin its index\tnot in its index"),
                          QStringLiteral("Google\t0\t0\t1\t1"), QStringLiteral("Now\t2\t1\t-\t-"),
                          QStringLiteral("Yandex\t0\t0\t-\t-")}));

    run = runProgram(dir,
                     {QStringLiteral("--status"), QStringLiteral("--json"), QStringLiteral("--engine"),
                      QStringLiteral("Google"), site});
    QCOMPARE(run.exitCode, 0);
    const QList<QJsonObject> lines = jsonLines(run);
    // One line for the engine, then one for each of its two pages.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].value(QStringLiteral("indexed")).toInteger(), 1);
    QCOMPARE(lines[2].value(QStringLiteral("url")).toString(), QStringLiteral("https://pizza.example/menu"));
    QCOMPARE(lines[2].value(QStringLiteral("state")).toString(), QStringLiteral("Crawled - currently not indexed"));
    // The default given here is true, so a missing field fails the check instead of passing for
    // false.
    QCOMPARE(lines[2].value(QStringLiteral("indexed")).toBool(true), false);
    // 1796083200000 milliseconds since 1970 are 20788 whole days, which is midnight UTC on 1
    // December 2026.
    QCOMPARE(lines[2].value(QStringLiteral("read")).toString(), QStringLiteral("2026-12-01T00:00:00Z"));

    // An engine that offers no index status says so.
    run = runProgram(dir,
                     {QStringLiteral("--status"), QStringLiteral("--json"), QStringLiteral("--engine"),
                      QStringLiteral("Now"), site});
    QCOMPARE(jsonLines(run).value(0).value(QStringLiteral("indexStatus")).toString(), QStringLiteral("not offered"));

    // --status only reads, and it refuses to be combined with a submission.
    run = runProgram(dir, {QStringLiteral("--status"), QStringLiteral("--submit")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("--status goes alone"), run.errors.constData());
}

// Follows one record through several runs: everything new, nothing changed, forgotten, and new
// again. Each step builds on what the run before it left in the folder.
void TestUnattended::changedPagesAndForget()
{
    ScriptedServer server;
    const ScriptedServer::Reply key{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), indexNowAndPlain(server));
    dir.write(QStringLiteral("pizza.zpx"),
              "[Site]\r\nURL=" + server.url("/")
                  + "\r\nIndexNowKey=abcdefgh12\r\n[Pages]\r\nSource=pages.txt\r\nNoCheck=1\r\n");
    dir.write(QStringLiteral("pages.txt"), server.url("/menu"));
    const QString site = dir.filePath(QStringLiteral("pizza.zpx"));
    const QString changed = QStringLiteral("--changed");

    // Each run reads the key file anew, so its answer has to be supplied again before every
    // submission.
    server.replies = {key};
    Finished run = runSubmit(dir, {changed, QStringLiteral("--json"), site});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject now = jsonLines(run).value(1);
    // The site's own address and /menu. As the record was empty, both count as new.
    QCOMPARE(now.value(QStringLiteral("urls")), 2);
    for (const auto &[name, count] : {std::pair{"new", 2}, {"updated", 0}, {"removed", 0}, {"unchanged", 0}})
        QCOMPARE(now.value(QString::fromLatin1(name)), count);

    server.replies = {key};
    server.requests.clear();
    // The same pages a second time: Now has nothing to send and still ends as OK.
    run = runSubmit(dir, {changed, site});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.value(0), QStringLiteral("Now\tOK\tnothing changed\t2 unchanged"));
    // The key file and the plain engine. No submission went to Now, and Plain, which keeps no
    // record of pages, is asked every time.
    QCOMPARE(server.requests.size(), 2);
    QVERIFY(server.requests[1].startsWith("GET /plain"));

    // Forgetting for a single engine names that engine in the line; without --engine the text
    // speaks of the engines.
    run = runProgram(dir, {QStringLiteral("--forget"), QStringLiteral("--engine"), QStringLiteral("Now"), site});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, QStringList{QStringLiteral("Forgot 2 addresses that Now took for 127.0.0.1")});
    QVERIFY(recordText(dir.path(), "127.0.0.1").isEmpty());

    server.replies = {key};
    server.requests.clear();
    run = runSubmit(dir, {changed, site});
    // With the record emptied the two pages are new again, although neither the list nor the site
    // changed.
    QCOMPARE(run.lines.value(0),
             QStringLiteral("Now\tOK\t%1\tHTTP 200, 2 addresses taken: 2 new")
                 .arg(dir.filePath(QStringLiteral("Report/Now.html"))));

    server.replies = {key};
    // The record is cleared before the submission of the same command, so the line about
    // forgetting comes first and all pages are sent again.
    run = runSubmit(dir, {QStringLiteral("--forget"), changed, site});
    QCOMPARE(run.lines.value(0), QStringLiteral("Forgot 2 addresses that the engines took for 127.0.0.1"));
    QVERIFY(run.lines.value(1).endsWith(QStringLiteral("HTTP 200, 2 addresses taken: 2 new")));

    run = runProgram(dir, {QStringLiteral("--forget"), QStringLiteral("--dry-run"), QStringLiteral("--submit"), site});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.errors.contains("--forget changes the record, which --dry-run does not do"));

    // The engine is asked for in small letters and comes back in the catalogue's spelling. The 2
    // are the pages that the last full run took again.
    run = runProgram(dir,
                     {QStringLiteral("--forget"), QStringLiteral("--json"), QStringLiteral("--engine"),
                      QStringLiteral("now"), site});
    QCOMPARE(run.exitCode, 0);
    QJsonObject forgot = jsonLines(run).value(0);
    QVERIFY(forgot.take(QStringLiteral("run")).isString());
    QCOMPARE(forgot,
             (QJsonObject{{QStringLiteral("forgot"), 2},
                          {QStringLiteral("engines"), QJsonArray{QStringLiteral("Now")}},
                          {QStringLiteral("site"), QStringLiteral("127.0.0.1")}}));
}

// A slow run and a quick one on the same site, in two processes: the record keeps what each
// engine took, whichever ends last.
void TestUnattended::twoRunsAtOnceKeepBothRecords()
{
    ScriptedServer server;
    const ScriptedServer::Reply key{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}};
    // The slow engine's answer takes three seconds to end.
    const ScriptedServer::Reply slow{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"a", "b"}, .chunkDelayMs = 1500};
    // The replies are shared by both processes in the order of arrival: the key and the slow
    // answer go to the first run, the second key to the quick one, whose submission then gets the
    // standard answer.
    server.replies = {key, slow, key};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Slow", "Action=" + server.url("/slow") + "\r\nMethod=GET\r\nProtocol=IndexNow\r\n"},
                         {"Quick", "Action=" + server.url("/quick") + "\r\nMethod=GET\r\nProtocol=IndexNow\r\n"}}));
    dir.write(QStringLiteral("Default.zpx"),
              "[Site]\r\nURL=" + server.url("/")
                  + "\r\nIndexNowKey=abcdefgh12\r\n[Pages]\r\nSource=pages.txt\r\nNoCheck=1\r\n");
    dir.write(QStringLiteral("pages.txt"), server.url("/a") + "\n" + server.url("/b") + "\n");

    std::unique_ptr<QSignalSpy> quickFinished;
    QProcess quick;
    const Finished slowRun = runSubmit(dir, {QStringLiteral("--engine"), QStringLiteral("Slow")}, [&](QProcess &) {
        // Once the slow engine has its batch, the quick run starts and ends.
        server.onRequest = [&] {
            // The second request is the slow engine's batch. Only at that count is the quick run
            // started, so it runs while the first still waits, and it is not started again by
            // later requests.
            if (server.requests.size() != 2)
                return;
            quick.setProcessEnvironment(schedulersEnvironment(dir));
            quick.setProgram(QStringLiteral(ZENTAPORIX_EXECUTABLE));
            quick.setArguments({QStringLiteral("--dir"), dir.path(), QStringLiteral("--submit"),
                                QStringLiteral("--engine"), QStringLiteral("Quick")});
            // The spy can be made only here, when the second process is about to start; a null
            // pointer afterwards tells that it never did.
            quickFinished = std::make_unique<QSignalSpy>(&quick, &QProcess::finished);
            quick.start();
        };
    });
    // The quick run has usually ended while the slow one was still being waited for. A wait for a
    // signal that already came would run out, so the count is looked at first.
    QVERIFY(quickFinished && (quickFinished->count() > 0 || quickFinished->wait(60000)));
    QCOMPARE(quick.exitCode(), 0);
    QCOMPARE(slowRun.exitCode, 0);
    // A key file and a submission for each of the two runs.
    QCOMPARE(server.requests.size(), 4);

    const QByteArray record = recordText(dir.path(), "127.0.0.1");
    // Six entries are expected, two engines with three addresses each. A run that saved only its
    // own view of the record would have wiped the other's three.
    for (const QByteArray engine : {"Slow", "Quick"}) {
        for (const QByteArray path : {"/", "/a", "/b"})
            QVERIFY2(record.contains(engine + "\t" + server.url(path) + "\t"), record.constData());
    }
}

void TestUnattended::endlessRepliesStayWithinMemory_data()
{
    QTest::addColumn<int>("endlessReply"); // which reply never ends: 0 the key file, 1 the pages, 2 the answer
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");

    // The port is not known while the rows are made, so %1 stands for the server's address and is
    // filled in by the test.
    QTest::newRow("key file") << 0 << 1
                              << QStringLiteral("Now\tFailed\tKey file %1/abcdefgh12.txt is larger than 1 KiB");
    QTest::newRow("page list") << 1 << 1
                               << QStringLiteral(
                                      "Now\tFailed\tPages from %1/pages.txt cannot be read: it is larger than "
                                      "50 MB");
    // An endless answer to the submission is no failure: the status line has told the result, so
    // the row is OK and the exit status 0.
    QTest::newRow("answer") << 2 << 0 << QStringLiteral("Now\tOK\t");
}

// A server that never stops sending costs the run no more than its limits: the process's peak
// memory stays under 100 MiB.
void TestUnattended::endlessRepliesStayWithinMemory()
{
    QFETCH(int, endlessReply);
    QFETCH(int, exitCode);
    QFETCH(QString, line);

    ScriptedServer server;
    // In the order of the requests: the key file, the list of pages, the answer to the submission.
    // endlessReply is the index of the one that gets no end.
    server.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}},
                      {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {server.url("/a")}},
                      {.head = "HTTP/1.0 200 OK\r\n\r\n"}};
    server.replies[endlessReply].endless = true;
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Now", "Action=" + server.url("/indexnow") + "\r\nMethod=GET\r\nProtocol=IndexNow\r\n"}}));
    dir.write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=" + server.url("/") + "\r\nIndexNowKey=abcdefgh12\r\n");

    QProcess program;
    program.setProcessEnvironment(schedulersEnvironment(dir));
    QSignalSpy finished(&program, &QProcess::finished);
    const QString peak = dir.filePath(QStringLiteral("peak.txt"));
    // GNU time runs the program and writes its peak resident memory in KiB to the file, away from
    // the program's own stderr. It passes the exit status on.
    program.start(QStringLiteral("/usr/bin/time"),
                  {QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), peak,
                   QStringLiteral(ZENTAPORIX_EXECUTABLE), QStringLiteral("--dir"), dir.path(),
                   QStringLiteral("--submit"), QStringLiteral("--pages"),
                   QString::fromLatin1(server.url("/pages.txt"))});
    QVERIFY(finished.wait(60000));
    QCOMPARE(program.exitCode(), exitCode);
    const QString firstLine = QString::fromUtf8(program.readAllStandardOutput()).section(u'\n', 0, 0);
    // replace changes the string it is called on, so it works on a copy. Only the start is
    // compared, because an OK row goes on with a path.
    QVERIFY2(firstLine.startsWith(QString(line).replace(QStringLiteral("%1"), QString::fromLatin1(server.url("")))),
             qPrintable(firstLine));
#ifdef __SANITIZE_ADDRESS__
    // Exit status and row are checked before this point, so such a build still tests the limits
    // and skips only the measurement.
    QSKIP("The peak memory is measured in the build without AddressSanitizer, whose own memory would count");
#endif
    // GNU time's last line: after "Command exited with non-zero status" when there is one.
    const qint64 peakKib = dir.read(QStringLiteral("peak.txt")).trimmed().split('\n').constLast().toLongLong();
    // toLongLong gives 0 for text it cannot read, so the first condition keeps a failed
    // measurement from passing as a small one.
    QVERIFY2(peakKib > 0 && peakKib < 100 * 1024, qPrintable(QStringLiteral("peak memory %1 KiB").arg(peakKib)));
}

// A sitemap of the index that cannot be read is named on its own line; the engine takes the
// others' pages, says what it missed, and the run does not end as a success.
void TestUnattended::unreadableSitemapIsAWarning()
{
    ScriptedServer server;
    const QByteArray index = "<sitemapindex xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\"><sitemap><loc>"
        + server.url("/a.txt") + "</loc></sitemap><sitemap><loc>" + server.url("/b.txt")
        + "</loc></sitemap></sitemapindex>";
    // The answers follow the order of reading: key file, index, first sitemap, second sitemap. The
    // submission itself gets the standard answer.
    server.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}},
                      {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {index}},
                      {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {server.url("/a1")}},
                      {.head = "HTTP/1.0 404 Not Found\r\n\r\n"}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Now", "Action=" + server.url("/indexnow") + "\r\nMethod=GET\r\nProtocol=IndexNow\r\n"}}));
    dir.write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=" + server.url("/") + "\r\nIndexNowKey=abcdefgh12\r\n");

    const Finished run = runSubmit(
        dir, {QStringLiteral("--json"), QStringLiteral("--pages"), QString::fromLatin1(server.url("/index.xml"))});
    // The engine's row is OK, yet the status is 1, so a scheduler notices that pages may be
    // missing.
    QCOMPARE(run.exitCode, 1);
    QList<QJsonObject> objects = jsonLines(run);
    // The start, the unreadable sitemap, the engine and the result.
    QCOMPARE(objects.size(), 4);
    objects[1].remove(QStringLiteral("run"));
    objects[1].remove(QStringLiteral("site"));
    QCOMPARE(objects[1],
             (QJsonObject{{QStringLiteral("unreadable"), QString::fromLatin1(server.url("/b.txt"))},
                          {QStringLiteral("reason"), QStringLiteral("HTTP 404 Not Found")}}));
    const QJsonObject now = objects[2];
    QCOMPARE(now.value(QStringLiteral("status")), QStringLiteral("OK"));
    // The site's own address and the one page of the sitemap that could be read.
    QCOMPARE(now.value(QStringLiteral("urls")), 2);
    QCOMPARE(now.value(QStringLiteral("warnings")), QJsonArray{QStringLiteral("1 sitemap could not be read")});
}

void TestUnattended::dryRunSendsNoSubmission_data()
{
    QTest::addColumn<QByteArray>("keyReply");
    QTest::addColumn<int>("exitCode");

    // Here the text is a complete answer, head and body in one piece, so no separate chunks are
    // needed.
    QTest::newRow("key file in place") << QByteArray("HTTP/1.0 200 OK\r\n\r\nabcdefgh12") << 0;
    QTest::newRow("no key file") << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n") << 1;
}

void TestUnattended::dryRunSendsNoSubmission()
{
    QFETCH(QByteArray, keyReply);
    QFETCH(int, exitCode);

    ScriptedServer server;
    server.replies = {{keyReply, {}}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), indexNowAndPlain(server));
    // The site file names a page source that does not exist. The run can succeed only if --pages
    // takes its place.
    dir.write(QStringLiteral("Default.zpx"),
              "[Site]\r\nURL=" + server.url("/") + "\r\nIndexNowKey=abcdefgh12\r\n[Pages]\r\nSource=missing.txt\r\n");
    dir.write(QStringLiteral("pages.txt"), server.url("/a") + "\n" + server.url("/b") + "\n");

    const Finished run = runSubmit(
        dir, {QStringLiteral("--dry-run"), QStringLiteral("--pages"), dir.filePath(QStringLiteral("pages.txt"))});
    QCOMPARE(run.exitCode, exitCode);
    // Even a dry run really reads the key file, since that changes nothing. It must be the only
    // request.
    QCOMPARE(server.requests.size(), 1);
    QVERIFY(server.requests[0].startsWith("GET /abcdefgh12.txt HTTP/1.0\r\n"));
    // Nothing was submitted, so there must be no log that looks like that of a run.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Report/LogFile.html"))));
    QCOMPARE(run.lines.size(), 3);
    // The site's address and the two pages make three. The row says POST although the catalogue
    // says GET, because an IndexNow list goes out as a body.
    if (exitCode == 0)
        QVERIFY2(run.lines[0].startsWith(
                     QStringLiteral("Now\tPOST\t%1\t3 addresses\t").arg(QString::fromLatin1(server.url("/indexnow")))),
                 qPrintable(run.lines[0]));
    else
        QVERIFY(run.lines[0].startsWith(QStringLiteral("Now\tFailed\tKey file ")));
    // The plain engine is shown as usual in both rows, as it does not depend on the key file.
    QVERIFY(run.lines[1].startsWith(QStringLiteral("Plain\tGET\t%1?").arg(QString::fromLatin1(server.url("/plain")))));
    QCOMPARE(run.lines[2], QStringLiteral("Dry run: nothing was submitted"));
}

// An address that holds "%2F" and "%5B" is printed as it goes out, its escapes untouched.
void TestUnattended::dryRunShowsAnEscapedAddressAsItIs()
{
    ScriptedServer server;
    ProgramDir dir;
    const QByteArray action = server.url("/sites/https%3A%2F%2Fwww.pekarna.example%2F/add%5B1%5D");
    dir.write(QStringLiteral("Zentaporix.ini"), catalogue({{"Plain", "Action=" + action + "\r\nMethod=POST\r\n"}}));
    const Finished run = runSubmit(dir, {QStringLiteral("--dry-run")});
    QCOMPARE(run.exitCode, 0);
    // A single arg call puts the address in without looking at it again. A second one would take
    // the %2 of %2F for a place marker.
    QCOMPARE(run.lines.value(0),
             QStringLiteral("Plain\tPOST\t%1\t1 address\t0 bytes").arg(QString::fromLatin1(action)));
    // The engine has no key file to check, so this dry run sends nothing at all.
    QVERIFY(server.requests.isEmpty());
}

void TestUnattended::proxies_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("throughProxy");

    // The option and the variable each have to lead through the proxy; the third row sets the
    // variable and then exempts the engine's host.
    QTest::newRow("--proxy") << QStringLiteral("option") << true;
    QTest::newRow("http_proxy") << QStringLiteral("environment") << true;
    QTest::newRow("no_proxy names the engine's host") << QStringLiteral("excepted") << false;
}

void TestUnattended::proxies()
{
    QFETCH(QString, route);
    QFETCH(bool, throughProxy);

    ScriptedServer proxy;
    ScriptedServer engine;
    const QString proxyAddress = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
    // Through a proxy, the engine's name is never looked up: only the proxy's is.
    const QByteArray action = throughProxy ? QByteArray("http://engine.invalid/add") : engine.url("/add");
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), catalogue({{"One", "Action=" + action + "\r\nMethod=GET\r\n"}}));
    QStringList arguments;
    QList<QPair<QString, QString>> variables;
    if (route == QStringLiteral("option"))
        arguments = {QStringLiteral("--proxy"), proxyAddress};
    else
        variables = {{QStringLiteral("http_proxy"), QStringLiteral("http://") + proxyAddress}};
    if (route == QStringLiteral("excepted"))
        variables.append({QStringLiteral("no_proxy"), QStringLiteral("localhost, .127.0.0.1")});

    const Finished run = runSubmit(dir, arguments, {}, variables);
    QCOMPARE(run.exitCode, 0);
    // Both servers are counted, so a request that went out twice, or to the wrong one, is noticed.
    QCOMPARE(proxy.requests.size(), throughProxy ? 1 : 0);
    QCOMPARE(engine.requests.size(), throughProxy ? 0 : 1);
    if (throughProxy)
        QVERIFY(proxy.requests[0].startsWith("GET http://engine.invalid/add? HTTP/1.0\r\n"));
}

// A run to the three webmaster APIs named with --engine (their credentials are in no
// settings of this user): what it printed and every file it wrote hold no credential.
void TestUnattended::webmasterApisLeaveNoCredentialAnywhere()
{
    const ProgramDir dir;
    ScriptedServer server;
    const auto secrets = webmasterSite(
        dir, server, {{"bing-api-key", kBingKey}, {"yandex-token", kYandexToken}, {"baidu-token", kBaiduToken}});
    // Seven answers in the order of the requests: quota and submission for Bing; user, quota and
    // one request for each of the two pages for Yandex; a refusal for Baidu.
    server.replies = {jsonAnswer("200 OK", R"({"d":{"DailyQuota":1,"MonthlyQuota":100}})"),
                      jsonAnswer("200 OK", R"({"d":null})"),
                      jsonAnswer("200 OK", R"({"user_id":42})"),
                      jsonAnswer("200 OK", R"({"daily_quota":20,"quota_remainder":20})"),
                      jsonAnswer("202 Accepted", R"({"task_id":"1","quota_remainder":19})"),
                      jsonAnswer("202 Accepted", R"({"task_id":"2","quota_remainder":18})"),
                      jsonAnswer("401 Unauthorized", R"({"error":401,"message":"token is not valid"})")};
    const QStringList arguments{QStringLiteral("--json"),
                                QStringLiteral("--engine"),
                                QStringLiteral("Bing Webmaster API"),
                                QStringLiteral("--engine"),
                                QStringLiteral("Yandex Webmaster API"),
                                QStringLiteral("--engine"),
                                QStringLiteral("Baidu")};
    const Finished run = runSubmit(dir, arguments, {}, secrets);

    // Bing and Yandex took pages, but Baidu refused the token, and one failure sets the status.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(server.requests.size(), 7);
    const QList<QJsonObject> lines = jsonLines(run);
    // Finds the row of an engine by name, so lines about other things may come between. A missing
    // row gives an empty object, which fails the comparison that uses it.
    const auto engine = [&lines](const QString &name) {
        for (const QJsonObject &line : lines) {
            if (line.value(QStringLiteral("engine")).toString() == name)
                return line;
        }
        return QJsonObject();
    };
    // The scripted daily quota is 1 and there are two pages, so one is sent and the other waits.
    QCOMPARE(engine(QStringLiteral("Bing Webmaster API")).value(QStringLiteral("waiting")).toInt(), 1);
    QCOMPARE(engine(QStringLiteral("Bing Webmaster API")).value(QStringLiteral("notes")).toArray(),
             QJsonArray{QStringLiteral("sent 1, 1 waiting for tomorrow's quota (quota 0 left today)")});
    // With a quota of 20, both pages fit, and each got an answer with a task of its own.
    QCOMPARE(engine(QStringLiteral("Yandex Webmaster API")).value(QStringLiteral("status")).toString(),
             QStringLiteral("OK"));
    QCOMPARE(engine(QStringLiteral("Baidu")).value(QStringLiteral("status")).toString(), QStringLiteral("Failed"));
    const QByteArray printed = run.lines.join(u'\n').toUtf8() + run.errors;
    QByteArray written = everythingWritten(dir);
    // The test wrote the secrets to this file itself, so its contents are taken out before the
    // search.
    written.replace(dir.read(QStringLiteral("secrets.json")), QByteArray());
    for (const QByteArray &secret : {kBingKey, kYandexToken, kBaiduToken}) {
        QVERIFY2(!printed.contains(secret), secret.constData());
        QVERIFY2(!written.contains(secret), secret.constData());
    }
}

void TestUnattended::accountsTriesEachCredential()
{
    const ProgramDir dir;
    ScriptedServer server;
    // Google and Yandex get no credential, so they must be reported as not set, without a request.
    const auto secrets = webmasterSite(dir, server, {{"bing-api-key", kBingKey}, {"baidu-token", kBaiduToken}});
    // Two answers with the same status but opposite meanings. Bing refuses the key, while Baidu
    // only complains that nothing was sent, which it does for a token it accepts.
    server.replies = {jsonAnswer("400 Bad Request", R"({"ErrorCode":3,"Message":"ERROR!!! InvalidApiKey"})"),
                      jsonAnswer("400 Bad Request", R"({"error":400,"message":"empty content"})")};
    const Finished run = runProgram(dir, {QStringLiteral("--accounts")}, {}, secrets);

    // One credential that does not work is enough for status 1; those that are not set would not
    // show this by themselves.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.lines,
             (QStringList{QStringLiteral("Google sign-in\tnot set"),
                          QStringLiteral("Bing API key\tdoes not work: HTTP 400: ERROR!!! InvalidApiKey. Copy a key "
                                         "from Bing Webmaster Tools (Settings, API access) into Tools, Accounts…"),
                          QStringLiteral("Yandex OAuth token\tnot set"), QStringLiteral("Baidu token\tworks"),
                          QStringLiteral("Secrets\tlooked for in the file ") + secrets.constFirst().second}));
    // The token travels in the query of this API, so the request line is compared in full.
    QCOMPARE(requestLine(server.requests.at(1)),
             "POST /urls?site=www.pekarna.example&token=" + kBaiduToken + " HTTP/1.0");
    // The check must not submit a page, so the body is empty, and that is what the scripted
    // complaint answers.
    QCOMPARE(bodyOf(server.requests.at(1)), QByteArray());
    QVERIFY(!(run.lines.join(u'\n').toUtf8() + run.errors).contains(kBingKey));
}

// A page the Bing site does not hold is named with an English reason on the JSON line, whatever
// the desktop's language, as the log names it.
void TestUnattended::leftOutReasonsStayEnglishForScripts()
{
    const ProgramDir dir;
    ScriptedServer server;
    auto variables = webmasterSite(dir, server, {{"bing-api-key", kBingKey}});
    // Replaces the page list that webmasterSite wrote: the second address is on another host and
    // so lies outside the Bing site.
    dir.write(QStringLiteral("pages.txt"), "https://www.pekarna.example/\nhttps://shop.pekarna.example/\n");
    server.replies = {jsonAnswer("200 OK", R"({"d":{"DailyQuota":10,"MonthlyQuota":100}})"),
                      jsonAnswer("200 OK", R"({"d":null})")};
    // Both variables ask for Czech, so an English reason can only come from text kept out of
    // translation.
    variables.append({QStringLiteral("LANGUAGE"), QStringLiteral("cs")});
    variables.append({QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8")});
    const Finished run =
        runSubmit(dir, {QStringLiteral("--json"), QStringLiteral("--engine"), QStringLiteral("Bing Webmaster API")}, {},
                  variables);
    const QString reason = QStringLiteral("not on the Bing site https://www.pekarna.example/");
    // The line is searched for, not taken by its place. Without this flag a run that never named
    // the address would pass with no comparison made.
    bool named = false;
    for (const QJsonObject &line : jsonLines(run)) {
        if (line.value(QStringLiteral("skipped")).toString() == QLatin1String("https://shop.pekarna.example/")) {
            QCOMPARE(line.value(QStringLiteral("reason")).toString(), reason);
            named = true;
        }
    }
    QVERIFY2(named, qPrintable(run.lines.join(u'\n')));
    // The log is read through its own file, so the same English reason has to be there and not
    // just on stdout.
    QFile log(keptLogOf(dir));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(reason.toUtf8()));
}

// The rows' status words, Completed and the JSON keys are the same whatever the desktop's
// language; only the log's path differs from run to run.
void TestUnattended::whatScriptsReadStaysInEveryLanguage()
{
    // Filled in the order of the loops: rows and then JSON in the first language, then both in
    // Czech. Places 0 and 2 therefore belong together, and so do 1 and 3.
    QList<QStringList> seen;
    for (const QString &language : {QStringLiteral("C.UTF-8"), QStringLiteral("cs_CZ.UTF-8")}) {
        for (const bool json : {false, true}) {
            ScriptedServer server;
            // The empty reply stands for the standard answer, so one engine succeeds and the other
            // fails, and both status words appear.
            server.replies = {{}, {.head = "HTTP/1.0 500 Internal Server Error\r\n\r\n"}};
            ProgramDir dir;
            dir.write(QStringLiteral("Zentaporix.ini"),
                      catalogue({{"One", "Action=" + server.url("/1") + "\r\nMethod=GET\r\n"},
                                 {"Two", "Action=" + server.url("/2") + "\r\nMethod=GET\r\n"}}));
            const Finished run =
                runSubmit(dir, json ? QStringList{QStringLiteral("--json")} : QStringList{}, {},
                          {{QStringLiteral("LANG"), language}, {QStringLiteral("LANGUAGE"), language.left(2)}});
            QCOMPARE(run.exitCode, 1);
            QStringList shape;
            if (json) {
                for (const QJsonObject &line : jsonLines(run))
                    shape << line.keys().join(u',') + u'=' + line.value(QStringLiteral("status")).toString();
            } else {
                for (const QString &line : run.lines) {
                    // The line with the log's path starts with a slash and is skipped. Of the
                    // others the first two fields remain, up to the first space: "One, tab, OK,
                    // tab, path" becomes "One, tab, OK", and Completed stays as it is.
                    if (!line.startsWith(u'/'))
                        shape << line.section(u'\t', 0, 1).section(u' ', 0, 0);
                }
            }
            seen << shape;
        }
    }
    QCOMPARE(seen.at(2), seen.at(0));
    QCOMPARE(seen.at(3), seen.at(1));
    // Two empty lists would also be equal, so the expected words are asked for by name.
    QVERIFY(seen.at(0).contains(QStringLiteral("One\tOK")));
    QVERIFY(seen.at(0).contains(QStringLiteral("Two\tFailed")));
    QVERIFY(seen.at(0).contains(QStringLiteral("Completed")));
}

// Sets both variables, because a LANGUAGE inherited from the tester would take precedence over
// LANG. For cs_CZ.UTF-8 the second value is cs_CZ, without the encoding.
QList<QPair<QString, QString>> desktopLanguage(const QString &locale)
{
    return {{QStringLiteral("LANG"), locale}, {QStringLiteral("LANGUAGE"), locale.section(u'.', 0, 0)}};
}

void TestUnattended::countsFollowTheLanguagePlurals_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("forgotten");
    QTest::addColumn<QString>("line");

    const QString english = QStringLiteral("C.UTF-8");
    const QString czech = QStringLiteral("cs_CZ.UTF-8");
    QTest::newRow("English, one") << english << 1
                                  << QStringLiteral("Forgot 1 address that the engines took for p.example");
    QTest::newRow("English, many") << english << 5
                                   << QStringLiteral("Forgot 5 addresses that the engines took for p.example");
    // Czech has one form for 1, another for 2 to 4 and a third from 5 on, and the verb changes
    // along with the noun. The rows with 1, 3 and 5 take one of each.
    QTest::newRow("Czech, one") << czech << 1
                                << QStringLiteral("Zapomenuta 1 adresa, kterou vyhledávače přijaly pro p.example");
    QTest::newRow("Czech, few") << czech << 3
                                << QStringLiteral("Zapomenuty 3 adresy, které vyhledávače přijaly pro p.example");
    QTest::newRow("Czech, many") << czech << 5
                                 << QStringLiteral("Zapomenuto 5 adres, které vyhledávače přijaly pro p.example");
    // In Russian 21 takes the same form as 1, so a rule that only asks whether the number is 1
    // fails here.
    QTest::newRow("Russian, twenty-one") << QStringLiteral(
        "ru_RU.UTF-8") << 21 << QStringLiteral("Забыт 21 адрес, принятый поисковыми системами для p.example");
    // Japanese has a single form for all numbers, and the site's name comes before the count, so
    // the order of the two values must be free to change.
    QTest::newRow("Japanese") << QStringLiteral(
        "ja_JP.UTF-8") << 2 << QStringLiteral("検索エンジンが p.example について受け付けた 2 件のアドレスを忘れました");
}

void TestUnattended::countsFollowTheLanguagePlurals()
{
    QFETCH(QString, locale);
    QFETCH(int, forgotten);
    QFETCH(QString, line);

    ProgramDir dir;
    dir.write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=http://p.example/\r\n");
    // The record is made directly, with no run and no catalogue. Each page has a number in its
    // address, so the entries differ and their count is exactly forgotten.
    SubmissionRecord record;
    for (int page = 0; page < forgotten; ++page)
        record.take("IndexNow", "http://p.example/" + std::to_string(page), {1000, std::nullopt});
    // The name has to be the host of the site file's address, or --forget would look at another,
    // empty record.
    record.save(recordPlace(ProgramFiles(dir.path()), "p.example"));

    const Finished run = runProgram(dir, {QStringLiteral("--forget")}, {}, desktopLanguage(locale));
    QCOMPARE(run.exitCode, 0);
    // The whole output is this one line, so a second, untranslated one would be noticed.
    QCOMPARE(run.lines, QStringList{line});
}

// An error is told on stderr in the desktop's language, and in English on the JSON line that
// scripts read; Qt's own words for a command line it cannot read too.
void TestUnattended::jsonKeepsTheEnglishOfATranslatedError_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("message");

    // The path is absolute and at the root, so the message is the same whatever folder the test
    // runs in.
    QTest::newRow("the program's own") << QStringLiteral("cs_CZ.UTF-8") << QStringList{QStringLiteral("/none.zpx")}
                                       << QStringLiteral("soubor webu /none.zpx neexistuje")
                                       << QStringLiteral("the site file /none.zpx does not exist");
    // This text comes from Qt's command line parser, so Qt's own translations must be loaded for
    // stderr while the JSON line keeps the source text.
    QTest::newRow("Qt's unknown option") << QStringLiteral("ru_RU.UTF-8") << QStringList{QStringLiteral("--bogus")}
                                         << QStringLiteral("Неизвестный параметр «bogus».")
                                         << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("Qt's missing value") << QStringLiteral("de_DE.UTF-8") << QStringList{QStringLiteral("--timeout")}
                                        << QStringLiteral("Nach '--timeout' fehlt der Wert.")
                                        << QStringLiteral("Missing value after '--timeout'.");
}

void TestUnattended::jsonKeepsTheEnglishOfATranslatedError()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, told);
    QFETCH(QString, message);

    ProgramDir dir;
    // The row's arguments come last on the command line, which is what leaves --timeout without a
    // value.
    const Finished run = runSubmit(dir, QStringList{QStringLiteral("--json")} + arguments, {}, desktopLanguage(locale));
    QCOMPARE(run.exitCode, 2);
    // The line end is part of the comparison, so the first line on stderr has to be exactly the
    // translated message and nothing after it.
    QVERIFY2(QString::fromUtf8(run.errors).startsWith(QStringLiteral("zentaporix: ") + told + u'\n'),
             run.errors.constData());
    QCOMPARE(jsonLines(run).value(0).value(QStringLiteral("message")), message);
}

// These tests start processes and need no window, so a main with QCoreApplication is enough, and
// they run where there is no display.
QTEST_GUILESS_MAIN(TestUnattended)
#include "tst_unattended.moc"
