/*
 * Checks four functions on keyword lists and descriptions: joining lines, rewriting separators,
 * picking the Nth keyword and finding where to cut after N words. Rows are written in a visible
 * notation, turned into bytes by fromVisible() for the call and back by visible() for the
 * comparison, so that blanks and line ends show in a failure. The functions do not share one idea
 * of a separator: commas divide keywords but not words, and line breaks divide words but not
 * keywords. The rows at the ends of a text and for numbers out of range fix results that a tidy
 * rewrite would easily change.
 */
#include "submit/keywords.h"
#include "visibletext.h"

#include <QTest>

// Rows are written in the notation of visible(): · blank, ⏎ CR LF, ␍ lone CR, ␊ lone LF.
class TestKeywords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void joinLines_data();
    void joinLines();
    void formatKeywords_data();
    void formatKeywords();
    void getKeyword_data();
    void getKeyword();
    void wordCutPos_data();
    void wordCutPos();
};

void TestKeywords::joinLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("joined");

    QTest::newRow("one break") << QStringLiteral("red⏎green") << QStringLiteral("red·green");
    // Each pair is replaced on its own and runs are not merged, so an empty line leaves two
    // blanks.
    QTest::newRow("two breaks give two blanks") << QStringLiteral("red⏎⏎green") << QStringLiteral("red··green");
    QTest::newRow("lone CR and LF stay") << QStringLiteral("red␍green␊blue") << QStringLiteral("red␍green␊blue");
    // The bytes are CR, CR LF, LF. Only the pair in the middle is replaced, so the search has to
    // look at both bytes and not at either one alone.
    QTest::newRow("pair between lone ones") << QStringLiteral("␍⏎␊") << QStringLiteral("␍·␊");
    QTest::newRow("empty") << QString() << QString();
}

void TestKeywords::joinLines()
{
    QFETCH(QString, text);
    QFETCH(QString, joined);
    // The expected text passes through the same two conversions as the result, so both sides are
    // in the same notation when compared.
    QCOMPARE(visible(JoinLines(fromVisible(text))), visible(fromVisible(joined)));
}

void TestKeywords::formatKeywords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("withComma");
    QTest::addColumn<QString>("withBlank");

    // A run of blanks and commas between keywords becomes the chosen separator and one blank: a
    // comma and a blank for ',', two blanks for ' '.
    QTest::newRow("mixed separators") << QStringLiteral("red,·green··blue") << QStringLiteral("red,·green,·blue")
                                      << QStringLiteral("red··green··blue");
    QTest::newRow("commas only") << QStringLiteral("red,green,blue") << QStringLiteral("red,·green,·blue")
                                 << QStringLiteral("red··green··blue");
    // The last keyword is a single letter, so the special treatment of a text's last character
    // must not swallow or change it.
    QTest::newRow("one-letter last keyword")
        << QStringLiteral("a,·b,·c") << QStringLiteral("a,·b,·c") << QStringLiteral("a··b··c");
    // A run of four separators shrinks to the same two characters as a single comma would grow to.
    QTest::newRow("long run") << QStringLiteral("red·,,·green") << QStringLiteral("red,·green")
                              << QStringLiteral("red··green");
    // A run at the start is rewritten like any other and not trimmed, even when it is a single
    // blank.
    QTest::newRow("run at the start") << QStringLiteral("·red,·green") << QStringLiteral(",·red,·green")
                                      << QStringLiteral("··red··green");
    // A single separator as the very last character is left as it is, so the comma remains even
    // when blanks are asked for.
    QTest::newRow("one separator at the end stays")
        << QStringLiteral("red,·green,") << QStringLiteral("red,·green,") << QStringLiteral("red··green,");
    // With two separators at the end the run is rewritten, unlike the single one above: the comma
    // and blank become two blanks in the last column.
    QTest::newRow("two separators at the end")
        << QStringLiteral("red,·green,·") << QStringLiteral("red,·green,·") << QStringLiteral("red··green··");
    QTest::newRow("one keyword") << QStringLiteral("red") << QStringLiteral("red") << QStringLiteral("red");
    // A lone comma is both first and last character, and the rule for the end wins: it stays a
    // comma for both separators. Two blanks, in the next row, are long enough to be rewritten.
    QTest::newRow("lone comma") << QStringLiteral(",") << QStringLiteral(",") << QStringLiteral(",");
    QTest::newRow("two blanks") << QStringLiteral("··") << QStringLiteral(",·") << QStringLiteral("··");
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestKeywords::formatKeywords()
{
    QFETCH(QString, text);
    QFETCH(QString, withComma);
    QFETCH(QString, withBlank);
    // Both separators are tried on the same text, so each row shows where the two results differ
    // in more than the separator itself.
    QCOMPARE(visible(FormatKeywords(fromVisible(text), ',')), visible(fromVisible(withComma)));
    QCOMPARE(visible(FormatKeywords(fromVisible(text), ' ')), visible(fromVisible(withBlank)));
}

void TestKeywords::getKeyword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keywords"); // for N = -1, 0, 1, 2, 3, 4, 10

    // Numbers below 1 give an empty keyword, and numbers past the end give the last one: with
    // three keywords, 4 and 10 both return blue. A loop over N can therefore not wait for an empty
    // answer to find the end.
    QTest::newRow("three keywords") << QStringLiteral("red,·green··blue")
                                    << QStringList{{},
                                                   {},
                                                   QStringLiteral("red"),
                                                   QStringLiteral("green"),
                                                   QStringLiteral("blue"),
                                                   QStringLiteral("blue"),
                                                   QStringLiteral("blue")};
    QTest::newRow("one keyword answers every N") << QStringLiteral("red")
                                                 << QStringList{{},
                                                                {},
                                                                QStringLiteral("red"),
                                                                QStringLiteral("red"),
                                                                QStringLiteral("red"),
                                                                QStringLiteral("red"),
                                                                QStringLiteral("red")};
    // The run at the start closes an empty keyword, so red is number 2 and green number 3. This
    // matches FormatKeywords(), which keeps such a run.
    QTest::newRow("run at the start gives an empty first keyword")
        << QStringLiteral(",·red,·green") << QStringList{{},
                                                         {},
                                                         {},
                                                         QStringLiteral("red"),
                                                         QStringLiteral("green"),
                                                         QStringLiteral("green"),
                                                         QStringLiteral("green")};
    // The run at the end does not open an empty keyword, so 3 still returns green, the last real
    // one.
    QTest::newRow("run at the end opens no keyword") << QStringLiteral("red,·green,·")
                                                     << QStringList{{},
                                                                    {},
                                                                    QStringLiteral("red"),
                                                                    QStringLiteral("green"),
                                                                    QStringLiteral("green"),
                                                                    QStringLiteral("green"),
                                                                    QStringLiteral("green")};
    QTest::newRow("separators only") << QStringLiteral("··") << QStringList{{}, {}, {}, {}, {}, {}, {}};
    // CR LF does not separate here, so the first keyword is a, the line break and b. JoinLines()
    // is what turns such a break into a blank.
    QTest::newRow("line breaks are part of keywords") << QStringLiteral("a⏎b,c") << QStringList{{},
                                                                                                {},
                                                                                                QStringLiteral("a⏎b"),
                                                                                                QStringLiteral("c"),
                                                                                                QStringLiteral("c"),
                                                                                                QStringLiteral("c"),
                                                                                                QStringLiteral("c")};
    QTest::newRow("empty") << QString() << QStringList{{}, {}, {}, {}, {}, {}, {}};
}

void TestKeywords::getKeyword()
{
    QFETCH(QString, text);
    QFETCH(QStringList, keywords);

    QStringList actual;
    QStringList expected;
    // These numbers must match the order of the keyword lists above, position by position.
    const std::int32_t numbers[] = {-1, 0, 1, 2, 3, 4, 10};
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        // The number goes into each entry, so a mismatch in the lists tells for which N it arose.
        const QString n = QStringLiteral("N = %1: ").arg(numbers[i]);
        actual.append(n + visible(GetKeyword(fromVisible(text), numbers[i])));
        expected.append(n + visible(fromVisible(keywords[static_cast<qsizetype>(i)])));
    }
    QCOMPARE(actual, expected);
}

void TestKeywords::wordCutPos_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("positions"); // for N = -1, 0, 1, 2, 3, 9

    // The position is the length in bytes of the first N words. A comma before the break is left
    // out, so red ends at 3 and green at 10, but the numbers past the last word give the full
    // length of 16.
    QTest::newRow("keyword list with commas") << QStringLiteral("red,·green,·blue") << QList<int>{0, 0, 3, 10, 16, 16};
    QTest::newRow("keyword list with blanks") << QStringLiteral("red··green··blue") << QList<int>{0, 0, 3, 10, 16, 16};
    // A full stop belongs to its word, so the last position is 19, the length of the text.
    QTest::newRow("sentence") << QStringLiteral("Best·pizza·in·town.") << QList<int>{0, 0, 4, 10, 13, 19};
    // The comma at 11 and the CR LF after it are one break. As the line end takes two bytes, fast
    // covers 14 to 17 and its cut is at 18.
    QTest::newRow("description with a line break")
        << QStringLiteral("Fresh·pizza,⏎fast·delivery.") << QList<int>{0, 0, 5, 11, 18, 28};
    // Separators at the end are cut off even when N is larger than the number of words: 9 is
    // returned for a text of 12 bytes.
    QTest::newRow("separators at the end") << QStringLiteral("red·green,··") << QList<int>{0, 0, 3, 9, 9, 9};
    // The blank at the start ends an empty first word, so 1 gives 0 and red is reached only with
    // 2. The next row shows the same for a lone LF.
    QTest::newRow("blank at the start") << QStringLiteral("·red·green") << QList<int>{0, 0, 0, 4, 10, 10};
    QTest::newRow("LF at the start") << QStringLiteral("␊red") << QList<int>{0, 0, 0, 4, 4, 4};
    // A comma with no blank or line end after it does not break a word, so the whole list is one
    // word of 14 bytes. GetKeyword() would see three keywords in it.
    QTest::newRow("commas break no words") << QStringLiteral("red,green,blue") << QList<int>{0, 0, 14, 14, 14, 14};
    // With nothing but blanks, trimming goes back to the start, so the cut is 0 for each number
    // tried.
    QTest::newRow("blanks only") << QStringLiteral("···") << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("empty") << QString() << QList<int>{0, 0, 0, 0, 0, 0};
}

void TestKeywords::wordCutPos()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, positions);

    const std::string bytes = fromVisible(text);
    // Shows the position together with the text it keeps, so a failure can be read without
    // counting bytes. The position must not exceed the length, or substr() would simply return the
    // whole text and hide that in this part of the entry.
    const auto cut = [&bytes](std::int32_t n, std::size_t position) {
        return QStringLiteral("N = %1: %2 %3").arg(n).arg(position).arg(visible(bytes.substr(0, position)));
    };
    QStringList actual;
    QStringList expected;
    // This list differs from the one in getKeyword(): six numbers ending in 9, in the order of the
    // positions column.
    const std::int32_t numbers[] = {-1, 0, 1, 2, 3, 9};
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        actual.append(cut(numbers[i], WordCutPos(bytes, numbers[i])));
        expected.append(cut(numbers[i], static_cast<std::size_t>(positions[static_cast<qsizetype>(i)])));
    }
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TestKeywords)
#include "tst_keywords.moc"
