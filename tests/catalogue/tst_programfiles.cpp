/*
 * Checks which file names ProgramFiles makes out of text from elsewhere, and that such text cannot
 * lead out of the directories meant for it. The section cases run against a scratch directory that
 * holds a single category file; the host cases use a path that need not exist, because the name is
 * computed without looking at the disk. QtTest calls each test method once per row of the _data
 * method beside it.
 */
#include "catalogue/programfiles.h"
#include "programdir.h"

#include <QDir>
#include <QTest>

// The names of the program directory's files that the run derives from engine sections and
// site hosts.
class TestProgramFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryFile_data();
    void categoryFile();
    void recordFile_data();
    void recordFile();
};

void TestProgramFiles::categoryFile_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("found"); // relative to the program directory; empty: none

    const QString alpha = QStringLiteral("Category") + QDir::separator() + QStringLiteral("Alpha.ini");
    QTest::newRow("same letter case") << QByteArray("Alpha") << alpha;
    // Only Alpha.ini is on disk, so ALPHA must come back in the letter case of the file found, not
    // in that of the section.
    QTest::newRow("other letter case") << QByteArray("ALPHA") << alpha;
    QTest::newRow("missing file keeps its name")
        << QByteArray("Beta") << QStringLiteral("Category") + QDir::separator() + QStringLiteral("Beta.ini");
    QTest::newRow("path outside") << QByteArray("../Alpha") << QString();
    QTest::newRow("backslash") << QByteArray("a\\b") << QString();
    QTest::newRow("dot dot") << QByteArray("..") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    // The escape ends at p, which is no hexadecimal digit, so the control byte lies between Al and
    // pha.
    QTest::newRow("control character") << QByteArray("Al\x01pha") << QString();
}

void TestProgramFiles::categoryFile()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, found);

    ProgramDir dir;
    dir.write(QStringLiteral("Category/Alpha.ini"), "[Original]\r\n");
    const auto file = ProgramFiles(dir.path()).categoryFile(section.toStdString());
    QCOMPARE(file.value_or(QString()), found.isEmpty() ? QString() : dir.filePath(found));
    // Beta counts as safe although it has no file: the name alone decides, and categoryFile
    // refuses exactly the sections that isSafeName does.
    QCOMPARE(ProgramFiles::isSafeName(section.toStdString()), !found.isEmpty());
}

void TestProgramFiles::recordFile_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QString>("name");

    QTest::newRow("name") << QByteArray("www.pizza-napoli.example") << QStringLiteral("www.pizza-napoli.example.tsv");
    QTest::newRow("IDNA name") << QByteArray("xn--pizzera-o2a.example")
                               << QStringLiteral("xn--pizzera-o2a.example.tsv");
    QTest::newRow("IPv6 address") << QByteArray("[::1]") << QStringLiteral("___1_.tsv");
    // The first dot and the slash become underscores and the second dot stays, so ../x turns into
    // _._x, a plain name.
    QTest::newRow("dot dot stays inside") << QByteArray("../x") << QStringLiteral("_._x.tsv");
    // The longest host name there is, 253 characters, would make a name too long for a file.
    const QByteArray label(63, 'a');
    const QByteArray longest = label + '.' + label + '.' + label + '.' + QByteArray(61, 'b');
    // 183 characters of the host, a dash, 16 digits and .tsv make 204 characters, below the 255
    // that common file systems allow.
    QTest::newRow("a host too long for a file name")
        << longest << QString::fromLatin1(longest.left(183) + "-bf613a038168895d.tsv");
}

// Whatever the host, the record stays a file of Submitted/.
void TestProgramFiles::recordFile()
{
    QFETCH(QByteArray, host);
    QFETCH(QString, name);

    const ProgramFiles files(QStringLiteral("/p/"));
    QCOMPARE(files.recordFile(host.toStdString()), QStringLiteral("/p/Submitted") + QDir::separator() + name);
}

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
