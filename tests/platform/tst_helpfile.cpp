/*
 * Pins how a topic is found by its context number in the raw bytes of a help file. Each row gives
 * the bytes, the number and the expected title and text, and the test compares them with the
 * optional result of findHelpTopic().
 */
#include "platform/helpfile.h"

#include <QTest>

class TestHelpFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsTopicByContext_data();
    void findsTopicByContext();
};

void TestHelpFile::findsTopicByContext_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // One file mixes CR LF with LF ends, a blank with a tab after the number, and trailing blanks
    // after a title.
    const QByteArray file = "Comment line [99] not a topic\r\n"
                            "[20] Site Info\r\n"
                            "First line.\r\n"
                            "\r\n"
                            "Second paragraph.\r\n"
                            "[21]\tSubmit Site  \n"
                            "Caf\xE9 text\n"
                            "[40] Last\n";
    // Line ends come back as LF, the blank line between paragraphs stays, and the last line end is
    // dropped.
    QTest::newRow("topic with two paragraphs")
        << file << 20 << true << QStringLiteral("Site Info") << QStringLiteral("First line.\n\nSecond paragraph.");
    QTest::newRow("code page text, LF lines")
        << file << 21 << true << QStringLiteral("Submit Site") << QStringLiteral("Caf\u00E9 text");
    // The literal is split because a hex escape runs on over hex digits: the 'e' of "eka" would
    // otherwise join \x98.
    QTest::newRow("UTF-8 after its byte-order mark")
        << QByteArray("\xEF\xBB\xBF[7] \xC5\x98"
                      "eka\n\xC5\x99\xC3\xA9\n")
        << 7 << true << QStringLiteral("\u0158eka") << QStringLiteral("\u0159\u00E9");
    QTest::newRow("last topic without text") << file << 40 << true << QStringLiteral("Last") << QString();
    QTest::newRow("no such topic") << file << 22 << false << QString() << QString();
    QTest::newRow("number inside a line is no topic") << file << 99 << false << QString() << QString();
    QTest::newRow("empty file") << QByteArray() << 20 << false << QString() << QString();
}

void TestHelpFile::findsTopicByContext()
{
    QFETCH(QByteArray, file);
    QFETCH(int, context);
    QFETCH(bool, found);
    QFETCH(QString, title);
    QFETCH(QString, text);

    const auto topic = findHelpTopic(file, context);
    QCOMPARE(topic.has_value(), found);
    if (topic) {
        QCOMPARE(topic->title, title);
        QCOMPARE(topic->text, text);
    }
}

QTEST_GUILESS_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
