#include "catalogue/programfiles.h"
#include "programdir.h"

#include <QDir>
#include <QTest>

// The names of the program directory's files that the run derives from engine sections.
class TestProgramFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryFile_data();
    void categoryFile();
};

void TestProgramFiles::categoryFile_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("found"); // relative to the program directory; empty: none

    const QString alpha = QStringLiteral("Category") + QDir::separator() + QStringLiteral("Alpha.ini");
    QTest::newRow("same letter case") << QByteArray("Alpha") << alpha;
    QTest::newRow("other letter case") << QByteArray("ALPHA") << alpha;
    QTest::newRow("missing file keeps its name")
        << QByteArray("Beta") << QStringLiteral("Category") + QDir::separator() + QStringLiteral("Beta.ini");
    QTest::newRow("path outside") << QByteArray("../Alpha") << QString();
    QTest::newRow("backslash") << QByteArray("a\\b") << QString();
    QTest::newRow("dot dot") << QByteArray("..") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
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
    QCOMPARE(ProgramFiles::isSafeName(section.toStdString()), !found.isEmpty());
}

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
