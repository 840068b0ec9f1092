/*
 * Tries the secrets file against real files, links, pipes, folders, threads and a local socket,
 * since the rules it keeps are about the file system and not just about contents. The tests make a
 * SecretStore for a path in a temporary folder, read or write through it, and then compare the
 * answer, the message and the bytes or mode left on disk. The folder is new for each test and each
 * data row, so nothing carries over between them. The last test is different: it changes
 * environment variables and the settings path of the whole process.
 */
#include "platform/processguard.h"
#include "platform/secretstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray kKept = R"({"keep-1":"first secret","keep-2":"second secret"})";

// Ends the program when the file cannot be written, because a QVERIFY here would return from the
// helper alone and let the test run on without its file.
void writeFile(const QString &name, const QByteArray &bytes, mode_t mode)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
    // The mode is set after the file is made, so the umask cannot take bits away from it: 0644 is
    // 0644 whatever the umask of the run.
    file.close();
    ::chmod(QFile::encodeName(name).constData(), mode);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray bytesOf(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString &name)
{
    struct stat status {
    };
    ::stat(QFile::encodeName(name).constData(), &status);
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. A
    // failed stat leaves the zeroed struct, so a missing file gives 0 and matches no expected
    // mode.
    return status.st_mode & 07777;
}

} // namespace

// The file that keeps the secrets where no desktop store runs is used only when it is the
// user's alone, is written so that nobody else ever reads it, and loses nothing: not to a file
// that cannot be read, not to two programs that write at once.
class TestSecretStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void onlyTheUsersOwnFileIsUsed_data();
    void onlyTheUsersOwnFileIsUsed();
    void theChmodHintRunsNothingElse();
    void aFileSwappedInIsJudgedAsItIsRead();
    void aFileThatIsNoSecretsFileIsKept_data();
    void aFileThatIsNoSecretsFileIsKept();
    void aNewFileIsTheUsersAloneInAFolderOfTheirOwn();
    void twoWritersAtOnceLoseNothing();
    void aSilentSessionBusEndsWithinItsLimit();

private:
    std::optional<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestSecretStore::init()
{
    // Qt calls this before each test function and each data row. Replacing the old folder also
    // deletes it with its contents.
    m_dir.emplace();
}

void TestSecretStore::onlyTheUsersOwnFileIsUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");

    QTest::newRow("the user's alone") << QStringLiteral("0600") << QString();
    // `%1` stands twice in the text; one call of arg fills both places with the path.
    QTest::newRow("readable by the group") << QStringLiteral("0640")
                                           << QStringLiteral("The secrets file %1 can be read by others; make it "
                                                             "yours alone with: chmod 600 '%1'");
    QTest::newRow("a symbolic link") << QStringLiteral("link")
                                     << QStringLiteral("The secrets file %1 is a symbolic link; name the file itself");
    QTest::newRow("a named pipe") << QStringLiteral("fifo")
                                  << QStringLiteral("The secrets file %1 is not a regular file");
    QTest::newRow("a folder") << QStringLiteral("folder")
                              << QStringLiteral("The secrets file %1 is not a regular file");
    QTest::newRow("too large") << QStringLiteral("large")
                               << QStringLiteral("The secrets file %1 is larger than 1024 KiB");
    // Giving a file to another user takes root's rights, so the row exists in runs as root alone.
    if (::geteuid() == 0)
        QTest::newRow("another user's") << QStringLiteral("other")
                                        << QStringLiteral("The secrets file %1 belongs to another user; the file must "
                                                          "be yours alone");
}

// What may not be used is refused with what to do, in no time, and a write leaves it (and what
// a link points to) as it was.
void TestSecretStore::onlyTheUsersOwnFileIsUsed()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    const QString name = path(QStringLiteral("secrets.json"));
    const QString target = path(QStringLiteral("target.json"));
    if (kind == QLatin1String("0600") || kind == QLatin1String("other"))
        writeFile(name, kKept, 0600);
    if (kind == QLatin1String("other"))
        QCOMPARE(::chown(QFile::encodeName(name).constData(), 65534, 65534), 0);
    if (kind == QLatin1String("0640"))
        writeFile(name, kKept, 0640);
    if (kind == QLatin1String("link")) {
        writeFile(target, kKept, 0600);
        QVERIFY(QFile::link(target, name));
    }
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(name));
    // Two MiB of blanks, twice the 1024 KiB that the message names.
    if (kind == QLatin1String("large"))
        writeFile(name, QByteArray(2 * 1024 * 1024, ' '), 0600);
    // Opening a pipe for reading waits until somebody writes to it, so the test must not take the
    // bytes of one itself; a folder has none to take.
    const bool aFile = kind != QLatin1String("fifo") && kind != QLatin1String("folder");
    const QByteArray before = aFile ? bytesOf(name) : QByteArray();

    const SecretStore store = SecretStore::inFile(name);
    std::string said;
    QElapsedTimer timer;
    timer.start();
    const std::optional<std::string> read = store.read("keep-1", said);
    // A store that opened the pipe in the ordinary way would hang above. The limit catches one
    // that waits a while and then gives up.
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(QString::fromStdString(said), problem.isEmpty() ? problem : problem.arg(name));
    QCOMPARE(read.has_value(), problem.isEmpty());

    const bool written = store.write("new", "a new secret", said);
    QCOMPARE(written, problem.isEmpty());
    // A write that was allowed has changed the file, so there is no old content to compare.
    if (problem.isEmpty() || !aFile)
        return;
    QCOMPARE(bytesOf(name), before);
    // Reading through the link shows the target's bytes, so the comparison above would also hold
    // if the link had been replaced by a copy. The link itself is therefore checked too.
    if (kind == QLatin1String("link")) {
        QCOMPARE(bytesOf(target), kKept);
        QVERIFY(QFileInfo(name).isSymLink());
    }
}

// A quote in the file's name cannot end the quoted path of the command the refusal suggests.
void TestSecretStore::theChmodHintRunsNothingElse()
{
    // Put between plain single quotes, this name would end the quoting at its own first quote and
    // leave `$(touch PWNED)` for the shell to run.
    const QString name = path(QStringLiteral("key'$(touch PWNED)'.json"));
    writeFile(name, kKept, 0644);
    std::string problem;
    QVERIFY(!SecretStore::inFile(name).read("keep-1", problem));
    // Takes all that follows the first "with: ", which is the suggested command.
    const QString command = QString::fromStdString(problem).section(QStringLiteral("with: "), 1);
    QProcess shell;
    // `touch` would create its file in the working directory, which is where the check below looks
    // for it.
    shell.setWorkingDirectory(m_dir->path());
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(shell.exitCode(), 0);
    QVERIFY(!QFile::exists(path(QStringLiteral("PWNED"))));
    // The command must also do its work: mode 0600 shows that the quoted path reached this very
    // file.
    QCOMPARE(modeOf(name), mode_t(0600));
}

// Another process swaps an exposed file in and out while the store reads: what is read is always
// the file that was judged, so the exposed one's secret is never used.
void TestSecretStore::aFileSwappedInIsJudgedAsItIsRead()
{
    const QString name = path(QStringLiteral("secrets.json"));
    const QString mine = path(QStringLiteral("mine.json"));
    const QString exposed = path(QStringLiteral("exposed.json"));
    writeFile(mine, R"({"k":"mine"})", 0600);
    writeFile(exposed, R"({"k":"exposed"})", 0644);
    // A copy, not a link to `mine`: renaming one name of a file over another name of the same file
    // does nothing, and the swapper would then be left with its `next.json` in place.
    QVERIFY(QFile::copy(mine, name));
    std::atomic<bool> swapping = true;
    std::thread swapper([&] {
        const QByteArray next = QFile::encodeName(path(QStringLiteral("next.json")));
        // The rename replaces the name in one step, so the store finds one file or the other there
        // and never a gap. Taking the two files in turn makes each rename join two different
        // files.
        for (bool turn = false; swapping; turn = !turn) {
            ::link(QFile::encodeName(turn ? exposed : mine).constData(), next.constData());
            ::rename(next.constData(), QFile::encodeName(name).constData());
        }
    });
    int used = 0;
    for (int i = 0; i < 300; ++i) {
        std::string problem;
        const std::optional<std::string> read = SecretStore::inFile(name).read("k", problem);
        // Either "mine" or a refusal is right here, depending on which file was in place at the
        // time.
        QVERIFY(read != std::optional<std::string>("exposed"));
        used += read ? 1 : 0;
    }
    swapping = false;
    swapper.join();
    // Without this, a store that refused all 300 reads would pass.
    QVERIFY(used > 0);
}

void TestSecretStore::aFileThatIsNoSecretsFileIsKept_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The cut falls inside the second secret, after `"secon`. The pair for "keep-1" is still
    // complete in the bytes, yet reading it must fail, as the file as a whole is no JSON object.
    QTest::newRow("cut in half") << kKept.left(40);
    QTest::newRow("a JSON array") << QByteArray(R"(["keep-1","keep-2"])");
    QTest::newRow("not JSON") << QByteArray("keep-1=first secret\n");
}

// The file is named; writing a secret over it would lose every other one, so nothing is written.
void TestSecretStore::aFileThatIsNoSecretsFileIsKept()
{
    QFETCH(QByteArray, bytes);
    const QString name = path(QStringLiteral("secrets.json"));
    writeFile(name, bytes, 0600);
    const SecretStore store = SecretStore::inFile(name);
    std::string problem;
    QCOMPARE(store.read("keep-1", problem), std::nullopt);
    const std::string expected = "The secrets file " + name.toStdString()
        + " cannot be read: it is not a JSON object; move it away to start a new one";
    QCOMPARE(problem, expected);
    QVERIFY(!store.write("bing-api-key", "new key", problem));
    QCOMPARE(problem, expected);
    // Removing is a rewrite of the file as well, so it must be refused just like the write.
    QVERIFY(!store.remove("keep-1", problem));
    QCOMPARE(bytesOf(name), bytes);
}

void TestSecretStore::aNewFileIsTheUsersAloneInAFolderOfTheirOwn()
{
    // Neither of the two folders exists yet; the write has to make both.
    const QString folder = path(QStringLiteral("config/Ovrand"));
    const QString name = folder + QStringLiteral("/secrets.json");
    std::string problem;
    QVERIFY(SecretStore::inFile(name).write("bing-api-key", "the key", problem));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(name), mode_t(0600));
    // Hidden files are listed too, so a working file left behind by the write would show.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("secrets.json")));

    QCOMPARE(SecretStore::inFile(name).read("bing-api-key", problem), std::optional<std::string>("the key"));
    QVERIFY(secretsKeptFromCoreDumps());

    ::chmod(QFile::encodeName(folder).constData(), 0777);
    // The file still has mode 0600, but whoever may write to its folder can rename or replace it,
    // so the folder alone is reason to refuse.
    QVERIFY(!SecretStore::inFile(name).write("yandex-token", "the token", problem));
    QCOMPARE(problem,
             "The secrets file " + name.toStdString()
                 + " lies in a folder that others can change: " + folder.toStdString());
    ::chmod(QFile::encodeName(folder).constData(), 0700);
}

// Each writer changes the file under its lock: every secret of both is there at the end.
void TestSecretStore::twoWritersAtOnceLoseNothing()
{
    const QString name = path(QStringLiteral("secrets.json"));
    writeFile(name, R"({"first":"1"})", 0600);
    const auto writer = [&name](char who) {
        // Each turn opens the store anew, as a separate program would. A write that read the old
        // contents before the other thread's write and saved after it would drop that thread's
        // key.
        for (int i = 0; i < 50; ++i) {
            std::string problem;
            if (!SecretStore::inFile(name).write(std::string(1, who) + std::to_string(i), "s", problem))
                qFatal("a write failed: %s", problem.c_str());
        }
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();
    const SecretStore store = SecretStore::inFile(name);
    std::string problem;
    int kept = store.read("first", problem) ? 1 : 0;
    for (int i = 0; i < 50; ++i)
        kept += (store.read("a" + std::to_string(i), problem) ? 1 : 0)
            + (store.read("b" + std::to_string(i), problem) ? 1 : 0);
    // The one secret from the start and 50 from each writer: 1 + 50 + 50.
    QCOMPARE(kept, 101);
}

// Where no desktop session runs, the run finds the user's bus in the runtime folder; a store that
// never answers there is given up within its time limit, said, and the file still serves.
void TestSecretStore::aSilentSessionBusEndsWithinItsLimit()
{
    // This path and the variables below stay changed for the whole process. Qt runs the slots in
    // the order they are declared, so a test declared after this one would run with them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path(QStringLiteral("config")));
    // It listens, so a connection to it succeeds, but nothing here ever writes an answer.
    QLocalServer silentBus;
    QVERIFY(silentBus.listen(path(QStringLiteral("bus"))));
    qunsetenv("ZENTAPORIX_SECRETS_FILE");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->path()));
    std::string problem;
    QVERIFY(keepForRunsWithoutADesktop(true, {}, problem));
    const SecretStore store = SecretStore::forUser();

    QElapsedTimer timer;
    timer.start();
    // The write must succeed although the bus is silent, because the file takes the secret.
    QVERIFY(store.write("bing-api-key", "the key", problem));
    QVERIFY(timer.elapsed() < 60000);
    // The variable was removed above, so the value found here was set during the run, from the
    // runtime folder and the name "bus".
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + QFile::encodeName(path(QStringLiteral("bus"))));
    const std::string silent = "the session bus " + path(QStringLiteral("bus")).toStdString() + " does not answer";
    QCOMPARE(store.desktopStoreTrouble(), silent);
    timer.restart();
    QCOMPARE(store.read("bing-api-key", problem), std::optional<std::string>("the key"));
    // The first call may take up to a minute, as it includes the wait for the bus. The read has
    // five seconds, so it may not repeat a long wait.
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(store.whereItLooks(),
             "the desktop's secret store (" + silent + "), then the file " + store.fileName().toStdString());
}

QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
