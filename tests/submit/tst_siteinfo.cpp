/*
 * Checks how a site's values get from the site file into memory and back, and how list positions
 * become values for a run. The round trip tests fill a SiteInfo, save it with writeSiteFile into a
 * fresh ProgramDir, load it with readSiteFile and compare, some of them looking at the raw bytes
 * as well. The table of siteFileFields and the list of engine captions must be the same for
 * writing and reading, since they decide which keys are used and which engine a category belongs
 * to. selectEntries is tested apart from files, on lists made in memory.
 */
#include "engines/accounts.h"
#include "programdir.h"
#include "submit/siteinfo.h"

#include <QTest>

namespace {

// Every list has two entries, so positions 0 and 1 are valid and 2 is the first one beyond the
// end. The category list alone carries the number 1 beside its entries, which lets a test see
// whether that number or the site's own position decides.
ConfigurationLists threeLists()
{
    return {{{"Arts", "Business"}, 1}, {{"English", "Italiano"}, 0}, {{"IT: Italy", "FR: France"}, 0}};
}

} // namespace

// The site info without a window: what the run from the command line reads.
class TestSiteInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectedEntries_data();
    void selectedEntries();
    void readsWhatTheWindowWrites();
    void writeThenReadKeepsEveryValue();
    void valuesWithoutControlAreWrittenOnlyWhenThere_data();
    void valuesWithoutControlAreWrittenOnlyWhenThere();
    void longParagraphLosesNoCharacter_data();
    void longParagraphLosesNoCharacter();
    void everyLanguageSurvivesSaveAndLoad_data();
    void everyLanguageSurvivesSaveAndLoad();
};

void TestSiteInfo::selectedEntries_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QByteArray>("language");

    QTest::newRow("first entry") << 0 << 0 << QByteArray("English");
    QTest::newRow("last entry") << 1 << 1 << QByteArray("Italiano");
    // Position 2 is turned into -1, the same value that stands for no choice, and the text becomes
    // empty.
    QTest::newRow("beyond the list selects nothing") << 2 << -1 << QByteArray();
    QTest::newRow("none stays none") << -1 << -1 << QByteArray();
}

void TestSiteInfo::selectedEntries()
{
    QFETCH(int, position);
    QFETCH(int, selected);
    QFETCH(QByteArray, language);

    SiteInfo site;
    // One position is used for all three lists, so each row tests them alike. In the first row the
    // category must come out as 0 although its list carries the number 1: the site's position
    // wins.
    site.languagePosition = position;
    site.categoryPosition = position;
    site.countryPosition = position;
    const SiteValues values = selectEntries(site, threeLists());
    QCOMPARE(values.languagePosition, selected);
    QCOMPARE(values.categoryPosition, selected);
    QCOMPARE(QByteArray::fromStdString(values.language), language);
    // The country is checked only for being there or not: it is empty exactly when nothing is
    // selected.
    QCOMPARE(values.country.empty(), selected < 0);
}

void TestSiteInfo::readsWhatTheWindowWrites()
{
    ProgramDir dir;
    // The file has no Email key, and its Plain section holds a Category although the caption given
    // below does not offer one. Both are cases the reader has to cope with.
    dir.write(
        QStringLiteral("site.zpx"),
        "[Zentaporix]\r\nVersion=1.0\r\n[Site]\r\nURL=http://S/\r\nTitle=Pizza\r\nNumOfDescription=2\r\n"
        "Description0=Fresh pizza,\r\nDescription1=fast delivery.\r\nKeywords=red,green\r\nIndexNowKey=abcdefgh\r\n"
        "Category=1\r\nLanguage=0\r\n[Contact]\r\nName=Mario\r\nZipCode=80100\r\nCountry=1\r\nFax=081 2\r\n"
        "[Pizza]\r\nCategory=3\r\n[Plain]\r\nCategory=4\r\n");
    // The order of the captions sets the index in engineCategory: Plain is 0 and Pizza is 1. The
    // section is looked up as Pizza, without the part in parentheses.
    const SiteInfo site =
        readSiteFile(dir.filePath(QStringLiteral("site.zpx")), siteFileFields(), {"Plain", "Pizza (Category)"});
    QCOMPARE(site.url, std::string("http://S/"));
    // The numbered description lines are joined with CR LF between them and none after the last.
    QCOMPARE(site.description, std::string("Fresh pizza,\r\nfast delivery."));
    QCOMPARE(site.indexNowKey, std::string("abcdefgh"));
    QCOMPARE(site.categoryPosition, 1);
    QCOMPARE(site.countryPosition, 1);
    QCOMPARE(site.zipCode, std::string("80100"));
    QCOMPARE(site.fax, std::string("081 2"));
    // A key that is not in the file reads as an empty string.
    QCOMPARE(site.email, std::string());
    // Only engines whose caption says "Category" keep a choice.
    QCOMPARE(site.engineCategory[0], std::uint8_t(0));
    QCOMPARE(site.engineCategory[1], std::uint8_t(3));
}

void TestSiteInfo::writeThenReadKeepsEveryValue()
{
    SiteInfo site;
    // Going through the field table gives each plain text a value of its own, made from its key,
    // so two fields swapped on the way would be noticed. A field added to the table with one of
    // these kinds is covered without a change here.
    for (const SiteField &field : siteFileFields()) {
        if (field.kind == SiteField::Kind::Text || field.kind == SiteField::Kind::Optional)
            site.*field.text = std::string(field.key) + " value";
        if (field.kind == SiteField::Kind::OptionalFlag)
            site.*field.flag = true;
    }
    // These values are set after the loop so that it cannot overwrite them. They are the awkward
    // ones: an empty line inside the description, no language at all, and 255, the largest number
    // an 8-bit category can hold.
    site.description = "first\r\n\r\nthird";
    site.categoryPosition = 2;
    site.languagePosition = -1;
    site.countryPosition = 7;
    site.engineCategory[1] = 255;
    const std::vector<std::string> engines{"A (Category)", "B (Category)"};

    ProgramDir dir;
    const QString file = dir.filePath(QStringLiteral("site.zpx"));
    writeSiteFile(file, site, siteFileFields(), engines);
    const SiteInfo read = readSiteFile(file, siteFileFields(), engines);
    for (const SiteField &field : siteFileFields()) {
        // A field points to one member of SiteInfo, a text, a flag or a position; the pointers
        // that are null tell which comparison applies.
        if (field.text)
            QCOMPARE(read.*field.text, site.*field.text);
        else if (field.flag)
            QCOMPARE(read.*field.flag, site.*field.flag);
        else
            QCOMPARE(read.*field.position, site.*field.position);
    }
    QCOMPARE(read.engineCategory, site.engineCategory);
}

void TestSiteInfo::valuesWithoutControlAreWrittenOnlyWhenThere_data()
{
    QTest::addColumn<QByteArray>("extra"); // what the file holds beyond the keys every site file has
    QTest::addColumn<QByteArray>("pages");
    QTest::addColumn<bool>("changedOnly");
    QTest::addColumn<QByteArray>("expected"); // what the file then holds beyond them

    QTest::newRow("none: the bytes stay") << QByteArray() << QByteArray() << false << QByteArray();
    QTest::newRow("a page source is added")
        << QByteArray() << QByteArray("sitemap.xml") << false << QByteArray("[Pages]\r\nSource=sitemap.xml\r\n");
    // Once the key is in the file, an empty source is written as an empty value. Leaving the line
    // alone would bring old.xml back at the next load.
    QTest::newRow("a page source is emptied, not left behind")
        << QByteArray("[Pages]\r\nSource=old.xml\r\n") << QByteArray() << false << QByteArray("[Pages]\r\nSource=\r\n");
    // The key stands under a further Site header at the end of the file, and the expected bytes
    // have it in the same place: saving neither moves nor drops it.
    QTest::newRow("the key location stays")
        << QByteArray("[Site]\r\nIndexNowKeyLocation=http://S/k/key.txt\r\n") << QByteArray() << false
        << QByteArray("[Site]\r\nIndexNowKeyLocation=http://S/k/key.txt\r\n");
    QTest::newRow("changed pages only is added")
        << QByteArray() << QByteArray() << true << QByteArray("[Pages]\r\nChangedOnly=1\r\n");
    QTest::newRow("changed pages only, taken back, says so")
        << QByteArray("[Pages]\r\nChangedOnly=1\r\n") << QByteArray() << false
        << QByteArray("[Pages]\r\nChangedOnly=0\r\n");
}

// The page source, the key location and the changed-only choice appear only in the site files that use them, so
// that every other file keeps its bytes.
void TestSiteInfo::valuesWithoutControlAreWrittenOnlyWhenThere()
{
    QFETCH(QByteArray, extra);
    QFETCH(QByteArray, pages);
    QFETCH(bool, changedOnly);
    QFETCH(QByteArray, expected);

    ProgramDir dir;
    const QString file = dir.filePath(QStringLiteral("site.zpx"));
    SiteInfo plain;
    plain.url = "http://S/";
    // A first save of a site with only a URL yields the bytes common to every row. Taking them
    // from the writer keeps this test independent of which ordinary keys a site file has.
    writeSiteFile(file, plain, siteFileFields(), {});
    const QByteArray common = dir.read(QStringLiteral("site.zpx"));
    QVERIFY(!common.contains("[Pages]") && !common.contains("IndexNowKeyLocation"));
    dir.write(QStringLiteral("site.zpx"), common + extra);

    // The site is loaded again before it is changed, so that values the test does not set, such as
    // the key location, are carried into the second save.
    SiteInfo site = readSiteFile(file, siteFileFields(), {});
    site.pagesSource = pages.toStdString();
    site.changedPagesOnly = changedOnly;
    writeSiteFile(file, site, siteFileFields(), {});
    const QByteArray written = dir.read(QStringLiteral("site.zpx"));
    // Comparing the whole file shows that the ordinary keys kept their bytes and order, and that
    // nothing but the expected lines came after them.
    QCOMPARE(written, common + expected);
    QCOMPARE(readSiteFile(file, siteFileFields(), {}).pagesSource, pages.toStdString());
    QCOMPARE(readSiteFile(file, siteFileFields(), {}).changedPagesOnly, changedOnly);
}

void TestSiteInfo::longParagraphLosesNoCharacter_data()
{
    QTest::addColumn<QByteArray>("paragraph");

    QByteArray words;
    // The text is 13 characters long, so the loop stops at 1508; cutting to 1500 and adding the
    // mark gives 1501 with a last character that is easy to miss if lost.
    while (words.size() < 1501)
        words += "fresh pizza, ";
    QTest::newRow("1501 characters of words") << words.left(1500) + "!";
    QTest::newRow("3000 characters without a blank") << QByteArray(3000, 'x');
    // A cut after 1023 characters falls behind the first of the three blanks, so blanks stand on
    // both sides of it. Trimming either piece would lose some.
    QTest::newRow("blanks at the cut") << QByteArray(1022, 'a') + "   " + QByteArray(500, 'b');
    QTest::newRow("1023 characters stay one line") << QByteArray(1023, 'c');
}

void TestSiteInfo::longParagraphLosesNoCharacter()
{
    QFETCH(QByteArray, paragraph);

    SiteInfo site;
    site.description = "before\r\n" + paragraph.toStdString() + "\r\nafter";
    ProgramDir dir;
    const QString file = dir.filePath(QStringLiteral("site.zpx"));
    writeSiteFile(file, site, siteFileFields(), {});
    const QByteArray read = QByteArray::fromStdString(readSiteFile(file, siteFileFields(), {}).description);

    // Splitting at the line feed leaves the carriage return on each line but the last, which is
    // why the first line is compared with one and the last without.
    const QList<QByteArray> lines = read.split('\n');
    QCOMPARE(lines.first(), QByteArray("before\r"));
    QCOMPARE(lines.last(), QByteArray("after"));
    // A line holds at most 1023 characters, and the division rounds up: 1501 gives 2523 / 1023 = 2
    // pieces, 3000 gives 3, and 1023 gives just 1. The other 2 are the lines before and after.
    QCOMPARE(lines.size(), 2 + (paragraph.size() + 1022) / 1023);
    QByteArray joined;
    for (const QByteArray &line : lines.mid(1, lines.size() - 2)) {
        // The limit is 1023 characters and the carriage return, which is then chopped off so that
        // the joined pieces can equal the paragraph.
        QVERIFY(line.size() <= 1024);
        joined += line.chopped(1);
    }
    QCOMPARE(joined, paragraph);
}

void TestSiteInfo::everyLanguageSurvivesSaveAndLoad_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QByteArray>("start"); // how the file starts

    // Both the umlaut and the euro sign exist in the Windows code page, so this file starts
    // without a byte order mark. The rows below have letters outside it and must start with the
    // UTF-8 mark.
    QTest::newRow("Windows code page only") << QStringLiteral("K\u00F6ln \u20AC") << QByteArray("[Zentaporix]\r\n");
    QTest::newRow("Czech") << QStringLiteral("Pek\u00E1rna U \u0158eky") << QByteArray("\xEF\xBB\xBF[Zentaporix]\r\n");
    QTest::newRow("Polish") << QStringLiteral("Pi\u0119kna \u0141\u00F3d\u017A") << QByteArray("\xEF\xBB\xBF[");
    QTest::newRow("Cyrillic") << QStringLiteral("\u0425\u043B\u0435\u0431 \u0438 \u0446\u0435\u043D\u044B")
                              << QByteArray("\xEF\xBB\xBF[");
    QTest::newRow("Greek") << QStringLiteral("\u0391\u03C1\u03C4\u03BF\u03C0\u03C9\u03BB\u03B5\u03AF\u03BF")
                           << QByteArray("\xEF\xBB\xBF[");
    QTest::newRow("Korean") << QStringLiteral("\uD55C\uAD6D\uC5B4 \uBE75\uC9D1") << QByteArray("\xEF\xBB\xBF[");
    QTest::newRow("Chinese") << QStringLiteral("\u9762\u5305\u5E97") << QByteArray("\xEF\xBB\xBF[");
    // These characters need two UTF-16 units each, and the last two are tied together by U+200D;
    // losing any unit would change the picture.
    QTest::newRow("emoji") << QStringLiteral("\U0001F35E\U0001F468\u200D\U0001F373") << QByteArray("\xEF\xBB\xBF[");
}

void TestSiteInfo::everyLanguageSurvivesSaveAndLoad()
{
    QFETCH(QString, sample);
    QFETCH(QByteArray, start);

    const std::string text = sample.toStdString();
    SiteInfo site;
    for (const SiteField &field : siteFileFields()) {
        if (field.kind == SiteField::Kind::Text)
            site.*field.text = std::string(field.key) + " " + text;
    }
    site.description = text + "\r\n\r\n" + text + " " + text;
    const std::vector<std::string> engines{"A (Category)"};
    site.engineCategory[0] = 3;

    ProgramDir dir;
    const QString file = dir.filePath(QStringLiteral("site.zpx"));
    writeSiteFile(file, site, siteFileFields(), engines);
    // The encoding is checked on the raw bytes, since a reader and writer that shared a mistake
    // would still agree with each other.
    QVERIFY(dir.read(QStringLiteral("site.zpx")).startsWith(start));
    const SiteInfo read = readSiteFile(file, siteFileFields(), engines);
    for (const SiteField &field : siteFileFields()) {
        if (field.text)
            QCOMPARE(QString::fromStdString(read.*field.text), QString::fromStdString(site.*field.text));
    }
    QCOMPARE(read.engineCategory[0], std::uint8_t(3));

    // A later save of code page text keeps the file's UTF-8, whose text is unchanged in meaning.
    site.city = "Plain";
    writeSiteFile(file, site, siteFileFields(), engines);
    QCOMPARE(QString::fromStdString(readSiteFile(file, siteFileFields(), engines).title),
             QString::fromStdString(site.title));
}

QTEST_GUILESS_MAIN(TestSiteInfo)
#include "tst_siteinfo.moc"
