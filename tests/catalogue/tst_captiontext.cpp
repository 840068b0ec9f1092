/*
 * Checks, as tables of bytes, how a list caption is cut down to an engine's section name and how a
 * category entry is split into its value and its caption. Each data function fills the rows for
 * the test of the same name, which converts to std::string and back around the call.
 */
#include "catalogue/captiontext.h"

#include <QTest>

class TestCaptionText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void engineSection_data();
    void engineSection();
    void categoryEntry_data();
    void categoryEntry();
};

void TestCaptionText::engineSection_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QByteArray>("section");

    QTest::newRow("name, blank, (Category)") << QByteArray("AltaFind (Category)") << QByteArray("AltaFind");
    QTest::newRow("name, two blanks, (Business only)")
        << QByteArray("BizPages  (Business only)") << QByteArray("BizPages");
    QTest::newRow("name directly before (") << QByteArray("Searchly(Category)") << QByteArray("Searchly");
    // The cut is at the first parenthesis, so both notes go, together with the spaces before them.
    QTest::newRow("two notes") << QByteArray("Links (Category) (Business only)") << QByteArray("Links");
    // Trailing spaces are dropped only in front of a parenthesis; without one the caption comes
    // back unchanged.
    QTest::newRow("no note") << QByteArray("Quick Index ") << QByteArray("Quick Index ");
    QTest::newRow("begins with (") << QByteArray("(Category)") << QByteArray("");
    // Dropping spaces stops at the first character: of the two before the parenthesis one remains.
    // The row above has nothing before it and gives an empty name.
    QTest::newRow("first character kept even when blank") << QByteArray("  (x)") << QByteArray(" ");
    QTest::newRow("only spaces count as blanks") << QByteArray("Tab\t(x)") << QByteArray("Tab\t");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void TestCaptionText::engineSection()
{
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, section);
    QCOMPARE(QByteArray::fromStdString(GetEngineSection(caption.toStdString())), section);
}

void TestCaptionText::categoryEntry_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("caption");

    QTest::newRow("digits, ~, blank, word") << QByteArray("120~ Sports") << QByteArray("120") << QByteArray("Sports");
    // The caption starts two characters after the value, whatever the second one is: past "120"
    // both "~" and "S" are skipped, leaving "ports".
    QTest::newRow("word right after ~ loses its first letter")
        << QByteArray("120~Sports") << QByteArray("120") << QByteArray("ports");
    // Without a ~ the whole entry serves as value and as caption.
    QTest::newRow("no ~") << QByteArray("Sports") << QByteArray("Sports") << QByteArray("Sports");
    QTest::newRow("begins with ~ and blank") << QByteArray("~ Sports") << QByteArray("") << QByteArray("Sports");
    QTest::newRow("ends in ~") << QByteArray("120~") << QByteArray("120") << QByteArray("");
    // The single character after ~ is the one skipped, so the caption is empty, not "x".
    QTest::newRow("ends in ~ and one character") << QByteArray("120~x") << QByteArray("120") << QByteArray("");
    QTest::newRow("second ~ stays in the caption") << QByteArray("1~ a~b") << QByteArray("1") << QByteArray("a~b");
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << QByteArray("");
}

void TestCaptionText::categoryEntry()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, caption);
    QCOMPARE(QByteArray::fromStdString(GetCategoryValue(entry.toStdString())), value);
    QCOMPARE(QByteArray::fromStdString(GetCategoryCaption(entry.toStdString())), caption);
}

QTEST_GUILESS_MAIN(TestCaptionText)
#include "tst_captiontext.moc"
