/*
 * Drives the real main window through whole submissions by clicking its buttons and compares the
 * grid, the log, the status line and the message boxes with exact texts. A scripted HTTP server on
 * the loopback interface plays the engines, and scripted desktop services stand in for message
 * boxes and the shell. A test first writes the catalogue and, where it needs one, the site file,
 * then opens the window, clicks submit and reads the results. The click returns only when the run
 * is over, so anything that has to happen during a run is planted beforehand as a server hook, a
 * timer or a signal connection.
 */
#include "catalogue/captiontext.h"
#include "controls/simpleled.h"
#include "googlesignedin.h"
#include "guitestmain.h"
#include "loopbackonly.h"
#include "realservers.h"
#include "scriptedserver.h"
#include "testcatalogue.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTimer>
#include <QTranslator>

class TestSubmitSite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void noTickedEngineWritesEmptyReport();
    void workedExampleReachesTheServer();
    void unresolvableHostAndRefusedPort();
    void skipDuringRequest();
    void escapeStopsAfterAsking();
    void earlierRunsKeepTheirLogs();
    void stopDuringRequest();
    void stopAfterRequest();
    void statusTextAndLedDuringRequest();
    void secondRunStartsAgain();
    void changedPagesOnlyInTheGrid();
    void answersInFullUnderTheGrid();
    void theWindowSaysTheAnswerInItsLanguage();
    void googleSitemapStatusInTheGrid();
    void unusableEngineSectionEndsRun();
    void viewButtonsOpenOnlyOwnFiles();
    void skipEndsTheWaitBeforeARetry_data();
    void skipEndsTheWaitBeforeARetry();
    void closeDuringRunWaitsForIt_data();
    void closeDuringRunWaitsForIt();
    void logQuestionYesOpensLog();

private:
    void start(const QList<TestEngine> &engines);
    // An IndexNow engine "Now" and a site whose page list holds pages; pagesOptions: more of
    // the site file's [Pages].
    void writeNowSite(const QByteArray &pages, const QByteArray &pagesOptions = {});
    // Blocks for the whole run: the tests read the grid, log and messages right after it. The
    // server's hooks are called while this click is still being handled.
    void submit() { QTest::mouseClick(control<QPushButton>("BitBtnSubmit2"), Qt::LeftButton); }
    QStringList rows() const;
    QByteArray response(const QByteArray &section) const
    {
        return m_app->dir().read(QStringLiteral("Report/") + QString::fromLatin1(section) + QStringLiteral(".html"));
    }
    // On success the third column of the grid shows exactly this path, so the tests build their
    // expected rows from it.
    QString responsePath(const QByteArray &section) const
    {
        return m_app->dir().filePath(QStringLiteral("Report/") + QString::fromLatin1(section)
                                     + QStringLiteral(".html"));
    }
    QByteArray logFile() const { return m_app->dir().read(QStringLiteral("Report/LogFile.html")); }
    template <typename Control>
    Control *control(const char *name) const
    {
        return controlOf<Control>(m_app->window(), name);
    }
    void verifyIdle() const;

    // Made anew by init() for each test, so replies, recorded requests, files and messages do not
    // carry over from one test to the next.
    std::unique_ptr<ScriptedServer> m_server;
    std::optional<WindowFixture> m_app;
};

void TestSubmitSite::init()
{
    m_app.emplace();
    m_server = std::make_unique<ScriptedServer>();
}

void TestSubmitSite::cleanup()
{
    // Qt Test runs this after a failed test too. The window goes first, so it never outlives the
    // server its engines point to.
    m_app.reset();
    m_server.reset();
}

// Expects a window that is not open yet: the catalogue is on disk before open(), and the three
// fields are filled after it. Tests that use writeNowSite() open the window themselves.
void TestSubmitSite::start(const QList<TestEngine> &engines)
{
    m_app->dir().write(QStringLiteral("Zentaporix.ini"), catalogueOf(engines));
    m_app->open();
    // With the test engines these values become the form url=http%3A%2F%2FS%2F&kw=red%2C+green,
    // which is 37 bytes long. The expected POST length and the status text "Sending 37 bytes data"
    // both depend on them, so a change here has to be carried through there.
    control<QLineEdit>("EditURL")->setText(QStringLiteral("http://S/"));
    control<QLineEdit>("EditTitle")->setText(QStringLiteral("Pizza"));
    control<QLineEdit>("EditKeywords")->setText(QStringLiteral("red,green, blue"));
}

void TestSubmitSite::writeNowSite(const QByteArray &pages, const QByteArray &pagesOptions)
{
    m_app->dir().write(QStringLiteral("Zentaporix.ini"),
                       "[ListOfSites]\r\nNumberOfSites=1\r\n1=Now\r\n[Now]\r\nAction=" + m_server->url("/indexnow")
                           + "\r\nMethod=GET\r\nProtocol=IndexNow\r\n");
    // pagesOptions comes last and so falls into [Pages], the section still open at that point; it
    // has to bring its own line ends. The tests answer the first request of a run with this same
    // IndexNowKey as the body.
    m_app->dir().write(QStringLiteral("Default.zpx"),
                       "[Site]\r\nURL=" + m_server->url("/")
                           + "\r\nIndexNowKey=abcdefgh12\r\n[Pages]\r\nSource=pages.txt\r\nNoCheck=1\r\n"
                           + pagesOptions);
    m_app->dir().write(QStringLiteral("pages.txt"), pages);
}

// Gives each row as its first three columns joined by bars, for example "Now|OK|nothing changed".
// A cell without an item counts as empty text, so a blank row reads "||". Further columns are left
// out and have to be read from the grid.
QStringList TestSubmitSite::rows() const
{
    const auto *grid = control<QTableWidget>("StringGridReport");
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells.append(grid->item(row, column) ? grid->item(row, column)->text() : QString());
        texts.append(cells.join(u'|'));
    }
    return texts;
}

// The state between runs: both submit buttons and the log button can be used, Stop and Skip
// cannot, and the LED is steady. A QVERIFY that fails here marks the test as failed but returns
// only from this helper, so the calling test goes on.
void TestSubmitSite::verifyIdle() const
{
    for (const char *name : {"BitBtnSubmit1", "BitBtnSubmit2", "BitBtnLogFile"})
        QVERIFY2(control<QPushButton>(name)->isEnabled(), name);
    QVERIFY(!control<QPushButton>("BitBtnStop")->isEnabled());
    QVERIFY(!control<QPushButton>("BitBtnSkip")->isEnabled());
    QVERIFY(!control<TSimpleLED>("SimpleLED1")->Blink());
}

void TestSubmitSite::noTickedEngineWritesEmptyReport()
{
    start({{"AltaFind", m_server->url("/add")}});
    control<QListWidget>("ListBoxEngine")->item(0)->setCheckState(Qt::Unchecked);
    submit();

    // With nothing to submit the grid still holds one row, and its cells are blank.
    QCOMPARE(rows(), QStringList{QStringLiteral("||")});
    QCOMPARE(control<QLabel>("LabelStatus")->text(), QStringLiteral("Completed: 0 OK, 0 failed"));
    // Even a run without engines writes a log; its number of line ends pins the size of that empty
    // report.
    QCOMPARE(logFile().count("\r\n"), 18);
    QVERIFY(m_server->requests.isEmpty());
    verifyIdle();
    // The log question is asked after an empty run too. No answer is scripted here, and the shell
    // opens nothing, so the question counts as declined.
    QCOMPARE(m_app->services().messages.size(), 1);
    QCOMPARE(m_app->services().messages[0].caption, QStringLiteral("Zentaporix v1.0"));
    QCOMPARE(m_app->services().messages[0].text, QStringLiteral("Do you want to view the log file?"));
    QVERIFY(m_app->services().openedInShell.isEmpty());
}

void TestSubmitSite::workedExampleReachesTheServer()
{
    // The two engines differ in method, to show the same form once in the address and once in the
    // body. The method in small letters has to go out as GET, and the "(Category)" part of the
    // name has to be missing from the row and from the file name.
    start({{"AltaFind (Category)", m_server->url("/cgi-bin/add"), "get"},
           {"Searchly", m_server->url("/cgi-bin/add"), "POST"}});
    submit();

    QCOMPARE(m_server->requests.size(), 2);
    // Of the keywords "red,green, blue" only the first two are sent, joined by a comma and a space
    // whatever the spacing typed: "red, green" is encoded as red%2C+green.
    QCOMPARE(m_server->requests[0],
             QByteArray("GET /cgi-bin/add?url=http%3A%2F%2FS%2F&kw=red%2C+green HTTP/1.0\r\n"
                        "Host: 127.0.0.1\r\n\r\n"));
    QCOMPARE(m_server->requests[1],
             QByteArray("POST /cgi-bin/add HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                        "Host: 127.0.0.1\r\nContent-Length: 37\r\n\r\nurl=http%3A%2F%2FS%2F&kw=red%2C+green"));
    QCOMPARE(rows(),
             (QStringList{QStringLiteral("AltaFind|OK|") + responsePath("AltaFind"),
                          QStringLiteral("Searchly|OK|") + responsePath("Searchly")}));
}

void TestSubmitSite::unresolvableHostAndRefusedPort()
{
    // The name lookup is tried only when onlyLoopback() holds; otherwise the test checks the
    // refused port alone. Names under .invalid are reserved and never resolve.
    const bool isolated = onlyLoopback();
    QList<TestEngine> engines{{"Refused", "http://127.0.0.1:" + QByteArray::number(freeLoopbackPort()) + "/add"}};
    if (isolated)
        engines.append(TestEngine{"Nowhere", "http://engine.invalid/add"});
    start(engines);
    submit();
    QCOMPARE(rows().first(), QStringLiteral("Refused|Failed|Connection refused (Error #10061)"));
    if (isolated)
        QCOMPARE(rows().last(), QStringLiteral("Nowhere|Failed|can't resolve hostname to IP address"));
}

void TestSubmitSite::skipDuringRequest()
{
    // The silent reply keeps the first request open, so the run is still waiting when the click
    // comes. Once the scripted replies are used up the server answers by itself with a success,
    // which is what Next gets.
    m_server->replies = {{.silent = true}};
    m_server->onRequest = [this] {
        // Only the first request plants a click; without this condition Next would be skipped as
        // well. The zero timer puts the click off until the event loop runs again, after the
        // server's handler has returned.
        if (m_server->requests.size() == 1)
            QTimer::singleShot(0, m_app->window(),
                               [this] { QTest::mouseClick(control<QPushButton>("BitBtnSkip"), Qt::LeftButton); });
    };
    start({{"Slow", m_server->url("/1")}, {"Next", m_server->url("/2")}});
    submit();
    // Skip fails only the engine in progress, and the run goes on to the next one.
    QCOMPARE(rows(),
             (QStringList{QStringLiteral("Slow|Failed|Connection aborted on request"),
                          QStringLiteral("Next|OK|") + responsePath("Next")}));
}

void TestSubmitSite::escapeStopsAfterAsking()
{
    m_server->replies = {{.silent = true}};
    m_server->onRequest = [this] {
        QTimer::singleShot(0, m_app->window(), [this] { QTest::keyClick(m_app->window(), Qt::Key_Escape); });
    };
    // Answers the question whether to stop with yes. Without a scripted yes the silent request
    // would have nothing to end it.
    m_app->services().questionAnswers = {true};
    start({{"Slow", m_server->url("/1")}, {"Never", m_server->url("/2")}});
    // Shortcuts fire only in the active window, so the test waits for activation before the run
    // that will get the Escape key.
    m_app->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->window()));
    submit();
    // Never has no row at all, and the interrupted engine counts as failed, hence "Stopped: 0 OK,
    // 1 failed".
    QCOMPARE(rows(), QStringList{QStringLiteral("Slow|Failed|Connection aborted on request")});
    QCOMPARE(m_app->services().messages.first().text, QStringLiteral("Stop the submission?"));
    QCOMPARE(control<QLabel>("LabelStatus")->text(), QStringLiteral("Stopped: 0 OK, 1 failed"));
}

void TestSubmitSite::earlierRunsKeepTheirLogs()
{
    // Fifty-one runs of the year before are kept already; the oldest two go.
    for (int minute = 1; minute <= 51; ++minute)
        m_app->dir().write(QStringLiteral("Report/LogFile-2025-01-01_12%1").arg(minute, 2, 10, QLatin1Char('0'))
                               + QStringLiteral("00.html"),
                           "old run");
    // Builds the parts of a log that the menu's texts depend on: the site's address, and one table
    // row per status.
    const auto logOf = [](const QByteArray &site, const QByteArrayList &statuses) {
        QByteArray log = "<br>Site URL: <a href=\"" + site + "\">" + site + "</a>\r\n";
        for (const QByteArray &status : statuses)
            log += "<tr><td>E</td>\r\n<td>" + status + "</td>\r\n<td>x</td></tr>\r\n";
        return log;
    };
    m_app->dir().write(QStringLiteral("Report/LogFile-2025-01-01_125100.html"), logOf("http://S/", {"OK"}));
    // The host is written in numeric character references, as Cyrillic letters stand in the log,
    // and the menu has to show it in its xn-- form. The statuses carry an HTTP code in brackets
    // and must still count as one OK and one failed.
    m_app->dir().write(
        QStringLiteral("Report/LogFile-2025-01-01_125000.html"),
        logOf("http://&#1087;&#1080;&#1094;&#1094;&#1072;.example/", {"OK (HTTP 200)", "Failed (HTTP 404)"}));
    // The name fits the LogFile-*.html pattern but holds no time, so this file must be neither
    // removed nor listed as a run.
    m_app->dir().write(QStringLiteral("Report/LogFile-notes.html"), "not a run");
    start({{"Good", m_server->url("/1")}});
    submit();

    const QStringList kept = QDir(m_app->dir().filePath(QStringLiteral("Report")))
                                 .entryList({QStringLiteral("LogFile-*.html")}, QDir::Files, QDir::Name);
    // The 51 old runs and the new one make 52; the two oldest go, 12:01 and 12:02, which leaves 50
    // runs. Together with the notes file that is 51 files, and the first by name is the run of
    // 12:03.
    QCOMPARE(kept.size(), 51);
    QCOMPARE(kept.first(), QStringLiteral("LogFile-2025-01-01_120300.html"));
    QVERIFY(kept.contains(QStringLiteral("LogFile-notes.html")));
    // The times in the names sort in order of time, and "notes" comes after the digits. The newest
    // run is therefore the last but one, and it has to equal the current LogFile.html.
    QCOMPARE(m_app->dir().read(QStringLiteral("Report/") + kept.at(kept.size() - 2)), logFile());

    auto *button = control<QPushButton>("BitBtnEarlierLogs");
    // Emitting the signal by hand has the menu prepared without a popup on the screen. The menu
    // then lists 50 runs, one fewer than the files, because the notes are not a run.
    Q_EMIT button->menu()->aboutToShow();
    const QList<QAction *> runs = button->menu()->actions();
    QCOMPARE(runs.size(), 50);
    // Each says what its run was; the site's own runs come first, newest first.
    const auto when = [](const QString &moment) {
        return QLocale().toString(QDateTime::fromString(moment, QStringLiteral("yyyy-MM-dd_HHmmss")),
                                  QLocale::ShortFormat);
    };
    QCOMPARE(runs[0]->text(),
             QStringLiteral("s \u2014 %1 \u2014 1 OK, 0 failed").arg(when(kept.at(kept.size() - 2).mid(8, 17))));
    QCOMPARE(runs[1]->text(),
             QStringLiteral("s \u2014 %1 \u2014 1 OK, 0 failed").arg(when(QStringLiteral("2025-01-01_125100"))));
    QCOMPARE(runs[2]->text(),
             QStringLiteral("xn--80apu3aa.example \u2014 %1 \u2014 1 OK, 1 failed")
                 .arg(when(QStringLiteral("2025-01-01_125000"))));
    // The text "old run" holds neither an address nor a status row, so the entry falls back to
    // "(no site)" and zero counts.
    QCOMPARE(
        runs[3]->text(),
        QStringLiteral("(no site) \u2014 %1 \u2014 0 OK, 0 failed").arg(when(QStringLiteral("2025-01-01_124900"))));
    runs.first()->trigger();
    QCOMPARE(m_app->services().openedInShell.constLast(),
             m_app->dir().filePath(QStringLiteral("Report/") + kept.at(kept.size() - 2)));
}

void TestSubmitSite::stopDuringRequest()
{
    m_server->replies = {{.silent = true}};
    m_server->onRequest = [this] {
        QTimer::singleShot(0, m_app->window(),
                           [this] { QTest::mouseClick(control<QPushButton>("BitBtnStop"), Qt::LeftButton); });
    };
    start({{"Slow", m_server->url("/1")}, {"Never", m_server->url("/2")}});
    submit();
    // Unlike Skip, Stop ends the whole run: the second engine gets no row, no request and no place
    // in the log, while the aborted one is still logged.
    QCOMPARE(rows(), QStringList{QStringLiteral("Slow|Failed|Connection aborted on request")});
    QCOMPARE(m_server->requests.size(), 1);
    QVERIFY(logFile().contains("<tr><td>Slow</td>"));
    QVERIFY(!logFile().contains("Never"));
    verifyIdle();
}

void TestSubmitSite::stopAfterRequest()
{
    start({{"First", m_server->url("/1")}, {"Never", m_server->url("/2")}});
    connect(m_app->window(), &TFormMain::reportRowDone, this, [this] {
        // The signal comes from within the run, so the click is queued and lands once the code
        // that finished the row has returned. Stop then falls between two engines, and the first
        // keeps its OK.
        QMetaObject::invokeMethod(
            this, [this] { QTest::mouseClick(control<QPushButton>("BitBtnStop"), Qt::LeftButton); },
            Qt::QueuedConnection);
    });
    submit();
    QCOMPARE(rows(), QStringList{QStringLiteral("First|OK|") + responsePath("First")});
    QCOMPARE(m_server->requests.size(), 1);
}

void TestSubmitSite::statusTextAndLedDuringRequest()
{
    QStringList seen;
    // Called when the server has a request in hand, so it records what the window shows in the
    // middle of a transfer. Each request adds three texts, which makes six for the two engines.
    m_server->onRequest = [this, &seen] {
        seen << control<QLabel>("LabelStatus")->text()
             << (control<TSimpleLED>("SimpleLED1")->Blink() ? QStringLiteral("blinking") : QStringLiteral("steady"))
             << (control<QPushButton>("BitBtnSubmit2")->isEnabled() ? QStringLiteral("startable")
                                                                    : QStringLiteral("running"));
    };
    start({{"Get", m_server->url("/g")}, {"Post", m_server->url("/p"), "POST"}});
    QCOMPARE(control<TSimpleLED>("SimpleLED1")->Blink(), false);
    submit();
    // For GET the status names the host and path without the port; for POST it gives the length of
    // the body, the 37 bytes of the form.
    QCOMPARE(seen,
             (QStringList{QStringLiteral("Get: Sending the request to 127.0.0.1/g (0 s)"), QStringLiteral("blinking"),
                          QStringLiteral("running"), QStringLiteral("Post: Sending 37 bytes data (0 s)"),
                          QStringLiteral("blinking"), QStringLiteral("running")}));
    QCOMPARE(control<QLabel>("LabelStatus")->text(), QStringLiteral("Completed: 2 OK, 0 failed"));
    verifyIdle();
}

void TestSubmitSite::secondRunStartsAgain()
{
    // Replies are used in the order of the requests: the first run takes one-a and one-b, and the
    // second, with A unticked, gives two-b to B.
    m_server->replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"one-a"}},
                         {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"one-b"}},
                         {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"two-b"}}};
    start({{"A", m_server->url("/a")}, {"B", m_server->url("/b")}});
    submit();
    control<QListWidget>("ListBoxEngine")->item(0)->setCheckState(Qt::Unchecked);
    submit();
    // The grid and the log hold the last run only, but the saved answer of an engine that was not
    // asked again stays as it was.
    QCOMPARE(rows(), QStringList{QStringLiteral("B|OK|") + responsePath("B")});
    QCOMPARE(response("A"), QByteArray("one-a"));
    QCOMPARE(response("B"), QByteArray("two-b"));
    QVERIFY(!logFile().contains("<tr><td>A</td>"));
}

// With changed pages only, the grid says how the pages stood, and that nothing was sent
// when nothing changed.
void TestSubmitSite::changedPagesOnlyInTheGrid()
{
    writeNowSite(m_server->url("/menu"), "ChangedOnly=1\r\n");
    m_app->open();
    const auto *grid = control<QTableWidget>("StringGridReport");
    // These two columns are not part of rows(): the HTTP status and the count of pages.
    const auto answer = [grid] { return grid->item(0, 3)->text() + u'|' + grid->item(0, 4)->text(); };

    // The first reply returns the site's key, the second accepts the submission. Two addresses
    // count as new: the page /menu and the site's own address.
    m_server->replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}},
                         {.head = "HTTP/1.0 200 OK\r\n\r\n"}};
    submit();
    QCOMPARE(rows(), QStringList{QStringLiteral("Now|OK|") + responsePath("Now")});
    QCOMPARE(answer(), QStringLiteral("200|2 (2 new)"));

    m_server->replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}}};
    submit();
    QCOMPARE(rows(), QStringList{QStringLiteral("Now|OK|nothing changed")});
    QCOMPARE(answer(), QStringLiteral("|0 (2 unchanged)"));
    // Two requests in the first run and one in the second, which asks for the key again and then
    // has nothing to send.
    QCOMPARE(m_server->requests.size(), 3);
}

// The status Google reports of the sitemap is in the row, for a user who signed in.
void TestSubmitSite::googleSitemapStatusInTheGrid()
{
    // Held until the test returns, so the signed-in state covers the opening of the window and the
    // whole run.
    const GoogleSignedIn signedIn;
    // Both the service address and the token address lead to the scripted server, so the run does
    // not reach Google. The section is called [Google] although the list says "Google (Search
    // Console)": the part in brackets is not in the section's name.
    m_app->dir().write(QStringLiteral("Zentaporix.ini"),
                       "[ListOfSites]\r\nNumberOfSites=1\r\n1=Google (Search Console)\r\n[Google]\r\nAction="
                           + m_server->url("/webmasters/v3/") + "\r\nTokenAddress=" + m_server->url("/token")
                           + "\r\nProtocol=GoogleSearchConsole\r\n");
    m_app->dir().write(QStringLiteral("Default.zpx"),
                       "[Site]\r\nURL=https://pekarna.example/\r\n[Pages]\r\nSource="
                       "https://pekarna.example/sitemap.xml\r\n[Google]\r\n"
                       "Property=sc-domain:pekarna.example\r\n");
    // In order: the access token, an empty acceptance of the sitemap, and its status. The row's
    // text is put together from that status: isPending gives "pending", submitted 12 gives "12
    // addresses listed", and without a download time it says "not downloaded yet".
    m_server->replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {R"({"access_token":"ya29.grid"})"}},
                         {.head = "HTTP/1.0 204 No Content\r\n\r\n"},
                         {.head = "HTTP/1.0 200 OK\r\n\r\n",
                          .bodyChunks = {R"({"path":"https://pekarna.example/sitemap.xml","isPending":true,)"
                                         R"("errors":"0","warnings":"0","contents":[{"submitted":"12"}]})"}}};
    m_app->open();
    control<QTabWidget>("PageControl")->setCurrentIndex(2);
    submit();

    QCOMPARE(rows().constFirst(),
             QStringLiteral("Google|OK, https://pekarna.example/sitemap.xml: not downloaded yet, pending, 0 errors, "
                            "0 warnings, 12 addresses listed|")
                 + responsePath("Google"));
    // The access token must not end up in the answer saved on disk.
    QVERIFY(!response("Google").contains("ya29.grid"));
}

// The window tells what an answer came to in its language, counted in its plurals; the log
// keeps the English words.
void TestSubmitSite::theWindowSaysTheAnswerInItsLanguage()
{
    QTranslator czech;
    QVERIFY(czech.load(QStringLiteral(":/i18n/zentaporix_cs.qm")));
    QCoreApplication::installTranslator(&czech);
    // Declared after the translator, so it runs before the translator is destroyed, also when a
    // failed check leaves the test early. Otherwise the later tests would compare their English
    // texts with Czech ones.
    const auto english = qScopeGuard([&czech] { QCoreApplication::removeTranslator(&czech); });
    writeNowSite(m_server->url("/a") + "\n" + m_server->url("/b") + "\n" + m_server->url("/c") + "\n");
    m_server->replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}},
                         {.head = "HTTP/1.0 200 OK\r\n\r\n"}};
    m_app->open();
    control<QTabWidget>("PageControl")->setCurrentIndex(2);
    submit();

    // Choosing a cell is what fills the details label under the grid.
    control<QTableWidget>("StringGridReport")->setCurrentCell(0, 0);
    // The three pages and the site's own address.
    const QString details = control<QLabel>("LabelDetails")->text();
    // Czech has a plural form of its own for two to four, so four addresses check that the form is
    // chosen by number and not merely translated.
    QVERIFY2(details.startsWith(QStringLiteral("Now: OK (HTTP 200, přijaty 4 adresy) \u2014 ")), qPrintable(details));
    QVERIFY(m_app->dir().read(QStringLiteral("Report/LogFile.html")).contains("OK (HTTP 200, 4 addresses taken)"));
}

// What a cell shows only in part is whole in its tip and under the grid; the addresses no
// engine got are listed there too; rows are as high as a large font needs.
void TestSubmitSite::answersInFullUnderTheGrid()
{
    // One page on the site's own host and two on another; only the latter two may turn up in the
    // list of addresses left out.
    writeNowSite(m_server->url("/menu") + "\nhttps://elsewhere.example/a\nhttps://elsewhere.example/b\n");
    const QString reason = QStringLiteral("Unprocessable Entity because the addresses of this batch are not on the "
                                          "host that the key belongs to");
    m_server->replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"abcdefgh12"}},
                         {.head = "HTTP/1.0 422 " + reason.toLatin1() + "\r\n\r\n", .bodyChunks = {"why"}}};
    // make() gives a window that is not shown yet, so the threefold font is set before show() and
    // the first layout already uses it.
    m_app->make();
    QFont large = m_app->window()->font();
    large.setPointSize(3 * large.pointSize());
    m_app->window()->setFont(large);
    m_app->window()->show();
    // isVisible() holds only for widgets on the tab in front, and the list of left-out addresses
    // is checked with it below.
    control<QTabWidget>("PageControl")->setCurrentIndex(2);
    submit();

    auto *grid = control<QTableWidget>("StringGridReport");
    // The tip joins the server's own reason phrase with the program's explanation of status 422.
    const QString detail = reason + QStringLiteral(": addresses not on the key's host");
    QCOMPARE(grid->item(0, 2)->toolTip(), detail);
    grid->setCurrentCell(0, 0);
    QCOMPARE(control<QLabel>("LabelDetails")->text(), QStringLiteral("Now: Failed (HTTP 422) \u2014 ") + detail);
    // The button can be used because the failed answer came with a body, "why".
    QVERIFY(control<QPushButton>("BitBtnServer")->isEnabled());
    const auto *leftOut = control<QListWidget>("ListBoxLeftOut");
    QVERIFY(leftOut->isVisible());
    QCOMPARE(leftOut->count(), 2);
    QCOMPARE(
        leftOut->item(0)->text(),
        QStringLiteral("https://elsewhere.example/a \u2014 not on the key's host 127.0.0.1:%1").arg(m_server->port()));
    QCOMPARE(control<QLabel>("LabelLeftOut")->text(), QStringLiteral("Left out or not read (2):"));
    // The text of a row and of the header is as high as the font makes it.
    const int textHeight = QFontMetrics(grid->font()).height();
    QVERIFY2(grid->rowHeight(0) >= textHeight,
             qPrintable(QStringLiteral("row %1 for text %2").arg(grid->rowHeight(0)).arg(textHeight)));
    QVERIFY(grid->horizontalHeader()->height() >= textHeight);

    // A new run starts with an empty list.
    m_server->replies = {{.head = "HTTP/1.0 404 Not Found\r\n\r\n"}};
    // The page list is changed while the window stays open, so the second run has to read it
    // again. It now names only a page on the key's own host, and nothing is left out.
    m_app->dir().write(QStringLiteral("pages.txt"), m_server->url("/menu"));
    submit();
    QVERIFY(!leftOut->isVisible());
}

// An error that ends the run is shown in its box; the rows stay as the run left them.
void TestSubmitSite::unusableEngineSectionEndsRun()
{
    m_app->dir().write(QStringLiteral("Report/LogFile.html"), "earlier log");
    // A section's name becomes the name of its answer file, and this one would lead out of Report.
    // The run has to end there with an error box, before the third engine.
    start({{"First", m_server->url("/1")}, {"../escape", m_server->url("/2")}, {"Never", m_server->url("/3")}});
    submit();

    const QString section = QStringLiteral("../escape");
    const QString path =
        m_app->dir().path() + QStringLiteral("Report") + QDir::separator() + section + QStringLiteral(".html");
    QCOMPARE(m_app->services().messages.size(), 1);
    QCOMPARE(m_app->services().messages[0].kind, DesktopServices::MessageKind::Error);
    QCOMPARE(m_app->services().messages[0].text, QStringLiteral("Cannot create file ") + path + u'.');
    // The engine at fault keeps the text it had while in progress, and the engine after it has no
    // row. The log of the earlier run is left as it was, and no log question follows the error.
    QCOMPARE(rows(),
             (QStringList{QStringLiteral("First|OK|") + responsePath("First"),
                          section + QStringLiteral("|Submitting...|")}));
    QCOMPARE(logFile(), QByteArray("earlier log"));
    verifyIdle();
}

void TestSubmitSite::viewButtonsOpenOnlyOwnFiles()
{
    // Success and failure, each with and without a body. The second reply's reason phrase looks
    // like a file address, yet its row must offer nothing to open: the button goes by the saved
    // answer, not by the text in the grid.
    m_server->replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"thanks"}},
                         {.head = "HTTP/1.0 500 file:///etc/passwd\r\n\r\n"},
                         {.head = "HTTP/1.0 403 Forbidden\r\n\r\n", .bodyChunks = {"the key file is missing"}},
                         {.head = "HTTP/1.0 200 OK\r\n\r\n"}};
    start({{"Good", m_server->url("/1")},
           {"Bad", m_server->url("/2")},
           {"Explained", m_server->url("/3")},
           {"Silent", m_server->url("/4")}});
    submit();
    auto *grid = control<QTableWidget>("StringGridReport");
    auto *server = control<QPushButton>("BitBtnServer");

    // A failure without an explanation, or an answer without a body, has nothing to show.
    for (const int row : {1, 3}) {
        grid->setCurrentCell(row, 0);
        QVERIFY(!server->isEnabled());
    }

    // The columns chosen here differ on purpose: the row alone decides which file the button
    // opens.
    grid->setCurrentCell(0, 2);
    QTest::mouseClick(control<QPushButton>("BitBtnServer"), Qt::LeftButton);
    grid->setCurrentCell(2, 1);
    QTest::mouseClick(control<QPushButton>("BitBtnServer"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("BitBtnLogFile"), Qt::LeftButton);
    QCOMPARE(m_app->services().openedInShell,
             (QStringList{responsePath("Good"), responsePath("Explained"),
                          m_app->dir().filePath(QStringLiteral("Report/LogFile.html"))}));

    // When no program can be started for a file, a message names it.
    const qsizetype shown = m_app->services().messages.size();
    m_app->services().shellOpens = false;
    QTest::mouseClick(control<QPushButton>("BitBtnLogFile"), Qt::LeftButton);
    QCOMPARE(m_app->services().messages.size(), shown + 1);
    QCOMPARE(m_app->services().messages.constLast().text,
             QStringLiteral("No program could be started to open %1.")
                 .arg(m_app->dir().filePath(QStringLiteral("Report/LogFile.html"))));
}

void TestSubmitSite::skipEndsTheWaitBeforeARetry_data()
{
    QTest::addColumn<int>("seconds");

    QTest::newRow("half a minute") << 30;
    QTest::newRow("a whole minute, the longest wait") << 60;
}

void TestSubmitSite::skipEndsTheWaitBeforeARetry()
{
    QFETCH(int, seconds);

    // Status 429 with Retry-After makes the run wait for that many seconds before it would ask
    // Busy again.
    m_server->replies = {
        {.head = "HTTP/1.0 429 Too Many Requests\r\nRetry-After: " + QByteArray::number(seconds) + "\r\n\r\n"}};
    start({{"Busy", m_server->url("/1")}, {"Next", m_server->url("/2")}});
    auto *status = control<QLabel>("LabelStatus");
    const QString waiting = QStringLiteral("Busy: Waiting as the engine asked: %1 s (0 s)").arg(seconds);
    QTimer poll;
    // The text has to match exactly, with "(0 s)" elapsed, so the click can only come in the first
    // second of the wait. A poll every 20 ms gives many chances within it.
    connect(&poll, &QTimer::timeout, this, [this, status, waiting] {
        if (status->text() == waiting)
            QTest::mouseClick(control<QPushButton>("BitBtnSkip"), Qt::LeftButton);
    });
    poll.start(20);
    submit();
    QCOMPARE(rows(),
             (QStringList{QStringLiteral("Busy|Failed|Too Many Requests"),
                          QStringLiteral("Next|OK|") + responsePath("Next")}));
    // One request each: skipping the wait also gives up the retry.
    QCOMPARE(m_server->requests.size(), 2);
}

void TestSubmitSite::closeDuringRunWaitsForIt_data()
{
    QTest::addColumn<QByteArray>("secondEngine");
    QTest::addColumn<QString>("message");

    // The first row has a usable second engine and the run completes. In the other, the section
    // ".." cannot become a file name, so the run ends in an error.
    QTest::newRow("run completes: the log question first")
        << QByteArray("B") << QStringLiteral("Do you want to view the log file?");
    QTest::newRow("run ends in an error: the error box first")
        << QByteArray("..") << QStringLiteral("Cannot create file ");
}

void TestSubmitSite::closeDuringRunWaitsForIt()
{
    QFETCH(QByteArray, secondEngine);
    QFETCH(QString, message);

    // Closes the window directly from the server's hook, at every request, while the run is still
    // busy.
    m_server->onRequest = [this] { m_app->window()->close(); };
    bool visibleWhenAsked = false;
    m_app->services().onMessage = [&](const ScriptedDesktopServices::Message &) {
        // Pending events are handled before looking, so a close that was merely queued would
        // already have hidden the window by then.
        QCoreApplication::processEvents();
        visibleWhenAsked = m_app->window()->isVisible();
    };
    start({{"A", m_server->url("/a")}, {secondEngine, m_server->url("/b")}});
    submit();
    QCOMPARE(m_app->services().messages.size(), 1);
    // Only the beginning is compared, because the error text goes on with a path.
    QCOMPARE(m_app->services().messages[0].text.left(message.size()), message);
    QVERIFY(visibleWhenAsked);
    // The window closes some time after the run has ended, so this check is repeated while events
    // are handled.
    QTRY_VERIFY(!m_app->window()->isVisible());
    verifyIdle();
}

void TestSubmitSite::logQuestionYesOpensLog()
{
    m_app->services().questionAnswers = {true};
    bool blinkingWhenAsked = false;
    m_app->services().onMessage = [&](const ScriptedDesktopServices::Message &) {
        // The LED has to blink still while the log question is open: the run counts as ended only
        // after the answer.
        blinkingWhenAsked = control<TSimpleLED>("SimpleLED1")->Blink();
    };
    start({});
    submit();
    QVERIFY(blinkingWhenAsked);
    QCOMPARE(m_app->services().openedInShell,
             QStringList{m_app->dir().filePath(QStringLiteral("Report/LogFile.html"))});
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it; without that the program does not link.
ZENTAPORIX_GUI_TEST_MAIN(TestSubmitSite)
#include "tst_submitsite.moc"
