/*
 * Checks what the user can do with a highlighted engine: pick a category for it, tick or untick
 * the whole list, and open its pages. The category box is filled from a file in the Category
 * directory, a pick there is kept for the engine, and ExpandValue turns it into the value of
 * %CATEGORY%. The page buttons take their address from the catalogue section of the highlighted
 * engine. Every test gets a new window, built by init() on files written beforehand and destroyed
 * by cleanup().
 */
#include "guitestmain.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

const QByteArray kConfig = "[Category]\r\nNumOfCategories=3\r\n1=Arts\r\n2=Business\r\n3=Food\r\n";
// In [Original] the part before the tilde is the value and the part after it the caption: "300~
// Food" shows Food and expands to 300. [Automatic] leads from the key of a main category to an
// entry of [Original], so main category 2, Business, gives entry 2 and the value 200.
const QByteArray kCategories =
    "[Original]\r\nNumOfCategories=4\r\n1=100~ Arts\r\n2=200~ Business\r\n3=300~ Food\r\n4=400~ Pasta\r\n"
    "[Automatic]\r\n0=4\r\n1=1\r\n2=2\r\n";

// The first four engines differ in what their category box can show: Pizza has a category file,
// Plain has the mark in lower case, Lost has the mark but no file, and Pasta has a file of another
// form. [Pizza] is a decoy beside [Pizza (Category)]: opening its address would mean that the
// section was looked up by the shortened name.
QByteArray catalogue()
{
    QByteArray ini =
        "[ListOfSites]\r\nNumberOfSites=105\r\n1=Pizza (Category)\r\n2=Plain (category)\r\n3=Lost (Category)\r\n"
        "4=Pasta (Category)\r\n";
    // Keys 5 to 104 are filler that pushes Late to key 105, which is row 104, beyond the engines
    // that can have a choice of their own.
    for (int k = 5; k <= 104; ++k)
        ini += QByteArray::number(k) + "=Engine" + QByteArray::number(k) + "\r\n";
    ini += "105=Late (Category)\r\n"
           "[ManualSubmit]\r\nNumberOfSites=3\r\n1=Directory\r\n2=Local\r\n3=Program\r\n"
           "[Pizza]\r\nHomePage=http://form-section.example/\r\n"
           "[Pizza (Category)]\r\nHomePage=http://pizza.example/\r\nAddURL= https://pizza.example/add \r\n"
           "[Plain (category)]\r\nHomePage=\r\n"
           "[Directory]\r\nAdd=http://directory.example/suggest\r\nHomePage=HTTPS://directory.example/\r\n"
           "[Local]\r\nAdd=/etc/passwd\r\nHomePage=file:///etc/passwd\r\n"
           "[Program]\r\nAdd=xterm -e sh\r\nHomePage=javascript:alert(1)\r\n";
    return ini;
}

} // namespace

class TestEngineSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void categoryBoxFollowsHighlightedEngine();
    void pickIsRecordedAndReachesTheRun();
    void mainCategoryPickResetsChoices();
    void choiceBeyondTheListShowsNothing();
    void loadingRefreshesTheCategoryBox();
    void selectAndDeselectAll();
    void pageButtons_data();
    void pageButtons();
    void pageButtonWithoutHighlightSaysSo();

private:
    template <typename Control>
    Control *control(const char *name) const
    {
        return controlOf<Control>(m_app->window(), name);
    }
    // Moves the current row only; the tick of the engine is not touched. QListWidget signals a row
    // change made by code as well, so the category box follows without a real mouse click.
    void highlight(int row) { control<QListWidget>("ListBoxEngine")->setCurrentRow(row); }
    void pick(const char *box, int index);
    QComboBox *categoryBox() const { return control<QComboBox>("ComboCategory2"); }

    // Optional so that init() can build a window for each test and cleanup() can destroy it;
    // nothing a test picks or loads in one window carries over to the next.
    std::optional<WindowFixture> m_app;
};

void TestEngineSelection::init()
{
    m_app.emplace();
    m_app->dir().write(QStringLiteral("Config.ini"), kConfig);
    m_app->dir().write(QStringLiteral("Zentaporix.ini"), catalogue());
    m_app->dir().write(QStringLiteral("Category/Pizza.ini"), kCategories);
    // Two things are special here: there is no [Automatic] section, and the second entry has no
    // blank after its tilde.
    m_app->dir().write(QStringLiteral("Category/Pasta.ini"),
                       "[Original]\r\nNumOfCategories=2\r\n1=1~ One\r\n2=2~Two\r\n");
    m_app->dir().write(QStringLiteral("Category/Late.ini"), kCategories);
    m_app->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
    control<QTabWidget>("PageControl")->setCurrentIndex(1);
}

void TestEngineSelection::cleanup()
{
    m_app.reset();
}

// A pick by the user, through the keyboard of the opened list.
void TestEngineSelection::pick(const char *box, int index)
{
    auto *combo = control<QComboBox>(box);
    combo->setFocus();
    // Home goes to entry 0 and each Down moves one further, so index 2 takes Home, Down, Down.
    // Keys make QComboBox emit activated(), which setCurrentIndex() does not, and that is how a
    // pick by the user differs from a change made by code.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}

void TestEngineSelection::categoryBoxFollowsHighlightedEngine()
{
    QVERIFY(!categoryBox()->isEnabled());
    highlight(0);
    QVERIFY(categoryBox()->isEnabled());
    QCOMPARE(entriesOf(categoryBox()),
             (QStringList{QStringLiteral("Arts"), QStringLiteral("Business"), QStringLiteral("Food"),
                          QStringLiteral("Pasta")}));
    QCOMPARE(categoryBox()->currentText(), QStringLiteral("Arts"));

    // The mark is matched with its capital C, so "(category)" counts as part of an ordinary name.
    // The entries of the engine highlighted before must be gone too, not just greyed out.
    highlight(1);
    QVERIFY(!categoryBox()->isEnabled());
    QCOMPARE(categoryBox()->count(), 0);
    QCOMPARE(categoryBox()->currentText(), QString());

    // The mark alone enables the box; with no Category/Lost.ini to read it is enabled but empty.
    highlight(2);
    QVERIFY(categoryBox()->isEnabled());
    QCOMPARE(categoryBox()->count(), 0);

    highlight(3);
    // The caption starts at the second character after the tilde. "1~ One" loses its blank and
    // shows One, while "2~Two" loses its T and shows wo.
    QCOMPARE(entriesOf(categoryBox()), (QStringList{QStringLiteral("One"), QStringLiteral("wo")}));
    QCOMPARE(categoryBox()->currentIndex(), -1);

    // Late has both the mark and a category file, yet its row is too far down to have a choice
    // stored, so the box stays disabled.
    highlight(104);
    QVERIFY(!categoryBox()->isEnabled());
}

void TestEngineSelection::pickIsRecordedAndReachesTheRun()
{
    highlight(0);
    pick("ComboCategory2", 2);
    // Going to another engine and back refills the box, so Food can only come from the choice
    // stored for row 0, not from what the box happened to show.
    highlight(3);
    highlight(0);
    QCOMPARE(categoryBox()->currentText(), QStringLiteral("Food"));
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 0, "Pizza"), std::string("300"));

    // A change made by code is no pick, so Pizza keeps its own 300. Late has no choice of its own
    // and follows the main category: index 1 is key 2, which leads to entry 2 and the value 200.
    control<QComboBox>("ComboCategory")->setCurrentIndex(1);
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 0, "Pizza"), std::string("300"));
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 104, "Late"), std::string("200"));
}

void TestEngineSelection::mainCategoryPickResetsChoices()
{
    highlight(0);
    pick("ComboCategory2", 3);
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 0, "Pizza"), std::string("400"));
    // The main category box is on page 0, which has to be in front before the box can take the
    // focus and the keys.
    control<QTabWidget>("PageControl")->setCurrentIndex(0);
    pick("ComboCategory", 1);
    // The pick of main category 2 replaces the engine's own choice of entry 4, so the value goes
    // from 400 to 200. The category box on the hidden page must show the new choice without the
    // engine being highlighted again.
    QCOMPARE(categoryBox()->currentText(), QStringLiteral("Business"));
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 0, "Pizza"), std::string("200"));
}

// The stored choice 9 is more than the four entries of Pizza's file. Nothing is selected, but the
// number is kept and written back unchanged, so showing and saving a site does not lose a choice
// that the present file lacks.
void TestEngineSelection::choiceBeyondTheListShowsNothing()
{
    m_app->dir().write(QStringLiteral("stored.zpx"), "[Pizza]\r\nCategory=9\r\n");
    m_app->window()->LoadSiteInfo(m_app->dir().filePath(QStringLiteral("stored.zpx")));
    highlight(0);
    QCOMPARE(categoryBox()->currentIndex(), -1);
    m_app->window()->SaveSiteInfo(m_app->dir().filePath(QStringLiteral("again.zpx")));
    QVERIFY(m_app->dir().read(QStringLiteral("again.zpx")).contains("[Pizza]\r\nCategory=9\r\n"));
}

void TestEngineSelection::loadingRefreshesTheCategoryBox()
{
    // The engine is highlighted before loading and its row does not change afterwards, so no row
    // signal can refresh the box; loading has to do it. Category=3 then selects the third entry,
    // Food.
    highlight(0);
    QCOMPARE(categoryBox()->currentText(), QStringLiteral("Arts"));
    m_app->dir().write(QStringLiteral("stored.zpx"), "[Pizza]\r\nCategory=3\r\n");
    m_app->window()->LoadSiteInfo(m_app->dir().filePath(QStringLiteral("stored.zpx")));
    QCOMPARE(categoryBox()->currentText(), QStringLiteral("Food"));
}

void TestEngineSelection::selectAndDeselectAll()
{
    auto *engines = control<QListWidget>("ListBoxEngine");
    highlight(0);
    pick("ComboCategory2", 2);
    // A row other than the first, so that the comparison at the end would notice a highlight that
    // the buttons had moved or reset.
    highlight(2);
    // One engine is unticked by hand, so BitBtn4 starts from a mixed list. BitBtn5 must then clear
    // every tick, and the second click on BitBtn4 must set every one again.
    engines->item(0)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(control<QPushButton>("BitBtn4"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("BitBtn5"), Qt::LeftButton);
    for (int row = 0; row < engines->count(); ++row)
        QCOMPARE(engines->item(row)->checkState(), Qt::Unchecked);
    QTest::mouseClick(control<QPushButton>("BitBtn4"), Qt::LeftButton);
    for (int row = 0; row < engines->count(); ++row)
        QCOMPARE(engines->item(row)->checkState(), Qt::Checked);
    QCOMPARE(engines->currentRow(), 2);
    // The ticks are no category choices: those stay.
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 0, "Pizza"), std::string("300"));
}

// Each row names the tab page, the list on it, the row to highlight, the button and the address
// expected. An empty address means that nothing may be opened.
void TestEngineSelection::pageButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opened");

    QTest::newRow("home page from the whole caption's section")
        << 1 << QStringLiteral("ListBoxEngine") << 0 << QStringLiteral("BitBtnHomePage")
        << QStringLiteral("http://pizza.example/");
    QTest::newRow("add URL page, blanks dropped")
        << 1 << QStringLiteral("ListBoxEngine") << 0 << QStringLiteral("BitBtnAddURL")
        << QStringLiteral("https://pizza.example/add");
    QTest::newRow("empty address opens nothing")
        << 1 << QStringLiteral("ListBoxEngine") << 1 << QStringLiteral("BitBtnHomePage") << QString();
    QTest::newRow("manual submission page")
        << 3 << QStringLiteral("ListBoxManual") << 0 << QStringLiteral("BitBtnSubmitManual")
        << QStringLiteral("http://directory.example/suggest");
    // The scheme is recognised whatever its case, and the address is handed on as written, not in
    // lower case.
    QTest::newRow("manual home page, scheme in capitals")
        << 3 << QStringLiteral("ListBoxManual") << 0 << QStringLiteral("BitBtnHomePage2")
        << QStringLiteral("HTTPS://directory.example/");
    QTest::newRow("local path opens nothing")
        << 3 << QStringLiteral("ListBoxManual") << 1 << QStringLiteral("BitBtnSubmitManual") << QString();
    QTest::newRow("file address opens nothing")
        << 3 << QStringLiteral("ListBoxManual") << 1 << QStringLiteral("BitBtnHomePage2") << QString();
    QTest::newRow("command opens nothing")
        << 3 << QStringLiteral("ListBoxManual") << 2 << QStringLiteral("BitBtnSubmitManual") << QString();
    QTest::newRow("script address opens nothing")
        << 3 << QStringLiteral("ListBoxManual") << 2 << QStringLiteral("BitBtnHomePage2") << QString();
}

void TestEngineSelection::pageButtons()
{
    QFETCH(int, page);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(QString, opened);

    control<QTabWidget>("PageControl")->setCurrentIndex(page);
    control<QListWidget>(list.toLatin1().constData())->setCurrentRow(row);
    QTest::mouseClick(control<QPushButton>(button.toLatin1().constData()), Qt::LeftButton);
    // An empty expectation becomes an empty list, not a list with one empty string, so an attempt
    // to open an empty address would fail here.
    QCOMPARE(m_app->services().openedInShell, opened.isEmpty() ? QStringList() : QStringList{opened});
    // An address that is not opened is passed over without a message; the notice is kept for the
    // case where no engine is highlighted.
    QVERIFY(m_app->services().messages.isEmpty());
}

// A new window has no highlighted row in either list. Each of the four buttons must then give the
// same notice, which makes four messages, and open nothing.
void TestEngineSelection::pageButtonWithoutHighlightSaysSo()
{
    for (const char *button : {"BitBtnHomePage", "BitBtnAddURL"})
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    control<QTabWidget>("PageControl")->setCurrentIndex(3);
    for (const char *button : {"BitBtnSubmitManual", "BitBtnHomePage2"})
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    QCOMPARE(m_app->services().messages.size(), 4);
    for (const auto &message : m_app->services().messages) {
        QCOMPARE(message.kind, DesktopServices::MessageKind::Notice);
        QCOMPARE(message.caption, QStringLiteral("Zentaporix v1.0"));
        QCOMPARE(message.text, QStringLiteral("Please select a search engine"));
    }
    QVERIFY(m_app->services().openedInShell.isEmpty());
}

ZENTAPORIX_GUI_TEST_MAIN(TestEngineSelection)
#include "tst_engineselection.moc"
