/*
 * Pins the conversion between Unicode strings and single-byte code page strings, and the
 * upper-casing and case-blind comparison of such bytes. Two tests take their rows from a table of
 * literal bytes, while the round trip runs over a generated string. The expected bytes are those
 * of Windows-1252, such as 0x80 for the euro sign.
 */
#include "platform/ansi.h"

#include <QTest>

class TestAnsi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsAtTheWidgetEdge_data();
    void convertsAtTheWidgetEdge();
    void everyByteSurvivesARoundTrip();
    void upperCaseFollowsTheCodePage_data();
    void upperCaseFollowsTheCodePage();
};

void TestAnsi::convertsAtTheWidgetEdge_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII") << QStringLiteral("Zentaporix 1.0") << QByteArray("Zentaporix 1.0");
    QTest::newRow("Latin-1 range") << QStringLiteral("caf\u00E9 \u00FF") << QByteArray("caf\xE9 \xFF");
    QTest::newRow("euro and quotes") << QStringLiteral("\u20AC \u201Cx\u201D \u2026")
                                     << QByteArray("\x80 \x93x\x94 \x85");
    // U+1F600 takes two UTF-16 units in the QString yet gives a single '?', so replacement goes by
    // character and not by unit.
    QTest::newRow("outside the code page becomes ?") << QStringLiteral("a\u4E2Db\U0001F600c") << QByteArray("a?b?c");
}

void TestAnsi::convertsAtTheWidgetEdge()
{
    QFETCH(QString, unicode);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(ansi::fromUnicode(unicode)), bytes);
    // A '?' among the expected bytes marks a lossy row, whose characters cannot come back.
    if (!bytes.contains('?'))
        QCOMPARE(ansi::toUnicode(bytes.toStdString()), unicode);
}

void TestAnsi::everyByteSurvivesARoundTrip()
{
    std::string all;
    // Zero is left out. Bytes without a character in Windows-1252, such as 0x81, must come back
    // too.
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    QCOMPARE(QByteArray::fromStdString(ansi::fromUnicode(ansi::toUnicode(all))), QByteArray::fromStdString(all));
}

void TestAnsi::upperCaseFollowsTheCodePage_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("upper");

    QTest::newRow("ASCII") << QByteArray("keyword1") << QByteArray("KEYWORD1");
    QTest::newRow("accented letters") << QByteArray("\xE9\xE0\xFE") << QByteArray("\xC9\xC0\xDE");
    // 0xF7 sits among the lower-case letters; taking 0x20 off would give 0xD7, the multiplication
    // sign.
    QTest::newRow("division sign is no letter") << QByteArray("\xF7") << QByteArray("\xF7");
    QTest::newRow("s caron, oe, z caron, y diaeresis")
        << QByteArray("\x9A\x9C\x9E\xFF") << QByteArray("\x8A\x8C\x8E\x9F");
    QTest::newRow("sharp s has no upper case") << QByteArray("\xDF") << QByteArray("\xDF");
}

void TestAnsi::upperCaseFollowsTheCodePage()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, upper);
    QCOMPARE(QByteArray::fromStdString(ansi::upper(text.toStdString())), upper);
    QVERIFY(ansi::equalsIgnoringCase(text.toStdString(), upper.toStdString()));
}

QTEST_GUILESS_MAIN(TestAnsi)
#include "tst_ansi.moc"
