/*
 * Runs the writers of whole files on a disk that has been filled, and checks that each one reports
 * the failure and leaves the old site file as it was. Each test starts with a fresh SmallDisk
 * holding that file. The test then fills the disk and only afterwards starts a writer, so
 * everything it needs must be written before the fill. The last test does the same with the whole
 * program as a child process and judges it by exit status and output.
 */
#include "catalogue/inifile.h"
#include "engines/accounts.h"
#include "pages/submissionrecord.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "programdir.h"
#include "scriptedserver.h"
#include "smalldisk.h"
#include "submit/logfile.h"
#include "submit/siteinfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

const QByteArray kOldSite = "[Site]\r\nURL=http://old.example/\r\nTitle=Old\r\n";

// The marker makes a lost file differ from an empty one, so a failed comparison shows which of the
// two happened.
QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Every file that is replaced as a whole stays whole when the disk is full, and the failure
// is told, never passed over.
class TestFullDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void replacementFailsAndKeepsTheFile_data();
    void replacementFailsAndKeepsTheFile();
    void unattendedRunEndsWithStatus2();

private:
    std::unique_ptr<SmallDisk> m_disk;
    QString m_site;
};

void TestFullDisk::init()
{
    m_disk = std::make_unique<SmallDisk>(64);
    if (!m_disk->mounted())
        QSKIP(qPrintable(m_disk->failure()));
    m_site = m_disk->path() + QStringLiteral("/Default.zpx");
    // The file object goes out of scope at the end of init, which closes it and writes out its
    // buffer before a test fills the disk.
    QFile site(m_site);
    QVERIFY(site.open(QIODevice::WriteOnly));
    site.write(kOldSite);
}

void TestFullDisk::cleanup()
{
    m_disk.reset();
}

void TestFullDisk::replacementFailsAndKeepsTheFile_data()
{
    QTest::addColumn<QString>("writer");
    // %1 takes the path of the file. An empty message means no exception is expected: replaceFile
    // tells its failure by its return value.
    QTest::addColumn<QString>("message");

    QTest::newRow("a few bytes") << QStringLiteral("bytes") << QString();
    QTest::newRow("a profile value") << QStringLiteral("value") << QStringLiteral("Unable to write to %1");
    QTest::newRow("the site info") << QStringLiteral("site") << QStringLiteral("Unable to write to %1");
    QTest::newRow("a log file") << QStringLiteral("log") << QStringLiteral("Cannot create file %1");
    QTest::newRow("the record at the end of a run")
        << QStringLiteral("saved record") << QStringLiteral("The database %1 cannot be used: database or disk is full");
}

void TestFullDisk::replacementFailsAndKeepsTheFile()
{
    QFETCH(QString, writer);
    QFETCH(QString, message);

    m_disk->fill();
    QString error;
    try {
        if (writer == QStringLiteral("bytes")) {
            QVERIFY(!replaceFile(m_site, QByteArray(100, 'x')));
        } else if (writer == QStringLiteral("value")) {
            TIniFile(m_site).writeString("Site", "Title", "New");
        } else if (writer == QStringLiteral("site")) {
            SiteInfo site;
            site.url = "http://new.example/";
            writeSiteFile(m_site, site, siteFileFields(), {});
        } else if (writer == QStringLiteral("log")) {
            LogLines log("New", "http://new.example/", "today");
            log.saveToFile(m_site);
        } else {
            // This writer's target is the ledger file, not the site file, so the expected message
            // below names another path and the site file is only a bystander that must stay
            // unchanged.
            SubmissionRecord record;
            record.take("Now", "http://new.example/", {1, std::nullopt});
            record.save(recordPlace(ProgramFiles(m_disk->path() + u'/'), "new.example"));
        }
    } catch (const std::exception &failure) {
        error = QString::fromUtf8(failure.what());
    }
    const QString file =
        writer == QStringLiteral("saved record") ? ProgramFiles(m_disk->path() + u'/').ledgerFile() : m_site;
    QCOMPARE(error, message.isEmpty() ? QString() : message.arg(file));
    QCOMPARE(contentOf(m_site), kOldSite);
}

void TestFullDisk::unattendedRunEndsWithStatus2()
{
    ScriptedServer server;
    const QString dir = m_disk->path() + u'/';
    QFile catalogue(dir + QStringLiteral("Zentaporix.ini"));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("[ListOfSites]\r\nNumberOfSites=1\r\n1=One\r\n[One]\r\nAction=" + server.url("/1")
                    + "\r\nMethod=GET\r\n");
    // QFile buffers its writes, so the catalogue has to be closed before the disk is filled.
    catalogue.close();
    QVERIFY(QDir(dir).mkdir(QStringLiteral("Report")));
    m_disk->fill();

    QProcess program;
    // The spy is connected before the start so that it can't miss the signal. Its wait runs this
    // process's event loop while the child works.
    QSignalSpy finished(&program, &QProcess::finished);
    program.start(QStringLiteral(ZENTAPORIX_EXECUTABLE), {QStringLiteral("--dir"), dir, QStringLiteral("--submit")});
    QVERIFY(finished.wait(60000));
    const QByteArray errors = program.readAllStandardError();
    QCOMPARE(program.exitCode(), 2);
    QVERIFY2(errors.contains("Cannot create file"), errors.constData());
    QVERIFY(!program.readAllStandardOutput().contains("Completed"));
}

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
