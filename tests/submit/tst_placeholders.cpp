/*
 * Pins down how a form value such as %KEYWORDS%,100,10 is turned into the text sent for a site.
 * Most tables feed expandPlaceholder, which picks a field of SiteValues by name and applies the
 * limits after the closing percent sign; ParseFieldLimits is also tested alone. The category is
 * not a site field but comes from a callback, which must run only when it is wanted.
 * engineCategoryValue, tested last, works out such a category from an ini file. Expected texts are
 * mostly written in visible notation, so that blanks and line breaks can be told apart.
 */
#include "programdir.h"
#include "submit/placeholders.h"
#include "visibletext.h"

#include <QTest>

namespace {

// Gives each field a distinct value, so a placeholder that reads the wrong field shows up in the
// comparison.
SiteValues exampleSite()
{
    SiteValues site;
    site.url = "http://www.pizza.example/";
    site.title = "Pizza Express";
    // The separators are mixed on purpose: a bare comma, a comma with a blank, and two blanks.
    // They must still give exactly four keywords: red, green, blue and sky.
    site.keywords = fromVisible(QStringLiteral("red,green,·blue··sky"));
    // The line break is two bytes, CR and LF, at positions 13 and 14. The rows that cut the
    // description at 13 and 14 rely on this.
    site.description = fromVisible(QStringLiteral("Fresh·pizza,⏎fast·delivery."));
    site.language = "Italian";
    site.country = "IT: Italy";
    site.name = "Mario";
    site.email = "mario@pizza.example";
    site.company = "Pizza \xC3\xA9t\xC3\xA9";
    site.address = "Via Roma 1";
    site.city = "Napoli";
    site.state = "NA";
    site.zipCode = "80100";
    site.phone = "+39 081";
    site.fax = "+39 082";
    site.indexNowKey = "0123456789abcdef-KEY";
    return site;
}

} // namespace

// Rows are written in the notation of visible(): · blank, ⏎ CR LF, ␍ lone CR.
class TestPlaceholders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldLimits_data();
    void fieldLimits();
    void expands_data();
    void expands();
    void countryOfShortEntries_data();
    void countryOfShortEntries();
    void urlWithoutScheme_data();
    void urlWithoutScheme();
    void engineCategoryAskedOnlyForCategory();
    void engineCategoryValue_data();
    void engineCategoryValue();
};

void TestPlaceholders::fieldLimits_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("charLimit");
    QTest::addColumn<int>("wordLimit");

    // Zero stands for no limit, so a suffix that is absent or unreadable has the same effect as
    // none.
    QTest::newRow("no suffix") << QStringLiteral("%KEYWORDS%") << 0 << 0;
    QTest::newRow("characters") << QStringLiteral("%KEYWORDS%,100") << 100 << 0;
    QTest::newRow("words") << QStringLiteral("%KEYWORDS%,,10") << 0 << 10;
    QTest::newRow("both") << QStringLiteral("%KEYWORDS%,100,10") << 100 << 10;
    QTest::newRow("third number ignored") << QStringLiteral("%KEYWORDS%,50,10,3") << 50 << 10;
    // The character after the closing % is dropped without a look at what it is; a comma is only
    // the usual choice.
    QTest::newRow("any first character is skipped") << QStringLiteral("%KEYWORDS%;50") << 50 << 0;
    // The 5 is dropped as the separator and only 0 is left to read, so the result is 0 and not 50.
    QTest::newRow("digit skipped as the first character") << QStringLiteral("%KEYWORDS%50") << 0 << 0;
    QTest::newRow("leading blank") << QStringLiteral("%KEYWORDS%,·50") << 50 << 0;
    // A blank before a number is accepted, one after it is not. The bad number counts as 0 and
    // does not stop the next from being read.
    QTest::newRow("trailing blank fails its number only") << QStringLiteral("%KEYWORDS%,50·,10") << 0 << 10;
    QTest::newRow("word limit no number") << QStringLiteral("%KEYWORDS%,100,x") << 100 << 0;
    // Hexadecimal is written with a dollar sign: $1F is 16 + 15 = 31. The C form 0x1F in the next
    // row counts as unreadable and gives 0.
    QTest::newRow("hexadecimal") << QStringLiteral("%KEYWORDS%,$1F") << 31 << 0;
    QTest::newRow("0x is no number here") << QStringLiteral("%KEYWORDS%,0x1F") << 0 << 0;
    // The sign is kept here and not clamped to zero, because a negative limit means something else
    // than no limit when the value is expanded.
    QTest::newRow("negative") << QStringLiteral("%KEYWORDS%,-5") << -5 << 0;
    QTest::newRow("no closing %") << QStringLiteral("%KEYWORDS") << 0 << 0;
    QTest::newRow("comma with nothing after it") << QStringLiteral("%KEYWORDS%,7,") << 7 << 0;
}

void TestPlaceholders::fieldLimits()
{
    QFETCH(QString, value);
    QFETCH(int, charLimit);
    QFETCH(int, wordLimit);

    const std::string bytes = fromVisible(value);
    // The search starts at 1 to step over the opening %.
    const auto closing = bytes.find('%', 1);
    std::int32_t chars = 0;
    std::int32_t words = 0;
    // The second argument is the index just after the closing %. Without one it is size() + 1,
    // which lies beyond the string, so the function must check its range before it reads.
    ParseFieldLimits(bytes, closing == std::string::npos ? bytes.size() + 1 : closing + 1, chars, words);
    QCOMPARE(chars, charLimit);
    QCOMPARE(words, wordLimit);
}

void TestPlaceholders::expands_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");

    // The keywords are split first and joined again with a comma and a blank, whatever separated
    // them in the site data.
    QTest::newRow("KEYWORDS") << QStringLiteral("%KEYWORDS%") << QStringLiteral("red,·green,·blue,·sky");
    // The character limit cuts the joined text, not the list: "red, " has 5 characters and "green,
    // " 7, so 12 ends after the separator.
    QTest::newRow("keywords with character limit") << QStringLiteral("%keywords%,12") << QStringLiteral("red,·green,·");
    QTest::newRow("KEYWORDS with word limit") << QStringLiteral("%KEYWORDS%,,2") << QStringLiteral("red,·green");
    // With both limits given only the characters count. One word would give "red"; five characters
    // also keep the comma and the blank.
    QTest::newRow("character limit wins over word limit")
        << QStringLiteral("%KEYWORDS%,5,1") << QStringLiteral("red,·");
    // A negative limit empties the result, while zero leaves it whole.
    QTest::newRow("negative limit") << QStringLiteral("%KEYWORDS%,,-1") << QString();
    QTest::newRow("negative character limit") << QStringLiteral("%KEYWORDS%,-1") << QString();
    QTest::newRow("negative character limit of DESCRIPTION") << QStringLiteral("%DESCRIPTION%,-3") << QString();
    QTest::newRow("limit beyond the length")
        << QStringLiteral("%KEYWORDS%,500") << QStringLiteral("red,·green,·blue,·sky");
    // This form joins with two blanks and no comma.
    QTest::newRow("KEYWORDSSPACE") << QStringLiteral("%KEYWORDSSPACE%") << QStringLiteral("red··green··blue··sky");
    QTest::newRow("KEYWORDSSPACE with word limit")
        << QStringLiteral("%KEYWORDSSPACE%,,3") << QStringLiteral("red··green··blue");
    QTest::newRow("KEYWORD2") << QStringLiteral("%KEYWORD2%") << QStringLiteral("green");
    // The numbers 1 to 10 are valid names. One beyond the end of the list falls back to the last
    // keyword, so 7 and 10 both give sky with four keywords, but 0 and 11 are unknown names and
    // give nothing.
    QTest::newRow("KEYWORD7 gives the last") << QStringLiteral("%KEYWORD7%") << QStringLiteral("sky");
    QTest::newRow("KEYWORD10") << QStringLiteral("%Keyword10%") << QStringLiteral("sky");
    QTest::newRow("KEYWORD0 names nothing") << QStringLiteral("%KEYWORD0%") << QString();
    QTest::newRow("KEYWORD11 names nothing") << QStringLiteral("%KEYWORD11%") << QString();
    // The CR LF pair becomes a single blank.
    QTest::newRow("DESCRIPTION") << QStringLiteral("%DESCRIPTION%") << QStringLiteral("Fresh·pizza,·fast·delivery.");
    QTest::newRow("DESCRIPTION with word limit")
        << QStringLiteral("%DESCRIPTION%,,3") << QStringLiteral("Fresh·pizza,·fast");
    // The limit is applied before the line break is replaced. At 13 the text ends in a lone CR,
    // which is no pair and stays as it is; at 14 the pair is complete and turns into one blank.
    // Replacing first would change both results.
    QTest::newRow("DESCRIPTION cut between CR and LF")
        << QStringLiteral("%DESCRIPTION%,13") << QStringLiteral("Fresh·pizza,␍");
    QTest::newRow("DESCRIPTION cut after the break")
        << QStringLiteral("%DESCRIPTION%,14") << QStringLiteral("Fresh·pizza,·");
    // An unknown name gives an empty text, never the placeholder itself.
    QTest::newRow("unknown name") << QStringLiteral("%WEBSITE%") << QString();
    QTest::newRow("literal") << QStringLiteral("Submit") << QStringLiteral("Submit");
    // Only a % in first place makes a value a placeholder. Elsewhere the value is sent unchanged,
    // even if it contains a known name.
    QTest::newRow("percent later in a literal") << QStringLiteral("see·%URL%") << QStringLiteral("see·%URL%");
    QTest::newRow("empty value") << QString() << QString();
    QTest::newRow("lone %") << QStringLiteral("%") << QString();
    QTest::newRow("%%") << QStringLiteral("%%") << QString();
    QTest::newRow("blank in the name") << QStringLiteral("%·URL%") << QString();
    // Without a closing % the rest of the value is taken as the name.
    QTest::newRow("no closing %") << QStringLiteral("%KEYWORDS") << QStringLiteral("red,·green,·blue,·sky");
    QTest::newRow("lower case name") << QStringLiteral("%url%") << QStringLiteral("http://www.pizza.example/");
    // Text after the closing % can only hold limits, so it is not appended to the address. Fields
    // such as URL and TITLE ignore the limits as well.
    QTest::newRow("suffix ignored and never copied")
        << QStringLiteral("%URL%/index.html") << QStringLiteral("http://www.pizza.example/");
    QTest::newRow("suffix ignored by TITLE") << QStringLiteral("%Title%,3") << QStringLiteral("Pizza·Express");
    QTest::newRow("URLWOHTTP") << QStringLiteral("%URLWOHTTP%") << QStringLiteral("www.pizza.example/");
    QTest::newRow("LANGUAGE") << QStringLiteral("%LANGUAGE%") << QStringLiteral("Italian");
    QTest::newRow("NAME") << QStringLiteral("%NAME%") << QStringLiteral("Mario");
    QTest::newRow("EMAIL") << QStringLiteral("%EMAIL%") << QStringLiteral("mario@pizza.example");
    QTest::newRow("COMPANY") << QStringLiteral("%COMPANY%") << QStringLiteral("Pizza·\u00E9t\u00E9");
    QTest::newRow("ADDRESS") << QStringLiteral("%ADDRESS%") << QStringLiteral("Via·Roma·1");
    QTest::newRow("CITY") << QStringLiteral("%CITY%") << QStringLiteral("Napoli");
    QTest::newRow("STATE") << QStringLiteral("%STATE%") << QStringLiteral("NA");
    QTest::newRow("ZIPCODE") << QStringLiteral("%ZIPCODE%") << QStringLiteral("80100");
    QTest::newRow("COUNTRY") << QStringLiteral("%COUNTRY%") << QStringLiteral("Italy");
    QTest::newRow("COUNTRYSHORT") << QStringLiteral("%COUNTRYSHORT%") << QStringLiteral("IT");
    QTest::newRow("PHONE") << QStringLiteral("%PHONE%") << QStringLiteral("+39·081");
    QTest::newRow("FAX") << QStringLiteral("%FAX%") << QStringLiteral("+39·082");
    QTest::newRow("CATEGORY") << QStringLiteral("%category%") << QStringLiteral("310");
    QTest::newRow("INDEXNOWKEY") << QStringLiteral("%IndexNowKey%,4") << QStringLiteral("0123456789abcdef-KEY");
    QTest::newRow("indexnowkey") << QStringLiteral("%indexnowkey%") << QStringLiteral("0123456789abcdef-KEY");
}

void TestPlaceholders::expands()
{
    QFETCH(QString, value);
    QFETCH(QString, result);

    const auto category = [] { return std::string("310"); };
    // Both sides go through visible(), so a failure prints line breaks and blanks as readable
    // signs instead of raw control characters.
    QCOMPARE(visible(expandPlaceholder(fromVisible(value), exampleSite(), category)), visible(fromVisible(result)));
}

// An entry has the form "US: X": a code, a colon, a blank and the name. These rows sit at the
// edge, where four characters leave no name and a single one is all code. Entries too short for
// either part must give an empty text instead of reading past the end.
void TestPlaceholders::countryOfShortEntries_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("country");
    QTest::addColumn<QByteArray>("countryShort");

    QTest::newRow("five characters") << QByteArray("US: X") << QByteArray("X") << QByteArray("US");
    QTest::newRow("four characters") << QByteArray("US: ") << QByteArray() << QByteArray("US");
    QTest::newRow("one character") << QByteArray("U") << QByteArray() << QByteArray("U");
    QTest::newRow("no selection") << QByteArray() << QByteArray() << QByteArray();
}

void TestPlaceholders::countryOfShortEntries()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, country);
    QFETCH(QByteArray, countryShort);

    SiteValues site;
    site.country = entry.toStdString();
    const auto noCategory = [] { return std::string(); };
    QCOMPARE(QByteArray::fromStdString(expandPlaceholder("%COUNTRY%", site, noCategory)), country);
    QCOMPARE(QByteArray::fromStdString(expandPlaceholder("%COUNTRYSHORT%", site, noCategory)), countryShort);
}

void TestPlaceholders::urlWithoutScheme_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("withoutScheme");

    QTest::newRow("http") << QStringLiteral("http://a.example/") << QByteArray("http://a.example/")
                          << QByteArray("a.example/");
    QTest::newRow("scheme in capitals unchanged")
        << QStringLiteral("HTTP://a.example/") << QByteArray("HTTP://a.example/") << QByteArray("HTTP://a.example/");
    QTest::newRow("https unchanged") << QStringLiteral("https://a.example/") << QByteArray("https://a.example/")
                                     << QByteArray("https://a.example/");
    QTest::newRow("http:// later in the text")
        << QStringLiteral(" http://a.example/") << QByteArray(" http://a.example/") << QByteArray(" http://a.example/");
    QTest::newRow("http:// alone") << QStringLiteral("http://") << QByteArray("http://") << QByteArray();
    // The host is converted to Punycode and the path to percent-encoded UTF-8, since the two parts
    // of a URL follow different rules.
    QTest::newRow("Cyrillic host and path in their ASCII form")
        << QStringLiteral("https://\u043F\u0440\u0438\u043C\u0435\u0440.\u0440\u0444/\u0446\u0435\u043D\u044B")
        << QByteArray("https://xn--e1afmkfd.xn--p1ai/%D1%86%D0%B5%D0%BD%D1%8B")
        << QByteArray("https://xn--e1afmkfd.xn--p1ai/%D1%86%D0%B5%D0%BD%D1%8B");
    // The letter U+010D is C4 8D in UTF-8 and so becomes %C4%8D. The prefix is removed from the
    // converted address, so both placeholders agree on the rest.
    QTest::newRow("Czech path") << QStringLiteral("http://example.cz/pe\u010Divo/chl\u00E9b")
                                << QByteArray("http://example.cz/pe%C4%8Divo/chl%C3%A9b")
                                << QByteArray("example.cz/pe%C4%8Divo/chl%C3%A9b");
    QTest::newRow("query and fragment") << QStringLiteral("http://example.cz/?q=\u0159#\u010D")
                                        << QByteArray("http://example.cz/?q=%C5%99#%C4%8D")
                                        << QByteArray("example.cz/?q=%C5%99#%C4%8D");
}

void TestPlaceholders::urlWithoutScheme()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, withoutScheme);

    SiteValues site;
    site.url = url.toStdString();
    const auto noCategory = [] { return std::string(); };
    QCOMPARE(QByteArray::fromStdString(expandPlaceholder("%URL%", site, noCategory)), sent);
    QCOMPARE(QByteArray::fromStdString(expandPlaceholder("%URLWOHTTP%", site, noCategory)), withoutScheme);
}

// The callback counts its calls, which shows that the category is looked up on demand and not in
// advance. "Category" without percent signs is a literal and "%CATEGORYX%" an unknown name, so
// neither may trigger it.
void TestPlaceholders::engineCategoryAskedOnlyForCategory()
{
    int asked = 0;
    const auto category = [&asked] {
        ++asked;
        return std::string("7");
    };
    for (const char *value : {"%URL%", "%KEYWORDS%,3", "Category", "%CATEGORYX%", "%DESCRIPTION%"})
        expandPlaceholder(value, exampleSite(), category);
    QCOMPARE(asked, 0);
    // One expansion asks exactly once.
    QCOMPARE(expandPlaceholder("%CATEGORY%,1", exampleSite(), category), std::string("7"));
    QCOMPARE(asked, 1);
}

void TestPlaceholders::engineCategoryValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("mainCategory");
    QTest::addColumn<QByteArray>("value");

    // [Original] numbers the engine's categories; the value is the text before ~, or the whole
    // entry when there is none, as with Sports. [Automatic] maps a main category to one of those
    // numbers, under a key one higher than its index.
    const QByteArray file = "[Original]\r\nNumOfCategories=3\r\n1=100~ Arts\r\n2=200~ Business\r\n3=Sports\r\n"
                            "[Automatic]\r\n0=3\r\n1=2\r\n2=0\r\n";
    QTest::newRow("recorded choice") << file << 1 << 0 << QByteArray("100");
    // 255 is the largest choice a byte can hold. It lies beyond the three entries and gives an
    // empty value, not the last entry.
    QTest::newRow("recorded choice beyond the list") << file << 255 << 0 << QByteArray();
    // Choice 0 means automatic. Main category 0 reads key 1, which holds 2, and entry 2 gives 200.
    QTest::newRow("automatic for the main category") << file << 0 << 0 << QByteArray("200");
    // Main category 1 reads key 2, which holds 0, and 0 stands for no category.
    QTest::newRow("automatic maps to none") << file << 0 << 1 << QByteArray();
    QTest::newRow("automatic key missing") << file << 0 << 5 << QByteArray();
    // An index of -1 becomes key 0, which holds 3, so having no main category can still lead to a
    // value.
    QTest::newRow("no main category reads key 0") << file << 0 << -1 << QByteArray("Sports");
    QTest::newRow("missing file") << QByteArray() << 2 << 0 << QByteArray();
}

void TestPlaceholders::engineCategoryValue()
{
    QFETCH(QByteArray, file);
    QFETCH(int, choice);
    QFETCH(int, mainCategory);
    QFETCH(QByteArray, value);

    ProgramDir dir;
    // The row without content writes no file at all, so the ini object is opened on a path that
    // does not exist and must act as if it were empty.
    if (!file.isEmpty())
        dir.write(QStringLiteral("Engine.ini"), file);
    const TIniFile categoryFile(dir.filePath(QStringLiteral("Engine.ini")));
    QCOMPARE(
        QByteArray::fromStdString(::engineCategoryValue(categoryFile, static_cast<std::uint8_t>(choice), mainCategory)),
        value);
}

// The tests need no window, so a QCoreApplication is enough. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPlaceholders)
#include "tst_placeholders.moc"
