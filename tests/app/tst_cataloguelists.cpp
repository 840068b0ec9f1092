/*
 * Checks how the numbered lists of the INI files become the entries of the window's list boxes and
 * combo boxes. Each test writes its file into the fixture's directory first and opens the window
 * afterwards, then compares what the widgets hold. The default selections are compared through
 * readChoiceList on the same file and not through the boxes. Counts and defaults that are absent,
 * out of range or no number have rows of their own.
 */
#include "catalogue/numberedlist.h"
#include "guitestmain.h"
#include "widgets.h"
#include "windowfixture.h"

namespace {

// Writes the count and then the keys 1 to count, one per line. A count of 2 gives the lines
// "1=Engine 1" and "2=Engine 2", so the entry in row r reads "Engine r+1".
QByteArray numberedSection(const QByteArray &name, const QByteArray &countKey, int count)
{
    QByteArray section = "[" + name + "]\r\n" + countKey + "=" + QByteArray::number(count) + "\r\n";
    for (int k = 1; k <= count; ++k)
        section += QByteArray::number(k) + "=Engine " + QByteArray::number(k) + "\r\n";
    return section;
}

} // namespace

class TestCatalogueLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void engineLists_data();
    void engineLists();
    void everyAutomaticEngineIsTicked();
    void hugeCountIsBounded();
    void configurationLists_data();
    void configurationLists();
};

void TestCatalogueLists::engineLists_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QStringList>("automatic");
    QTest::addColumn<QStringList>("manual");

    QTest::newRow("catalogue missing") << QByteArray() << QStringList() << QStringList();
    // The keys stand in the file as 3, 1, 2, yet the list must come out as 1, 2, 3: the key number
    // sets the row, not the position in the file. The two blanks in "Beta  (Business only)" must
    // survive.
    QTest::newRow("both lists in key order")
        << QByteArray("[ListOfSites]\r\nNumberOfSites=3\r\n3=Gamma\r\n1=Alpha (Category)\r\n2=Beta  (Business only)\r\n"
                      "[ManualSubmit]\r\nNumberOfSites=2\r\n1=Directory\r\n2=Guide\r\n")
        << QStringList{QStringLiteral("Alpha (Category)"), QStringLiteral("Beta  (Business only)"),
                       QStringLiteral("Gamma")}
        << QStringList{QStringLiteral("Directory"), QStringLiteral("Guide")};
    QTest::newRow("count missing") << QByteArray("[ListOfSites]\r\n1=Alpha\r\n") << QStringList() << QStringList();
    QTest::newRow("count 0") << QByteArray("[ListOfSites]\r\nNumberOfSites=0\r\n1=Alpha\r\n") << QStringList()
                             << QStringList();
    QTest::newRow("count negative") << QByteArray("[ManualSubmit]\r\nNumberOfSites=-2\r\n1=Alpha\r\n") << QStringList()
                                    << QStringList();
    QTest::newRow("count no number") << QByteArray("[ListOfSites]\r\nNumberOfSites=two\r\n1=Alpha\r\n") << QStringList()
                                     << QStringList();
    // Key 2 is absent but the count is 3, so row 1 stays as an empty entry. Dropping it would move
    // Gamma from row 2 to row 1 and break the rule that row is key minus one.
    QTest::newRow("missing key gives an empty entry")
        << QByteArray("[ListOfSites]\r\nNumberOfSites=3\r\n1=Alpha\r\n3=Gamma\r\n")
        << QStringList{QStringLiteral("Alpha"), QString(), QStringLiteral("Gamma")} << QStringList();
    QTest::newRow("keys beyond the count ignored")
        << QByteArray("[ManualSubmit]\r\nNumberOfSites=1\r\n1=Directory\r\n2=Guide\r\n") << QStringList()
        << QStringList{QStringLiteral("Directory")};
    // The file is in the Windows-1252 code page: byte E9 is é and byte 80 is the euro sign. Read
    // as Latin-1, byte 80 would become a control character.
    QTest::newRow("code page captions") << QByteArray("[ListOfSites]\r\nNumberOfSites=1\r\n1=Moteur \xE9t\xE9 \x80\r\n")
                                        << QStringList{QStringLiteral("Moteur \u00E9t\u00E9 \u20AC")} << QStringList();
}

void TestCatalogueLists::engineLists()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, automatic);
    QFETCH(QStringList, manual);

    WindowFixture app;
    // An empty array stands for no file at all, so the first row opens the window without a
    // catalogue.
    if (!catalogue.isEmpty())
        app.dir().write(QStringLiteral("Zentaporix.ini"), catalogue);
    app.open();
    QCOMPARE(entriesOf(app.control<QListWidget>("ListBoxEngine")), automatic);
    QCOMPARE(entriesOf(app.control<QListWidget>("ListBoxManual")), manual);
}

void TestCatalogueLists::everyAutomaticEngineIsTicked()
{
    WindowFixture app;
    app.dir().write(QStringLiteral("Zentaporix.ini"), numberedSection("ListOfSites", "NumberOfSites", 150));
    app.open();
    const auto *list = app.control<QListWidget>("ListBoxEngine");
    // The count is compared first because a failed QCOMPARE leaves the test, so item() below is
    // not asked for a row that does not exist.
    QCOMPARE(list->count(), 150);
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row)->checkState(), Qt::Checked);
    // Rows count from 0 and keys from 1, so row 149 shows key 150.
    QCOMPARE(list->item(149)->text(), QStringLiteral("Engine 150"));
}

void TestCatalogueLists::hugeCountIsBounded()
{
    WindowFixture app;
    // The count is the largest 32-bit signed number while just one key exists. The box must stop
    // at kMaxListEntries instead of adding an entry for each number up to the count, and the real
    // first entry must still be there.
    app.dir().write(QStringLiteral("Config.ini"), "[Country]\r\nNumOfCountries=2147483647\r\n1=US: United States\r\n");
    app.open();
    const auto *box = app.control<QComboBox>("ComboCountry");
    QCOMPARE(box->count(), kMaxListEntries);
    QCOMPARE(box->itemText(0), QStringLiteral("US: United States"));
}

void TestCatalogueLists::configurationLists_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QStringList>("categories");
    // The expected selections are row indexes from 0, with -1 for no selection, whereas Default in
    // the file is a key number from 1.
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("countries");
    QTest::addColumn<int>("country");

    const QStringList noEntries;
    // Default=2 selects key 2, which is index 1. The Country section writes the same number as $2,
    // with the dollar sign that marks hexadecimal, and must give index 1 too.
    QTest::newRow("defaults count from 1")
        << QByteArray("[Category]\r\nNumOfCategories=2\r\n1=Arts\r\n2=Business\r\nDefault=2\r\n"
                      "[Language]\r\nNumOfLanguages=1\r\n1=English\r\nDefault=1\r\n"
                      "[Country]\r\nNumOfCountries=2\r\n1=DE: Germany\r\n2=US: United States\r\nDefault=$2\r\n")
        << QStringList{QStringLiteral("Arts"), QStringLiteral("Business")} << 1
        << QStringList{QStringLiteral("English")} << 0
        << QStringList{QStringLiteral("DE: Germany"), QStringLiteral("US: United States")} << 1;
    // One way of having no usable default per list: Category has no Default key, Language has 0,
    // which lies below the first key, and Country has 2 with a single entry. All three give -1.
    QTest::newRow("Default missing, 0, beyond the count")
        << QByteArray("[Category]\r\nNumOfCategories=1\r\n1=Arts\r\n"
                      "[Language]\r\nNumOfLanguages=1\r\n1=English\r\nDefault=0\r\n"
                      "[Country]\r\nNumOfCountries=1\r\n1=US: United States\r\nDefault=2\r\n")
        << QStringList{QStringLiteral("Arts")} << -1 << QStringList{QStringLiteral("English")} << -1
        << QStringList{QStringLiteral("US: United States")} << -1;
    // Category has no key 1, so its first entry is empty but keeps its place and Business stays in
    // row 1. There is no Country section, which gives an empty list and no selection.
    QTest::newRow("Default negative or no number, empty entry kept")
        << QByteArray("[Category]\r\nNumOfCategories=2\r\n2=Business\r\nDefault=-1\r\n"
                      "[Language]\r\nNumOfLanguages=1\r\n1=English\r\nDefault=first\r\n")
        << QStringList{QString(), QStringLiteral("Business")} << -1 << QStringList{QStringLiteral("English")} << -1
        << noEntries << -1;
    // A count that cannot be read leaves the list empty, so Default=1 has no entry to point at and
    // the selection is -1 although key 1 exists.
    QTest::newRow("count no number") << QByteArray("[Category]\r\nNumOfCategories=x\r\n1=Arts\r\nDefault=1\r\n")
                                     << noEntries << -1 << noEntries << -1 << noEntries << -1;
    QTest::newRow("configuration missing") << QByteArray() << noEntries << -1 << noEntries << -1 << noEntries << -1;
}

void TestCatalogueLists::configurationLists()
{
    QFETCH(QByteArray, config);
    QFETCH(QStringList, categories);
    QFETCH(int, category);
    QFETCH(QStringList, languages);
    QFETCH(int, language);
    QFETCH(QStringList, countries);
    QFETCH(int, country);

    WindowFixture app;
    if (!config.isEmpty())
        app.dir().write(QStringLiteral("Config.ini"), config);
    app.open();
    QCOMPARE(entriesOf(app.control<QComboBox>("ComboCategory")), categories);
    QCOMPARE(entriesOf(app.control<QComboBox>("ComboLanguage")), languages);
    QCOMPARE(entriesOf(app.control<QComboBox>("ComboCountry")), countries);
    // The defaults hold until the default site file is loaded right after.
    const TIniFile ini(app.dir().filePath(QStringLiteral("Config.ini")));
    // The boxes' current index is no use here, since loading a site may have changed it, so the
    // file is read again. In the row without a configuration the file does not exist, and each
    // call must still return -1.
    QCOMPARE(readChoiceList(ini, "Category", "NumOfCategories").selected, category);
    QCOMPARE(readChoiceList(ini, "Language", "NumOfLanguages").selected, language);
    QCOMPARE(readChoiceList(ini, "Country", "NumOfCountries").selected, country);
}

ZENTAPORIX_GUI_TEST_MAIN(TestCatalogueLists)
#include "tst_cataloguelists.moc"
