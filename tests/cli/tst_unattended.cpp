#include "programdir.h"
#include "realservers.h"
#include "scriptedserver.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {

QByteArray catalogue(const QList<QPair<QByteArray, QByteArray>> &engines)
{
    QByteArray ini = "[ListOfSites]\r\nNumberOfSites=" + QByteArray::number(engines.size()) + "\r\n";
    for (qsizetype i = 0; i < engines.size(); ++i)
        ini += QByteArray::number(i + 1) + "=" + engines[i].first + "\r\n";
    for (const auto &[name, form] : engines)
        ini += "[" + name + "]\r\n" + form;
    return ini;
}

QByteArray oneEngine(const ScriptedServer &server)
{
    return catalogue({{"One", "Action=" + server.url("/1") + "\r\nMethod=GET\r\n"}});
}

struct Finished {
    int exitCode = -1;
    QStringList lines;
    QByteArray errors;
};

// Runs the program as the scheduler would, while this process's event loop keeps serving.
Finished runSubmit(const ProgramDir &dir, const std::function<void(QProcess &)> &whileRunning = {},
                   const QString &siteFile = {})
{
    QProcess program;
    // The program reads the proxy settings of a user of its own, not of the one testing.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral(".config")));
    program.setProcessEnvironment(environment);
    QSignalSpy finished(&program, &QProcess::finished);
    QStringList arguments{QStringLiteral("--dir"), dir.path(), QStringLiteral("--submit")};
    if (!siteFile.isEmpty())
        arguments.append(siteFile);
    program.start(QStringLiteral(ZENTAPORIX_EXECUTABLE), arguments);
    if (whileRunning)
        whileRunning(program);
    if (!finished.wait(60000))
        program.kill();
    Finished result;
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    result.errors = program.readAllStandardError();
    return result;
}

} // namespace

// zentaporix --submit as a separate process.
class TestUnattended : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void submitsAgainstNginx();
    void everyEngineOkExitsWithZero();
    void interruptStopsTheRun();
    void runErrorExitsWithTwo();
    void missingSiteFileExitsWithTwo();
};

void TestUnattended::submitsAgainstNginx()
{
    NginxServer nginx;
    QVERIFY2(nginx.started(), qPrintable(nginx.failure()));
    const QByteArray base = "http://127.0.0.1:" + QByteArray::number(nginx.httpPort());
    ProgramDir dir;
    dir.write(
        QStringLiteral("Zentaporix.ini"),
        catalogue({{"Query",
                    "Action=" + base
                        + "/query\r\nMethod=GET\r\nNumOfInputs=2\r\nInput1=u\r\nValue1=%URL%\r\n"
                          "Input2=t\r\nValue2=fixed text\r\n"},
                   {"Echo", "Action=" + base + "/echo\r\nMethod=POST\r\nNumOfInputs=1\r\nInput1=q\r\nValue1=a b&c\r\n"},
                   {"Missing", "Action=" + base + "/missing\r\nMethod=GET\r\nNumOfInputs=0\r\n"}}));

    dir.write(QStringLiteral("sites/pizza.zpx"), "[Site]\r\nURL=http://S/\r\n");
    dir.write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=http://default.example/\r\n");
    const Finished run = runSubmit(dir, {}, dir.filePath(QStringLiteral("sites/pizza.zpx")));

    const QString report = dir.path() + QStringLiteral("Report") + QDir::separator();
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.lines,
             (QStringList{QStringLiteral("Query\tOK\t") + report + QStringLiteral("Query.html"),
                          QStringLiteral("Echo\tOK\t") + report + QStringLiteral("Echo.html"),
                          QStringLiteral("Missing\tFailed\tNot Found"), QStringLiteral("Completed"),
                          report + QStringLiteral("LogFile.html")}));
    QCOMPARE(dir.read(QStringLiteral("Report/Query.html")), QByteArray("u=http%3A%2F%2FS%2F&t=fixed+text"));
    QCOMPARE(dir.read(QStringLiteral("Report/Echo.html")), QByteArray("q=a+b%26c"));
    QCOMPARE(dir.read(QStringLiteral("Report/LogFile.html")).count("\r\n"), 13 + 3 * 3 + 5);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("Default.zpx"), QStringLiteral("Report"), QStringLiteral("sites"),
                          QStringLiteral("Zentaporix.ini")}));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral(".config/Ovrand"))));
    QCOMPARE(dir.read(QStringLiteral("Default.zpx")), QByteArray("[Site]\r\nURL=http://default.example/\r\n"));
}

void TestUnattended::everyEngineOkExitsWithZero()
{
    ScriptedServer server;
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), oneEngine(server));
    const Finished run = runSubmit(dir);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 3);
}

void TestUnattended::interruptStopsTheRun()
{
    ScriptedServer server;
    server.replies = {{{}, {}, 0, true, false}};
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"),
              catalogue({{"Slow", "Action=" + server.url("/1") + "\r\nMethod=GET\r\n"},
                         {"Never", "Action=" + server.url("/2") + "\r\nMethod=GET\r\n"}}));
    const Finished run = runSubmit(dir, [&server](QProcess &program) {
        server.onRequest = [&program] { ::kill(static_cast<pid_t>(program.processId()), SIGINT); };
    });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.lines.first(), QStringLiteral("Slow\tFailed\tConnection aborted on request"));
    QCOMPARE(run.lines.at(1), QStringLiteral("Completed"));
    QCOMPARE(server.requests.size(), 1);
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
    QVERIFY2(run.errors.contains("Cannot create file"), run.errors.constData());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Report/LogFile.html"))));
}

void TestUnattended::missingSiteFileExitsWithTwo()
{
    ScriptedServer server;
    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), oneEngine(server));
    const Finished run = runSubmit(dir, {}, dir.filePath(QStringLiteral("none.zpx")));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("none.zpx"), run.errors.constData());
    QVERIFY(server.requests.isEmpty());
}

QTEST_GUILESS_MAIN(TestUnattended)
#include "tst_unattended.moc"
