/*
 * Checks what ExpandValue makes of each %NAME%, with the controls of an open window as its source.
 * init() writes the configuration, catalogue and category files, opens the window and then fills
 * the controls with known values. The tests compare the expanded text, then change a control or a
 * file and expand again, which shows that both are read at the time of the call. Category values
 * take one step more, from the main category through the engine's category file.
 */
#include "guitestmain.h"
#include "visibletext.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Byte C5 is Å in the Windows-1252 code page, so the third country reads "ÅX: Åland". The second,
// "U", is too short to hold a name after its code.
const QByteArray kConfig = "[Category]\r\nNumOfCategories=3\r\n1=Arts\r\n2=Business\r\n3=Food\r\nDefault=3\r\n"
                           "[Language]\r\nNumOfLanguages=2\r\n1=English\r\n2=Italiano\r\nDefault=2\r\n"
                           "[Country]\r\nNumOfCountries=3\r\n1=IT: Italy\r\n2=U\r\n3=\xC5X: \xC5land\r\nDefault=1\r\n";
const QByteArray kCatalogue = "[ListOfSites]\r\nNumberOfSites=1\r\n1=Pizza (Category)\r\n";
const QByteArray kCategories = "[Original]\r\nNumOfCategories=3\r\n1=100~ Arts\r\n2=200~ Business\r\n3=300~ Food\r\n"
                               "[Automatic]\r\n0=1\r\n1=1\r\n2=2\r\n3=3\r\n";

} // namespace

class TestExpandValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyNameReadsItsControl_data();
    void everyNameReadsItsControl();
    void countryEntries_data();
    void countryEntries();
    void controlChangedBetweenCallsIsSeen();
    void categoryFollowsTheMainCategory_data();
    void categoryFollowsTheMainCategory();
    void categoryFileIsReadAtEveryCall();
    void categoryOfMissingFileOrEngineBeyondTheTable();

private:
    // Row 0 and "Pizza" belong together: the name comes without the "(Category)" of the caption
    // and leads to Category/Pizza.ini.
    std::string expand(const char *value) const { return m_app->window()->ExpandValue(value, 0, "Pizza"); }
    void setText(const char *edit, const QString &text) { controlOf<QLineEdit>(m_app->window(), edit)->setText(text); }

    std::optional<WindowFixture> m_app;
};

void TestExpandValue::init()
{
    m_app.emplace();
    m_app->dir().write(QStringLiteral("Config.ini"), kConfig);
    m_app->dir().write(QStringLiteral("Zentaporix.ini"), kCatalogue);
    m_app->dir().write(QStringLiteral("Category/Pizza.ini"), kCategories);
    m_app->open();

    // Set after open(), because a site loaded while the window opens may replace the defaults of
    // Config.ini. Index 2 is Food, on which the expected 300 rests.
    controlOf<QComboBox>(m_app->window(), "ComboCategory")->setCurrentIndex(2);
    controlOf<QComboBox>(m_app->window(), "ComboLanguage")->setCurrentIndex(1);
    setText("EditURL", QStringLiteral("http://pizza.example/"));
    setText("EditTitle", QStringLiteral("Pizza \u20AC1"));
    // The keywords are separated by a comma, a comma with a blank, and two blanks, so splitting
    // has to cope with all of these and still find four words.
    setText("EditKeywords", QStringLiteral("red,green, blue  sky"));
    controlOf<QPlainTextEdit>(m_app->window(), "MemoDescription")
        ->setPlainText(QStringLiteral("Fresh pizza,\nfast delivery."));
    setText("EditName", QStringLiteral("Mario"));
    setText("EditEmail", QStringLiteral("mario@pizza.example"));
    setText("EditCompany", QStringLiteral("Pizza SpA"));
    setText("EditAddress", QStringLiteral("Via Roma 1"));
    setText("EditCity", QStringLiteral("Napoli"));
    setText("EditState", QStringLiteral("NA"));
    setText("EditZipCode", QStringLiteral("80100"));
    setText("EditPhone", QStringLiteral("081 1"));
    setText("EditFax", QStringLiteral("081 2"));
}

void TestExpandValue::cleanup()
{
    m_app.reset();
}

void TestExpandValue::everyNameReadsItsControl_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");

    QTest::newRow("URL") << QStringLiteral("%URL%") << QStringLiteral("http://pizza.example/");
    QTest::newRow("URLWOHTTP") << QStringLiteral("%urlwohttp%") << QStringLiteral("pizza.example/");
    QTest::newRow("TITLE with a euro sign") << QStringLiteral("%Title%") << QStringLiteral("Pizza·\u20AC1");
    // The number after the two commas limits how many keywords are taken. With 3, "red", "green"
    // and "blue" are joined by a comma and a blank, and "sky" is left out.
    QTest::newRow("KEYWORDS") << QStringLiteral("%KEYWORDS%,,3") << QStringLiteral("red,·green,·blue");
    // Here the number limits characters: "red" and two blanks make 5, so 7 leaves room for the
    // first two letters of "green".
    QTest::newRow("KEYWORDSSPACE") << QStringLiteral("%KEYWORDSSPACE%,7") << QStringLiteral("red··gr");
    // Keywords are numbered from 1, so the fourth of red, green, blue, sky is the last one.
    QTest::newRow("KEYWORD4") << QStringLiteral("%KEYWORD4%") << QStringLiteral("sky");
    // "Fresh pizza," has 12 characters, so a limit of 13 cuts right after the CR and shows that
    // the line break is CR LF, not the bare LF of the edit control. In the next row, without a
    // limit, the same break comes out as one blank.
    QTest::newRow("DESCRIPTION lines joined by CR LF")
        << QStringLiteral("%DESCRIPTION%,13") << QStringLiteral("Fresh·pizza,␍");
    QTest::newRow("DESCRIPTION") << QStringLiteral("%DESCRIPTION%") << QStringLiteral("Fresh·pizza,·fast·delivery.");
    QTest::newRow("CATEGORY") << QStringLiteral("%CATEGORY%") << QStringLiteral("300");
    QTest::newRow("LANGUAGE") << QStringLiteral("%LANGUAGE%") << QStringLiteral("Italiano");
    QTest::newRow("NAME") << QStringLiteral("%NAME%") << QStringLiteral("Mario");
    QTest::newRow("EMAIL") << QStringLiteral("%EMAIL%") << QStringLiteral("mario@pizza.example");
    QTest::newRow("COMPANY") << QStringLiteral("%COMPANY%") << QStringLiteral("Pizza·SpA");
    QTest::newRow("ADDRESS") << QStringLiteral("%ADDRESS%") << QStringLiteral("Via·Roma·1");
    QTest::newRow("CITY") << QStringLiteral("%CITY%") << QStringLiteral("Napoli");
    QTest::newRow("STATE") << QStringLiteral("%STATE%") << QStringLiteral("NA");
    QTest::newRow("ZIPCODE") << QStringLiteral("%ZIPCODE%") << QStringLiteral("80100");
    // The entry is "IT: Italy". The name starts at its fifth character, after the code, the colon
    // and the blank, while COUNTRYSHORT takes the first two.
    QTest::newRow("COUNTRY") << QStringLiteral("%COUNTRY%") << QStringLiteral("Italy");
    QTest::newRow("COUNTRYSHORT") << QStringLiteral("%COUNTRYSHORT%") << QStringLiteral("IT");
    QTest::newRow("PHONE") << QStringLiteral("%PHONE%") << QStringLiteral("081·1");
    // The text has five characters; a limit of 9 neither cuts nor pads it.
    QTest::newRow("FAX") << QStringLiteral("%FAX%,9") << QStringLiteral("081·2");
    QTest::newRow("unknown name") << QStringLiteral("%SITE%") << QString();
    QTest::newRow("empty name") << QStringLiteral("%%") << QString();
    QTest::newRow("literal") << QStringLiteral("Add·URL") << QStringLiteral("Add·URL");
}

void TestExpandValue::everyNameReadsItsControl()
{
    QFETCH(QString, value);
    QFETCH(QString, result);
    // The tables write blanks as middle dots and CR as a symbol, which fromVisible turns back into
    // the real characters. Both sides then pass through visible(), so a failure prints them in a
    // readable form.
    QCOMPARE(visible(m_app->window()->ExpandValue(fromVisible(value), 0, "Pizza")), visible(fromVisible(result)));
}

void TestExpandValue::countryEntries_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QByteArray>("country");
    QTest::addColumn<QByteArray>("countryShort");

    // The result is UTF-8, where Å is the two bytes C3 85. Positions have to be counted in
    // characters: the first two bytes alone would give Å without its X.
    QTest::newRow("code page name") << 2 << QByteArray("\xC3\x85land") << QByteArray("\xC3\x85X");
    // "U" ends before the fifth character, so the name is empty, and the short form is the one
    // character there is.
    QTest::newRow("entry shorter than five characters") << 1 << QByteArray() << QByteArray("U");
    QTest::newRow("no selection") << -1 << QByteArray() << QByteArray();
}

void TestExpandValue::countryEntries()
{
    QFETCH(int, selected);
    QFETCH(QByteArray, country);
    QFETCH(QByteArray, countryShort);

    controlOf<QComboBox>(m_app->window(), "ComboCountry")->setCurrentIndex(selected);
    QCOMPARE(QByteArray::fromStdString(expand("%COUNTRY%")), country);
    QCOMPARE(QByteArray::fromStdString(expand("%COUNTRYSHORT%")), countryShort);
}

void TestExpandValue::controlChangedBetweenCallsIsSeen()
{
    // The first expansions come before the changes on purpose: a value remembered from them would
    // show up in the second round.
    QCOMPARE(expand("%URL%"), std::string("http://pizza.example/"));
    QCOMPARE(expand("%LANGUAGE%"), std::string("Italiano"));
    setText("EditURL", QStringLiteral("http://other.example/"));
    controlOf<QComboBox>(m_app->window(), "ComboLanguage")->setCurrentIndex(0);
    controlOf<QPlainTextEdit>(m_app->window(), "MemoDescription")->setPlainText(QStringLiteral("New"));
    QCOMPARE(expand("%URL%"), std::string("http://other.example/"));
    QCOMPARE(expand("%LANGUAGE%"), std::string("English"));
    QCOMPARE(expand("%DESCRIPTION%"), std::string("New"));
}

void TestExpandValue::categoryFollowsTheMainCategory_data()
{
    QTest::addColumn<int>("mainCategory");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("Arts") << 0 << QByteArray("100");
    QTest::newRow("Business") << 1 << QByteArray("200");
    // The key is the index plus 1, so -1 reads key 0. The file has 0=1, which leads to entry 1 and
    // the value 100, the same as for Arts, whose index 0 reads key 1.
    QTest::newRow("no main category reads key 0") << -1 << QByteArray("100");
}

void TestExpandValue::categoryFollowsTheMainCategory()
{
    QFETCH(int, mainCategory);
    QFETCH(QByteArray, value);

    controlOf<QComboBox>(m_app->window(), "ComboCategory")->setCurrentIndex(mainCategory);
    QCOMPARE(QByteArray::fromStdString(expand("%CATEGORY%")), value);
}

void TestExpandValue::categoryFileIsReadAtEveryCall()
{
    QCOMPARE(expand("%CATEGORY%"), std::string("300"));
    // The main category is still index 2, so key 3 is read. It now leads to entry 1, whose value
    // is 900. The new file has no NumOfCategories, so the expansion must do without the count.
    m_app->dir().write(QStringLiteral("Category/Pizza.ini"), "[Original]\r\n1=900~ Pasta\r\n[Automatic]\r\n3=1\r\n");
    QCOMPARE(expand("%CATEGORY%"), std::string("900"));
}

void TestExpandValue::categoryOfMissingFileOrEngineBeyondTheTable()
{
    // There is no Category/Other.ini, and the result is empty rather than an error.
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 0, "Other"), std::string());
    // Row 150 has no stored choice to look up, so the main category decides: index 2 is key 3,
    // entry 3, value 300.
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 150, "Pizza"), std::string("300"));
}

ZENTAPORIX_GUI_TEST_MAIN(TestExpandValue)
#include "tst_expandvalue.moc"
