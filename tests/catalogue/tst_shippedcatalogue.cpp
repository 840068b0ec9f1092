/*
 * Copies the shipped data files into a fixture's own directory, opens the program's window on that
 * copy, and checks both the raw catalogue and the lists the window builds from it. Qt Test runs
 * init before and cleanup after each test slot, so a slot starts from fresh files and a fresh
 * window, and changes made by one cannot reach the next. The engine test compares the window with
 * the ini file, the manual test clicks through a whole list, and the last test looks at the combo
 * boxes.
 */
#include "catalogue/inifile.h"
#include "guitestmain.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QDirIterator>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

// The data files that ship with the program, read as the program reads them.
class TestShippedCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void automaticEnginesSendUrlAndKeyOverHttps();
    void manualEnginesOpenTheirPages();
    void choiceListsAreComplete();

private:
    // Empty between tests: init builds the fixture in place and cleanup destroys it, so no window
    // outlives its slot.
    std::optional<WindowFixture> m_app;
};

void TestShippedCatalogue::init()
{
    m_app.emplace();
    const QString shipped = QStringLiteral(ZENTAPORIX_DATA_DIR);
    QDirIterator files(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QFile source(file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The path relative to the shipped directory keeps subdirectories, so a file in a
        // subfolder lands in the same subfolder of the copy.
        m_app->dir().write(QDir(shipped).relativeFilePath(file), source.readAll());
    }
    // Opened only after the last file is written, so that the window finds the complete set when
    // it loads.
    m_app->open();
}

void TestShippedCatalogue::cleanup()
{
    m_app.reset();
}

void TestShippedCatalogue::automaticEnginesSendUrlAndKeyOverHttps()
{
    const TIniFile catalogue(m_app->dir().filePath(QStringLiteral("Zentaporix.ini")));
    // IndexNow engines share what they receive: the list holds the shared endpoint alone, and
    // the engines' own endpoints wait, complete, for a user who lists them. Google and the
    // webmaster APIs stay unticked until their credential is set.
    const auto *engines = controlOf<QListWidget>(m_app->window(), "ListBoxEngine");
    // The whole list is compared, so an extra, missing or reordered entry fails as well. The loop
    // below relies on this order, with IndexNow at row 0.
    QCOMPARE(
        entriesOf(engines),
        (QStringList{QStringLiteral("IndexNow (shared by all IndexNow engines)"),
                     QStringLiteral("Google (Search Console)"), QStringLiteral("Bing Webmaster API (URL submission)"),
                     QStringLiteral("Yandex Webmaster API (recrawl)"), QStringLiteral("Baidu (push)")}));
    for (int row = 0; row < engines->count(); ++row)
        QCOMPARE(engines->item(row)->checkState(), row == 0 ? Qt::Checked : Qt::Unchecked);
    // An engine has its endpoint under the bare name and its pages under the caption: for Bing,
    // Action is read from "Bing" and HomePage from "Bing (IndexNow)".
    for (const char *engine : {"IndexNow", "Bing", "Yandex", "Seznam", "Naver", "Yep"}) {
        const std::string section(engine);
        const std::string caption =
            section == "IndexNow" ? "IndexNow (shared by all IndexNow engines)" : section + " (IndexNow)";
        // A missing key reads as the empty default, which fails the prefix check, so absence is
        // caught along with a wrong scheme.
        QVERIFY2(catalogue.readString(section, "Action", {}).starts_with("https://"), engine);
        QVERIFY2(catalogue.readString(section, "Action", {}).ends_with("/indexnow"), engine);
        QCOMPARE(QByteArray::fromStdString(catalogue.readString(section, "Method", {})), QByteArray("GET"));
        QCOMPARE(QByteArray::fromStdString(catalogue.readString(section, "Charset", {})), QByteArray("UTF-8"));
        QCOMPARE(QByteArray::fromStdString(catalogue.readString(section, "Protocol", {})), QByteArray("IndexNow"));
        QCOMPARE(catalogue.readInteger(section, "NumOfInputs", 0), 2);
        QCOMPARE(QByteArray::fromStdString(catalogue.readString(section, "Input1", {})), QByteArray("url"));
        QCOMPARE(QByteArray::fromStdString(catalogue.readString(section, "Value1", {})), QByteArray("%URL%"));
        QCOMPARE(QByteArray::fromStdString(catalogue.readString(section, "Input2", {})), QByteArray("key"));
        QCOMPARE(QByteArray::fromStdString(catalogue.readString(section, "Value2", {})), QByteArray("%INDEXNOWKEY%"));
        for (const char *page : {"HomePage", "AddURL"})
            QVERIFY2(catalogue.readString(caption, page, {}).starts_with("https://"), caption.c_str());
    }
}

void TestShippedCatalogue::manualEnginesOpenTheirPages()
{
    controlOf<QTabWidget>(m_app->window(), "PageControl")->setCurrentIndex(3);
    auto *engines = controlOf<QListWidget>(m_app->window(), "ListBoxManual");
    // Also proves that the list is not empty; with no rows, the loop and the count below would
    // pass without testing anything.
    QVERIFY(entriesOf(engines).contains(QStringLiteral("Google Search Console")));
    for (int row = 0; row < engines->count(); ++row) {
        engines->setCurrentRow(row);
        QTest::mouseClick(controlOf<QPushButton>(m_app->window(), "BitBtnSubmitManual"), Qt::LeftButton);
        QTest::mouseClick(controlOf<QPushButton>(m_app->window(), "BitBtnHomePage2"), Qt::LeftButton);
    }
    // Each row gets two clicks, and each must open one address: 5 rows would need 10. A button
    // that did nothing would leave the count short.
    QCOMPARE(m_app->services().openedInShell.size(), 2 * engines->count());
    for (const QString &address : m_app->services().openedInShell)
        QVERIFY2(address.startsWith(QStringLiteral("https://")), qPrintable(address));
    QVERIFY(m_app->services().messages.isEmpty());
}

void TestShippedCatalogue::choiceListsAreComplete()
{
    const QStringList countries = entriesOf(controlOf<QComboBox>(m_app->window(), "ComboCountry"));
    QCOMPARE(countries.size(), 249);
    QSet<QString> codes;
    // Two capitals, a colon, one space, then a name that starts at once, as in "US: United
    // States". The match also makes taking the first two characters as the code sound.
    static const QRegularExpression shape(QStringLiteral("^[A-Z]{2}: \\S.*$"));
    for (const QString &country : countries) {
        QVERIFY2(shape.match(country).hasMatch(), qPrintable(country));
        codes.insert(country.left(2));
    }
    // As many distinct codes as entries means that no code occurs twice.
    QCOMPARE(codes.size(), 249);
    QVERIFY(countries.contains(QStringLiteral("US: United States")));
    // The first letter of the name lies outside ASCII, so this entry also fails if the file is
    // decoded with the wrong character set.
    QVERIFY(countries.contains(QStringLiteral("AX: \u00C5land Islands")));
    QVERIFY(entriesOf(controlOf<QComboBox>(m_app->window(), "ComboLanguage")).contains(QStringLiteral("English")));
    QVERIFY(controlOf<QComboBox>(m_app->window(), "ComboCategory")->count() >= 10);
}

ZENTAPORIX_GUI_TEST_MAIN(TestShippedCatalogue)
#include "tst_shippedcatalogue.moc"
