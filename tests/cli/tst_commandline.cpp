/*
 * Tests the command line at two levels. Some slots call the parsing, wrapping and directory
 * functions directly, while others start the built executable and look at its exit code and
 * output, which also covers the path from a parse error to the process's end. Slots with a _data
 * partner run once for each row of that table. The slots share one temporary directory, so they
 * work in subdirectories of their own and leave its top level without a catalogue or a site, which
 * several rows depend on.
 */
#include "asanyuser.h"
#include "cli/commandline.h"
#include "cli/programdirectory.h"
#include "platform/terminal.h"
#include "platform/uilanguage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programDirectory_data();
    void programDirectory();
    void unreadableDirectoryIsAnError();
    void badDirectoryEndsTheProgramWithStatus2();
    void needsADisplayOnlyForTheWindow_data();
    void needsADisplayOnlyForTheWindow();
    void runsWithoutADisplay_data();
    void runsWithoutADisplay();
    void linesFitTheTerminal_data();
    void linesFitTheTerminal();
    void helpSpeaksEachLanguageWithinEightyColumns();
    void userDirectoryReceivesMissingDataFiles();
    void installedProgramKeepsOutOfItsDirectory();

private:
    // Lives as long as the test object, so what one slot creates is still there for the next. The
    // name "none" must never be created in it, because it stands for a missing directory.
    QTemporaryDir m_dir;
};

namespace {

// Gives a path in the form expected of programDir, with native separators and one at the end:
// "/tmp/x" becomes "/tmp/x/". It does not strip a separator already present, so pass paths without
// one.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path) + QDir::separator();
}

} // namespace

void TestCommandLine::programDirectory_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<bool>("error");

    const QString exe = QStringLiteral("zentaporix");
    const QString base = m_dir.path();
    // Must exist before the rows run, since the two rows that name it expect the parser to accept
    // it.
    QDir(base).mkpath(QStringLiteral("data"));
    QTest::newRow("executable directory") << QStringList{exe} << native(base) << false;
    QTest::newRow("--dir") << QStringList{exe, QStringLiteral("--dir"), base + QStringLiteral("/data")}
                           << native(base + QStringLiteral("/data")) << false;
    // The given separator must not be doubled: ".../data/" and ".../data" yield the same
    // programDir.
    QTest::newRow("--dir= with trailing separator")
        << QStringList{exe, QStringLiteral("--dir=") + base + QStringLiteral("/data/")}
        << native(base + QStringLiteral("/data")) << false;
    QTest::newRow("missing directory") << QStringList{exe, QStringLiteral("--dir"), base + QStringLiteral("/none")}
                                       << QString() << true;
    // The test executable's path serves as something that exists but is not a directory, so a mere
    // check for existence would not pass.
    QTest::newRow("a file is no directory")
        << QStringList{exe, QStringLiteral("--dir"), QStringLiteral(ZENTAPORIX_EXECUTABLE)} << QString() << true;
    QTest::newRow("--dir without value") << QStringList{exe, QStringLiteral("--dir")} << QString() << true;
    QTest::newRow("unknown option") << QStringList{exe, QStringLiteral("--fast")} << QString() << true;
    QTest::newRow("a site file for the window")
        << QStringList{exe, QStringLiteral("site.zpx")} << native(base) << false;
    QTest::newRow("two site files") << QStringList{exe, QStringLiteral("a.zpx"), QStringLiteral("b.zpx")} << QString()
                                    << true;
    // The directory is missing, yet no error is expected and programDir stays empty: help wins
    // before the directory is looked at.
    QTest::newRow("--help needs no directory")
        << QStringList{exe, QStringLiteral("--help"), QStringLiteral("--dir"), base + QStringLiteral("/none")}
        << QString() << false;
}

void TestCommandLine::programDirectory()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, programDir);
    QFETCH(bool, error);

    // The second argument plays the directory of the executable, which is the result when no --dir
    // is given.
    const ParsedCommandLine parsed = parseCommandLine(arguments, m_dir.path());
    // Compares the presence of an error in both directions, so a row fails for an unexpected error
    // as well as for a missing one. The directory is compared only for rows that parse.
    QCOMPARE(!parsed.error.empty(), error);
    if (!error)
        QCOMPARE(parsed.options.programDir, programDir);
}

void TestCommandLine::unreadableDirectoryIsAnError()
{
    const QString locked = m_dir.path() + QStringLiteral("/locked");
    QVERIFY(QDir().mkpath(locked));
    // Write permission alone leaves the directory in existence but takes away listing it, which
    // sets this case apart from a missing directory.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    actAsAnyUser();
    // Confirms that the permissions really bind this process; without that, the parser would have
    // nothing to complain about and the test would prove nothing.
    QVERIFY(!QDir(locked).isReadable());
    const ParsedCommandLine parsed =
        parseCommandLine({QStringLiteral("zentaporix"), QStringLiteral("--dir"), locked}, {});
    // Restored before the final check, because a failing QVERIFY returns at once and the temporary
    // directory could then not be cleared out.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(parsed.error.text(Wording::Window).contains(locked));
}

void TestCommandLine::badDirectoryEndsTheProgramWithStatus2()
{
    const QString missing = m_dir.path() + QStringLiteral("/none");
    QProcess program;
    program.start(QStringLiteral(ZENTAPORIX_EXECUTABLE), {QStringLiteral("--dir"), missing});
    QVERIFY(program.waitForFinished(30000));
    // Checked before the exit code, which means something only if the process ended by itself and
    // did not crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(errors.contains(missing), qPrintable(errors));
}

void TestCommandLine::needsADisplayOnlyForTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("window");

    const QString exe = QStringLiteral("zentaporix");
    QTest::newRow("no option") << QStringList{exe} << true;
    // The directory need not exist: the choice between window and terminal depends on the
    // arguments alone, and a bad path is reported later.
    QTest::newRow("--dir") << QStringList{exe, QStringLiteral("--dir"), QStringLiteral("/nowhere")} << true;
    QTest::newRow("--submit") << QStringList{exe, QStringLiteral("--submit")} << false;
    QTest::newRow("--help") << QStringList{exe, QStringLiteral("--help")} << false;
    QTest::newRow("-v") << QStringList{exe, QStringLiteral("-v")} << false;
    // A mistake is reported on the terminal, so it must not call for a display first.
    QTest::newRow("unknown option") << QStringList{exe, QStringLiteral("--bogus")} << false;
    QTest::newRow("a site file") << QStringList{exe, QStringLiteral("site.zpx")} << true;
    // The same site file that asks for the window when it stands alone belongs to the option here,
    // and no window is wanted.
    QTest::newRow("--forget") << QStringList{exe, QStringLiteral("--forget"), QStringLiteral("site.zpx")} << false;
}

void TestCommandLine::needsADisplayOnlyForTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, window);
    QCOMPARE(wantsWindow(arguments), window);
}

// The arguments leave out the program name, which QProcess supplies. The output and errors columns
// hold text that must occur in the stream, not the whole stream.
void TestCommandLine::runsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString dir = m_dir.path();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                            << QStringLiteral("Usage: zentaporix [--dir DIR]") << QString();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << QStringLiteral("--submit") << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("Zentaporix 1.0\n")
                               << QString();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << 2 << QString()
                                    << QStringLiteral("zentaporix: Unknown option 'bogus'.\nUsage: zentaporix");
    QTest::newRow("--timeout without --submit") << QStringList{QStringLiteral("--timeout"), QStringLiteral("5")} << 2
                                                << QString() << QStringLiteral("--timeout goes with --submit");
    QTest::newRow("--dry-run without --submit")
        << QStringList{QStringLiteral("--dry-run")} << 2 << QString() << QStringLiteral("--dry-run goes with --submit");
    QTest::newRow("--changed without --submit")
        << QStringList{QStringLiteral("--changed")} << 2 << QString() << QStringLiteral("--changed goes with --submit");
    QTest::newRow("--check without --status") << QStringList{QStringLiteral("--submit"), QStringLiteral("--check")} << 2
                                              << QString() << QStringLiteral("--check goes with --status");
    // Exit code 2 is expected for the missing URL, not for the options: reaching that message
    // shows that --timeout was accepted beside --status --check.
    QTest::newRow("--status --check takes the run's network options")
        << QStringList{QStringLiteral("--dir"),     dir,
                       QStringLiteral("--status"),  QStringLiteral("--check"),
                       QStringLiteral("--timeout"), QStringLiteral("5")}
        << 2 << QString() << QStringLiteral("the site has no URL");
    QTest::newRow("--forget of a site without an address")
        << QStringList{QStringLiteral("--dir"), dir, QStringLiteral("--forget")} << 2 << QString()
        << QStringLiteral("the site has no URL, so no record of taken pages belongs to it");
    // A value of one blank counts as no value.
    QTest::newRow("--pages without a source")
        << QStringList{QStringLiteral("--submit"), QStringLiteral("--pages"), QStringLiteral(" ")} << 2 << QString()
        << QStringLiteral("--pages needs a file or an address");
    // Getting as far as the empty catalogue's message, the same as without a timeout, shows that 0
    // passed the check that turns "soon" away in the next row.
    QTest::newRow("--timeout 0 is no limit, not a mistake")
        << QStringList{QStringLiteral("--dir"), dir, QStringLiteral("--submit"), QStringLiteral("--timeout"),
                       QStringLiteral("0")}
        << 2 << QString() << QStringLiteral("no engine was submitted to");
    QTest::newRow("timeout that is no number")
        << QStringList{QStringLiteral("--submit"), QStringLiteral("--timeout"), QStringLiteral("soon")} << 2
        << QString() << QStringLiteral("Invalid timeout: soon");
    // One site file is allowed, so the message names the second argument, not the first.
    QTest::newRow("stray argument") << QStringList{QStringLiteral("a.zpx"), QStringLiteral("b.zpx")} << 2 << QString()
                                    << QStringLiteral("Unexpected argument: b.zpx");
    QTest::newRow("--submit of an empty catalogue")
        << QStringList{QStringLiteral("--dir"), dir, QStringLiteral("--submit")} << 2 << QString()
        << QStringLiteral("no engine was submitted to");
}

void TestCommandLine::runsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since a test run may set it to a platform such as offscreen, which
    // would hide a need for a display.
    for (const QString &name :
         {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")})
        environment.remove(name);
    // Points the child's configuration into the temporary directory, so settings in the account
    // running the tests do not affect the result.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral(".config")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZENTAPORIX_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(30000));
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    const QString complaints = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY2(printed.contains(output), qPrintable(printed));
    QVERIFY2(complaints.contains(errors), qPrintable(complaints));
    // Where no output is expected, standard output must be empty, which the search above cannot
    // tell because every text contains the empty one.
    QCOMPARE(printed.isEmpty(), output.isEmpty());
}

// Widths are in terminal columns, not characters, and the indent counts towards the width.
void TestCommandLine::linesFitTheTerminal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("indent");
    QTest::addColumn<QStringList>("lines");

    // "aaa bbb" fills exactly 7 columns and is allowed; adding " ccc" would make 11.
    QTest::newRow("breaks at spaces") << QStringLiteral("aaa bbb ccc") << 7 << 0
                                      << QStringList{QStringLiteral("aaa bbb"), QStringLiteral("ccc")};
    // With the indent, "  aaa" takes 5 of 6 columns and adding " bbb" would make 9. Without
    // counting the indent, the result must still be two lines, as 7 exceeds 6.
    QTest::newRow("the indent takes room")
        << QStringLiteral("aaa bbb") << 6 << 2 << QStringList{QStringLiteral("  aaa"), QStringLiteral("  bbb")};
    QTest::newRow("a word longer than a line stands alone")
        << QStringLiteral("a bbbbbbbbbb c") << 5 << 0
        << QStringList{QStringLiteral("a"), QStringLiteral("bbbbbbbbbb"), QStringLiteral("c")};
    QTest::newRow("wide letters take two columns and break between them")
        << QStringLiteral("一二三四五") << 6 << 0 << QStringList{QStringLiteral("一二三"), QStringLiteral("四五")};
    // The first two letters would fill the 4 columns, but the full stop would then open the next
    // line, so the second letter moves down with it.
    QTest::newRow("no line starts with a closing mark")
        << QStringLiteral("一二。三") << 4 << 0
        << QStringList{QStringLiteral("一"), QStringLiteral("二。"), QStringLiteral("三")};
    // The brackets hold on to the letter between them. The group takes 6 columns against a width
    // of 4 and still stays whole, like a long word.
    QTest::newRow("no line ends with an opening mark")
        << QStringLiteral("一「二」") << 4 << 0 << QStringList{QStringLiteral("一"), QStringLiteral("「二」")};
    // The pieces take 4, 6 and 8 columns. Joining the first two needs 11 with the space, and even
    // one more wide letter after "Google" needs 9.
    QTest::newRow("latin words among wide letters")
        << QStringLiteral("使う Google サービス") << 8 << 0
        << QStringList{QStringLiteral("使う"), QStringLiteral("Google"), QStringLiteral("サービス")};
    QTest::newRow("nothing is one empty line") << QString() << 10 << 3 << QStringList{QStringLiteral("   ")};
}

void TestCommandLine::linesFitTheTerminal()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, indent);
    QFETCH(QStringList, lines);
    QCOMPARE(wrappedLines(text, width, indent), lines);
}

// --help is in the desktop's language, and no line of it is wider than a terminal of 80
// columns, a wide letter counting two.
void TestCommandLine::helpSpeaksEachLanguageWithinEightyColumns()
{
    QString english;
    // The first language's help becomes the reference that the others must differ from, so
    // shippedLanguages() has to start with English; the check after the loop fails if it does not,
    // or if the list is empty.
    for (const QString &language : shippedLanguages()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LANGUAGE can override LANG, so both are set; otherwise a value inherited from the
        // desktop could decide the language.
        environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral(".config")));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZENTAPORIX_EXECUTABLE), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        if (english.isEmpty())
            english = help;
        else
            QVERIFY2(help != english, qPrintable(language));
        // The word before the program name is translated, so only the part from the space onwards
        // is looked for.
        QVERIFY2(help.contains(QStringLiteral(" zentaporix [--dir DIR]")), qPrintable(help));
        // Below 80 means at most 79 columns, for instance 39 wide letters and one narrow one.
        for (const QString &line : help.split(u'\n'))
            QVERIFY2(displayWidth(line) < 80, qPrintable(language + u':' + line));
    }
    QVERIFY(english.startsWith(QStringLiteral("Usage: zentaporix")));
}

void TestCommandLine::userDirectoryReceivesMissingDataFiles()
{
    const QString shipped = m_dir.path() + QStringLiteral("/shipped");
    // Not created here, so prepareUserDirectory has to make both levels itself.
    const QString user = m_dir.path() + QStringLiteral("/user/Zentaporix");
    QDir().mkpath(shipped + QStringLiteral("/Category"));
    // Opening for writing empties an existing file, and the file closes when the lambda returns,
    // so the content is on hand for the next call.
    const auto write = [](const QString &name, const QByteArray &content) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // The marker text differs from everything written here, so a missing file shows up as such in
    // a failed comparison and not as an empty one.
    const auto read = [](const QString &name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    write(shipped + QStringLiteral("/Config.ini"), "shipped config");
    write(shipped + QStringLiteral("/Zentaporix.ini"), "shipped catalogue");
    write(shipped + QStringLiteral("/Category/Engine.ini"), "shipped categories");
    // Not a data file: it lies beside the others only to show that the copy leaves it out.
    write(shipped + QStringLiteral("/zentaporix"), "program");

    const UserDirectory first = prepareUserDirectory(shipped, user);
    QCOMPARE(first.dir, user);
    QCOMPARE(first.notices, QStringList());
    QCOMPARE(read(user + QStringLiteral("/Config.ini")), QByteArray("shipped config"));
    QVERIFY(!QFileInfo::exists(user + QStringLiteral("/zentaporix")));
    QVERIFY(!QFileInfo::exists(user + QStringLiteral("/Zentaporix.hlp")));

    // An upgrade: the user had changed the catalogue, nothing else.
    write(user + QStringLiteral("/Zentaporix.ini"), "the user's catalogue");
    write(shipped + QStringLiteral("/Config.ini"), "newer shipped config");
    write(shipped + QStringLiteral("/Zentaporix.ini"), "newer shipped catalogue");
    write(shipped + QStringLiteral("/Category/Engine.ini"), "newer shipped categories");
    // Two files still hold what was shipped before and are replaced. The catalogue matches neither
    // the old nor the new shipped text, so it stays, the new one arrives beside it as .new, and
    // that gives the single notice.
    const UserDirectory upgraded = prepareUserDirectory(shipped, user);
    QCOMPARE(read(user + QStringLiteral("/Config.ini")), QByteArray("newer shipped config"));
    QCOMPARE(read(user + QStringLiteral("/Category/Engine.ini")), QByteArray("newer shipped categories"));
    QCOMPARE(read(user + QStringLiteral("/Zentaporix.ini")), QByteArray("the user's catalogue"));
    QCOMPARE(read(user + QStringLiteral("/Zentaporix.ini.new")), QByteArray("newer shipped catalogue"));
    QCOMPARE(upgraded.notices.size(), 1);
    QVERIFY2(upgraded.notices.constFirst().contains(QStringLiteral("Zentaporix.ini.new")),
             qPrintable(upgraded.notices.constFirst()));

    // The next start has nothing new to tell; a user's change to a followed file is kept from then on.
    write(user + QStringLiteral("/Config.ini"), "the user's config");
    // The shipped files have not changed since the last call, so the catalogue, though still
    // different, must not be announced again, and the edited Config.ini must be neither replaced
    // nor reported.
    const UserDirectory again = prepareUserDirectory(shipped, user);
    QCOMPARE(again.notices, QStringList());
    QCOMPARE(read(user + QStringLiteral("/Config.ini")), QByteArray("the user's config"));

    // Copies made before anything recorded them: one equal to the shipped file follows the
    // next upgrade as if it had been recorded.
    QVERIFY(QFile::remove(user + QStringLiteral("/.shipped")));
    // Writes the record anew while Engine.ini still equals its shipped file. This has to happen
    // before the shipped file changes below, or the user's copy would look like an edited one.
    prepareUserDirectory(shipped, user);
    write(shipped + QStringLiteral("/Category/Engine.ini"), "newest shipped categories");
    QCOMPARE(prepareUserDirectory(shipped, user).notices, QStringList());
    QCOMPARE(read(user + QStringLiteral("/Category/Engine.ini")), QByteArray("newest shipped categories"));
    QVERIFY(!QFileInfo::exists(user + QStringLiteral("/Category/Engine.ini.new")));
}

void TestCommandLine::installedProgramKeepsOutOfItsDirectory()
{
    QTemporaryDir installed;
    // Its presence beside the executable marks an installed program; an empty file is enough.
    QFile marker(installed.filePath(QStringLiteral("zentaporix.installed")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    // The parser runs in this process, so the variable is set here and not in a child's
    // environment. It keeps the test out of the account's real data directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home-data"))));
    const ParsedCommandLine parsed = parseCommandLine({QStringLiteral("zentaporix")}, installed.path());
    qunsetenv("XDG_DATA_HOME");
    // Comparing the text and not just empty() makes a failure print the parser's complaint.
    QCOMPARE(parsed.error.text(Wording::English), QString());
    QCOMPARE(parsed.options.programDir, native(m_dir.filePath(QStringLiteral("home-data/Zentaporix"))));
}

// Sets up a QCoreApplication without a GUI, so these tests need no display themselves.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
