/*
 * Drives the main window through its controls and checks how a site's details travel between the
 * window and its .zpx files. Each test starts in a fresh directory with a small Config.ini and
 * catalogue, adds the files it needs and then opens the window, because Default.zpx is read at
 * that point. A services object stands in for dialogs: answers are queued in it before the action
 * that asks, and recorded questions and messages are read afterwards. Results are checked in the
 * window and in the bytes of the saved files.
 */
#include "guitestmain.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Every Default names an entry other than the first, so finding all three boxes at index 0 shows
// that they do not start from it. Entries count from 1 here but from 0 in boxes and site files:
// 2=Italiano is saved as Language=1.
const QByteArray kConfig = "[Category]\r\nNumOfCategories=3\r\n1=Arts\r\n2=Business\r\n3=Food\r\nDefault=3\r\n"
                           "[Language]\r\nNumOfLanguages=2\r\n1=English\r\n2=Italiano\r\nDefault=2\r\n"
                           "[Country]\r\nNumOfCountries=2\r\n1=DE: Germany\r\n2=IT: Italy\r\nDefault=2\r\n";
// Covers the edge cases of engine choices: Plain has no "Category" in its caption and gets no
// section in a site file, while Twin is listed twice and its entries share one section.
// ExpandValue() takes positions from 0, so the Twins are 2 and 3.
const QByteArray kCatalogue = "[ListOfSites]\r\nNumberOfSites=4\r\n1=Pizza (Category)\r\n2=Plain\r\n"
                              "3=Twin (Category)\r\n4=Twin  (Category, Business only)\r\n";

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one and
// each of its data rows. A slot ending in _data is no test but fills the rows for the slot it is
// named after.
class TestSiteFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstStartWithoutDefaultFile();
    void newClearsTextsOnly();
    void closingSavesDefaultFile();
    void savedKeysInOrder();
    void saveThenLoad_data();
    void saveThenLoad();
    void descriptionKeys_data();
    void descriptionKeys();
    void saveKeepsKeysItDoesNotWrite();
    void positionsBeyondTheLists();
    void engineChoicesKeptInOneByte();
    void dialogsProposeAndExtendNames();
    void unwritableSaveSaysSo();
    void indexNowKeyIsSiteInfo();
    void pageSourceShowsItsCount();
    void changedOnlyChoiceIsSiteInfo();
    void theChoiceNotToCheckIsKept();
    void aNewPageListSendsOnlyWhatChanged();
    void theSiteAddressIsCountedApart();
    void startOverForgetsTakenPages();
    void siteFileGivenAtStart();
    void changesAreNotLostWithoutAsking();

private:
    void open();
    // Asks for the window at each call, so after a close and reopen the control comes from the
    // window then open. The name is the widget's object name.
    template <typename Control>
    Control *control(const char *name) const
    {
        return controlOf<Control>(m_app->window(), name);
    }
    // The button's handler runs within this call, so answers for the dialogs it opens have to be
    // queued beforehand.
    void click(const char *button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }

    std::optional<WindowFixture> m_app;
};

void TestSiteFile::init()
{
    m_app.emplace();
    m_app->dir().write(QStringLiteral("Config.ini"), kConfig);
    m_app->dir().write(QStringLiteral("Zentaporix.ini"), kCatalogue);
}

void TestSiteFile::cleanup()
{
    m_app.reset();
}

// Kept out of init() so that a test can first write the files that count at the start, such as
// Default.zpx.
void TestSiteFile::open()
{
    m_app->open();
}

void TestSiteFile::firstStartWithoutDefaultFile()
{
    open();
    QCOMPARE(control<QLineEdit>("EditURL")->text(), QString());
    QCOMPARE(control<QPlainTextEdit>("MemoDescription")->toPlainText(), QString());
    for (const char *box : {"ComboCategory", "ComboLanguage", "ComboCountry"})
        QCOMPARE(control<QComboBox>(box)->currentIndex(), 0);
    // With no Category/Pizza.ini written, the placeholder expands to an empty string rather than
    // staying in the text.
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 0, "Pizza"), std::string());
}

void TestSiteFile::newClearsTextsOnly()
{
    open();
    control<QLineEdit>("EditTitle")->setText(QStringLiteral("Title"));
    control<QLineEdit>("EditFax")->setText(QStringLiteral("123"));
    control<QPlainTextEdit>("MemoDescription")->setPlainText(QStringLiteral("Text"));
    control<QComboBox>("ComboCountry")->setCurrentIndex(1);
    // The edits above are unsaved, so New asks about them; without this answer it would count as
    // cancelled and the texts would stay.
    m_app->services().saveAnswers = {DesktopServices::SaveAnswer::Discard};
    control<QAction>("New1")->trigger();
    QCOMPARE(control<QLineEdit>("EditURL")->text(), QStringLiteral("http://"));
    QCOMPARE(control<QLineEdit>("EditTitle")->text(), QString());
    QCOMPARE(control<QLineEdit>("EditFax")->text(), QString());
    QCOMPARE(control<QPlainTextEdit>("MemoDescription")->toPlainText(), QString());
    QCOMPARE(control<QComboBox>("ComboCountry")->currentIndex(), 1);
}

void TestSiteFile::closingSavesDefaultFile()
{
    open();
    control<QLineEdit>("EditURL")->setText(QStringLiteral("http://pizza.example/"));
    m_app->window()->close();
    m_app->close();
    QVERIFY(m_app->dir().read(QStringLiteral("Default.zpx")).contains("URL=http://pizza.example/\r\n"));
    open();
    QCOMPARE(control<QLineEdit>("EditURL")->text(), QStringLiteral("http://pizza.example/"));
}

// Compares the whole file byte for byte, so a change in key order or line ends, or an added key,
// fails here.
void TestSiteFile::savedKeysInOrder()
{
    open();
    control<QLineEdit>("EditURL")->setText(QStringLiteral("http://pizza.example/"));
    // The line break at the end adds no line: two description keys are expected, not a third empty
    // one.
    control<QPlainTextEdit>("MemoDescription")->setPlainText(QStringLiteral("First\nSecond\n"));
    control<QComboBox>("ComboLanguage")->setCurrentIndex(1);
    // A box without a choice has index -1, which is saved as it is rather than as 0.
    control<QComboBox>("ComboCountry")->setCurrentIndex(-1);
    control<QLineEdit>("EditCity")->setText(QStringLiteral("Napoli"));
    m_app->window()->SaveSiteInfo(m_app->dir().filePath(QStringLiteral("site.zpx")));
    QCOMPARE(m_app->dir().read(QStringLiteral("site.zpx")),
             QByteArray("[Zentaporix]\r\nVersion=1.0\r\n"
                        "[Site]\r\nURL=http://pizza.example/\r\nTitle=\r\nNumOfDescription=2\r\nDescription0=First\r\n"
                        "Description1=Second\r\nKeywords=\r\nIndexNowKey=\r\nCategory=0\r\nLanguage=1\r\n"
                        "[Contact]\r\nName=\r\nEmail=\r\nCompany=\r\nAddress=\r\nCity=Napoli\r\nState=\r\nZipCode=\r\n"
                        "Country=-1\r\nPhone=\r\nFax=\r\n"
                        "[Pizza]\r\nCategory=0\r\n[Twin]\r\nCategory=0\r\n"));
}

// A row names a control, the text typed into it and the text expected after saving and loading.
// Where the two texts differ, the round trip loses something on purpose.
void TestSiteFile::saveThenLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("plain") << QStringLiteral("EditTitle") << QStringLiteral("Pizza Express")
                           << QStringLiteral("Pizza Express");
    QTest::newRow("blanks around the value are lost")
        << QStringLiteral("EditName") << QStringLiteral("  Mario ") << QStringLiteral("Mario");
    QTest::newRow("one pair of quotes is lost")
        << QStringLiteral("EditCompany") << QStringLiteral("\"Pizza\"") << QStringLiteral("Pizza");
    QTest::newRow("inner quotes stay") << QStringLiteral("EditAddress") << QStringLiteral("Via \"Roma\" 1")
                                       << QStringLiteral("Via \"Roma\" 1");
    // Of 1500 characters 1023 come back; the rest is dropped without a message.
    QTest::newRow("cut to 1023 characters")
        << QStringLiteral("EditKeywords") << QString(1500, u'k') << QString(1023, u'k');
    QTest::newRow("code page characters")
        << QStringLiteral("EditCity") << QStringLiteral("K\u00F6ln \u20AC") << QStringLiteral("K\u00F6ln \u20AC");
    QTest::newRow("outside the code page")
        << QStringLiteral("EditState") << QStringLiteral("\u6771\u4EAC") << QStringLiteral("\u6771\u4EAC");
    // Written as it stands, this text would open a [Contact] section in the file and set its Name.
    // Each break becomes a blank instead, so the value stays on one line.
    QTest::newRow("line break in a one-line value")
        << QStringLiteral("EditTitle") << QStringLiteral("a\n[Contact]\nName=x")
        << QStringLiteral("a [Contact] Name=x");
    QTest::newRow("paragraphs") << QStringLiteral("MemoDescription")
                                << QStringLiteral("First.\n\nThird after a blank line.")
                                << QStringLiteral("First.\n\nThird after a blank line.");
    // Builds "word " 150 times, 750 characters in one paragraph and so below the 1023 limit.
    // replace() does not search what it has just inserted, so the w in "word" is left alone. The
    // text must come back without added breaks; only the blank at its end is lost.
    QTest::newRow("long paragraph stays whole")
        << QStringLiteral("MemoDescription") << QString(150, u'w').replace(u'w', QStringLiteral("word "))
        << QString(150, u'w').replace(u'w', QStringLiteral("word ")).trimmed();
}

void TestSiteFile::saveThenLoad()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, loaded);

    open();
    // findChild() gives null when the type does not fit, so just one of the two pointers is set,
    // and it decides how the text goes in and is read back.
    auto *edit = m_app->window()->findChild<QLineEdit *>(name);
    auto *memo = m_app->window()->findChild<QPlainTextEdit *>(name);
    if (edit)
        edit->setText(text);
    else
        memo->setPlainText(text);
    const QString file = m_app->dir().filePath(QStringLiteral("site.zpx"));
    m_app->window()->SaveSiteInfo(file);
    // Empties the controls between saving and loading, so that the comparison sees what the file
    // gave and not what was typed.
    control<QAction>("New1")->trigger();
    m_app->window()->LoadSiteInfo(file);
    QCOMPARE(edit ? edit->text() : memo->toPlainText(), loaded);
}

void TestSiteFile::descriptionKeys_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("description");

    // The count decides, not the keys found: a count of 3 with only the first key present gives
    // "a" and two empty lines, joined by two breaks.
    QTest::newRow("count beyond the keys gives empty lines")
        << QByteArray("NumOfDescription=3\r\nDescription0=a\r\n") << QStringLiteral("a\n\n");
    // A count below zero, or one that is no number as in the next row, means no lines at all, even
    // though Description0 is there.
    QTest::newRow("negative count") << QByteArray("NumOfDescription=-3\r\nDescription0=a\r\n") << QString();
    QTest::newRow("count no number") << QByteArray("NumOfDescription=two\r\nDescription0=a\r\n") << QString();
    // Each key becomes a line of its own, so text once split at the display width keeps its breaks
    // and is not joined again.
    QTest::newRow("display-wrapped lines of an older file")
        << QByteArray("NumOfDescription=2\r\nDescription0=Fresh pizza,\r\n"
                      "Description1=fast delivery.\r\n")
        << QStringLiteral("Fresh pizza,\nfast delivery.");
}

void TestSiteFile::descriptionKeys()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, description);
    // Has to be there before open(), which loads Default.zpx into the window.
    m_app->dir().write(QStringLiteral("Default.zpx"), "[Site]\r\n" + keys);
    open();
    QCOMPARE(control<QPlainTextEdit>("MemoDescription")->toPlainText(), description);
}

void TestSiteFile::saveKeepsKeysItDoesNotWrite()
{
    open();
    const QString file = m_app->dir().filePath(QStringLiteral("site.zpx"));
    control<QPlainTextEdit>("MemoDescription")->setPlainText(QStringLiteral("1\n2\n3\n4\n5"));
    m_app->window()->SaveSiteInfo(file);
    // Adds a section for an engine the catalogue does not list, so the window has nothing of its
    // own to write there.
    m_app->dir().write(QStringLiteral("site.zpx"),
                       m_app->dir().read(QStringLiteral("site.zpx")) + "[Gone]\r\nCategory=9\r\n");
    control<QPlainTextEdit>("MemoDescription")->setPlainText(QStringLiteral("a\nb"));
    m_app->window()->SaveSiteInfo(file);
    const QByteArray saved = m_app->dir().read(QStringLiteral("site.zpx"));
    // The second save replaces the count and the first two keys, while Description2 to
    // Description4 stay from the save before. They do not show on loading, because the count of 2
    // ends the text after "b".
    QVERIFY(saved.contains("NumOfDescription=2\r\nDescription0=a\r\nDescription1=b\r\nDescription2=3\r\n"));
    QVERIFY(saved.contains("Description4=5\r\n"));
    QVERIFY(saved.endsWith("[Gone]\r\nCategory=9\r\n"));
    m_app->window()->LoadSiteInfo(file);
    QCOMPARE(control<QPlainTextEdit>("MemoDescription")->toPlainText(), QStringLiteral("a\nb"));
}

void TestSiteFile::positionsBeyondTheLists()
{
    // Three categories make 0 to 2 the valid positions, so 7 is out of range; -1 stands for no
    // choice, and 1 is the second of the two countries.
    m_app->dir().write(QStringLiteral("Default.zpx"),
                       "[Site]\r\nCategory=7\r\nLanguage=-1\r\n[Contact]\r\nCountry=1\r\n");
    open();
    QCOMPARE(control<QComboBox>("ComboCategory")->currentIndex(), -1);
    QCOMPARE(control<QComboBox>("ComboLanguage")->currentIndex(), -1);
    QCOMPARE(control<QComboBox>("ComboCountry")->currentIndex(), 1);
    m_app->window()->SaveSiteInfo(m_app->dir().filePath(QStringLiteral("again.zpx")));
    // What is saved is the state of the box and not the number read, so 7 turns into -1.
    QVERIFY(m_app->dir().read(QStringLiteral("again.zpx")).contains("Category=-1\r\nLanguage=-1\r\n"));
}

// An engine's category is kept modulo 256: 300 becomes 300 - 256 = 44, and -1 becomes 255. The
// engines' files hold entries at just these numbers, so the wrapped choice can be seen in the
// expanded value.
void TestSiteFile::engineChoicesKeptInOneByte()
{
    m_app->dir().write(QStringLiteral("Category/Pizza.ini"),
                       "[Original]\r\nNumOfCategories=1\r\n44=44~ Forty-four\r\n255=255~ Last\r\n");
    m_app->dir().write(QStringLiteral("Category/Twin.ini"), "[Original]\r\n255=255~ Last\r\n");
    m_app->dir().write(QStringLiteral("Default.zpx"),
                       "[Pizza]\r\nCategory=300\r\n[Plain]\r\nCategory=7\r\n[Twin]\r\nCategory=-1\r\n");
    open();
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 0, "Pizza"), std::string("44"));
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 2, "Twin"), std::string("255"));
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 3, "Twin"), std::string("255"));
    // An engine without "Category" in its caption keeps the automatic choice.
    m_app->dir().write(QStringLiteral("Category/Plain.ini"),
                       "[Original]\r\n1=1~ One\r\n7=7~ Seven\r\n[Automatic]\r\n1=1\r\n");
    // Default.zpx asks for 7 and this engine has an entry 7, yet the result is the 1 from
    // [Automatic]. The engine's file was written after the window opened and still counts, so it
    // is read no earlier than here.
    QCOMPARE(m_app->window()->ExpandValue("%CATEGORY%", 1, "Plain"), std::string("1"));

    m_app->window()->SaveSiteInfo(m_app->dir().filePath(QStringLiteral("saved.zpx")));
    const QByteArray saved = m_app->dir().read(QStringLiteral("saved.zpx"));
    QVERIFY(saved.contains("[Pizza]\r\nCategory=44\r\n"));
    QVERIFY(saved.contains("[Twin]\r\nCategory=255\r\n"));
    // A file saved under a new name has no older keys to keep, so a [Plain] section could only
    // come from the window itself.
    QVERIFY(!saved.contains("[Plain]"));
}

void TestSiteFile::dialogsProposeAndExtendNames()
{
    open();
    // One answer for each of the three clicks, in order: a name without an extension, the file to
    // load, and an empty name, which stands for a cancelled dialog.
    m_app->services().fileNameAnswers = {m_app->dir().filePath(QStringLiteral("saved")),
                                         m_app->dir().filePath(QStringLiteral("saved.ZPX")), QString()};
    click("BitBtnSaveSite");
    // The name was given without an extension, and saving adds .ZPX in capitals, which matters
    // where file names are case-sensitive.
    QVERIFY(QFileInfo::exists(m_app->dir().filePath(QStringLiteral("saved.ZPX"))));
    click("BitBtnLoadSite");
    click("BitBtnLoadSite");
    QCOMPARE(m_app->services().fileDialogTitles,
             (QStringList{QStringLiteral("Save Site Info"), QStringLiteral("Load Site Info"),
                          QStringLiteral("Load Site Info")}));
}

void TestSiteFile::unwritableSaveSaysSo()
{
    open();
    // The directory does not exist and saving does not create it, so the write fails without any
    // change of permissions.
    const QString file = m_app->dir().filePath(QStringLiteral("missing/site.zpx"));
    m_app->services().fileNameAnswers = {file};
    click("BitBtnSaveSite");
    QCOMPARE(m_app->services().messages.size(), 1);
    QCOMPARE(m_app->services().messages[0].kind, DesktopServices::MessageKind::Error);
    QCOMPARE(m_app->services().messages[0].caption, QStringLiteral("Zentaporix v1.0"));
    QCOMPARE(m_app->services().messages[0].text, QStringLiteral("Unable to write to ") + file + u'.');
    QVERIFY(!QFileInfo::exists(file));
}

void TestSiteFile::indexNowKeyIsSiteInfo()
{
    m_app->dir().write(QStringLiteral("old.zpx"), "[Site]\r\nURL=http://old.example/\r\n");
    m_app->dir().write(QStringLiteral("Default.zpx"), "[Site]\r\nKeywords=k\r\nIndexNowKey=0123456789abcdef\r\n");
    open();
    // The placeholder is in small letters here and in capitals below: its case does not matter.
    QCOMPARE(m_app->window()->ExpandValue("%indexnowkey%", 0, "Pizza"), std::string("0123456789abcdef"));
    m_app->window()->close();
    m_app->close();
    QVERIFY(
        m_app->dir().read(QStringLiteral("Default.zpx")).contains("Keywords=k\r\nIndexNowKey=0123456789abcdef\r\n"));

    open();
    QCOMPARE(m_app->window()->ExpandValue("%INDEXNOWKEY%", 0, "Pizza"), std::string("0123456789abcdef"));
    m_app->window()->LoadSiteInfo(m_app->dir().filePath(QStringLiteral("old.zpx")));
    // A file without the key clears it; otherwise the key of the former site would be taken for
    // the one just loaded.
    QCOMPARE(m_app->window()->ExpandValue("%INDEXNOWKEY%", 0, "Pizza"), std::string());
}

// The page source is read where the site file lies; the window says how many pages it lists
// and how many of them are on the key's host, reads an address only when asked, and clears
// it on New.
void TestSiteFile::pageSourceShowsItsCount()
{
    // A relative source counts from the directory of the site file: here it leads to
    // sites/maps/pages.txt, not to maps/pages.txt beside Default.zpx.
    m_app->dir().write(QStringLiteral("sites/pizza.zpx"),
                       "[Site]\r\nURL=https://pizza.example/\r\n[Pages]\r\nSource=maps/pages.txt\r\n");
    m_app->dir().write(QStringLiteral("sites/maps/pages.txt"),
                       "https://pizza.example/\nhttps://pizza.example/menu\nhttps://other.example/\n");
    m_app->dir().write(
        QStringLiteral("Default.zpx"),
        "[Site]\r\nURL=https://pizza.example/\r\n[Pages]\r\nSource=https://pizza.example/sitemap.xml\r\n");
    open();
    auto *count = control<QLabel>("LabelPageCount");
    QCOMPARE(count->text(), QStringLiteral("Read from the address at each run"));

    m_app->window()->LoadSiteInfo(m_app->dir().filePath(QStringLiteral("sites/pizza.zpx")));
    QCOMPARE(control<QLineEdit>("EditPages")->text(), QStringLiteral("maps/pages.txt"));
    QCOMPARE(count->text(), QStringLiteral("3 pages, 2 on the key's host"));

    m_app->services().fileNameAnswers = {m_app->dir().filePath(QStringLiteral("missing.xml"))};
    click("BitBtnPages");
    // The chosen name stays in the field although the file cannot be read, so the label's failure
    // stands beside the name that caused it.
    QCOMPARE(control<QLineEdit>("EditPages")->text(), m_app->dir().filePath(QStringLiteral("missing.xml")));
    QCOMPARE(count->text(), QStringLiteral("Cannot be read"));
    QCOMPARE(m_app->services().messages.size(), 1);
    QCOMPARE(m_app->services().messages[0].text,
             QStringLiteral("Pages from %1 cannot be read: the file does not exist")
                 .arg(m_app->dir().filePath(QStringLiteral("missing.xml"))));

    m_app->services().saveAnswers = {DesktopServices::SaveAnswer::Discard};
    m_app->window()->findChild<QAction *>(QStringLiteral("New1"))->trigger();
    QCOMPARE(control<QLineEdit>("EditPages")->text(), QString());
    QCOMPARE(count->text(), QString());
}

// A site that gets a page list sends only what changed from then on; a list that was there
// already, or a choice the user made, stays as it was.
void TestSiteFile::aNewPageListSendsOnlyWhatChanged()
{
    m_app->dir().write(QStringLiteral("pages.txt"), "https://pizza.example/\n");
    m_app->dir().write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=https://pizza.example/\r\n");
    open();
    auto *changedOnly = control<QCheckBox>("CheckChangedOnly");
    QVERIFY(!changedOnly->isChecked());
    m_app->services().fileNameAnswers = {m_app->dir().filePath(QStringLiteral("pages.txt"))};
    click("BitBtnPages");
    QVERIFY(changedOnly->isChecked());

    // The site has a list by now and the user has unticked the box, so choosing a list again must
    // not tick it. Above, the first list did.
    changedOnly->setChecked(false);
    m_app->services().fileNameAnswers = {m_app->dir().filePath(QStringLiteral("pages.txt"))};
    click("BitBtnPages");
    QVERIFY(!changedOnly->isChecked());
}

// IndexNow engines get the site's own address with the pages: when the list does not hold it,
// the count says so, so that the addresses a run counts add up.
void TestSiteFile::theSiteAddressIsCountedApart()
{
    // Neither line is the site's URL itself, so the label adds it apart. In
    // pageSourceShowsItsCount() the list holds that URL, and the label has no such addition.
    m_app->dir().write(QStringLiteral("pages.txt"), "https://pizza.example/menu\nhttps://pizza.example/team\n");
    m_app->dir().write(QStringLiteral("Default.zpx"),
                       "[Site]\r\nURL=https://pizza.example/\r\n[Pages]\r\nSource=pages.txt\r\n");
    open();
    QCOMPARE(control<QLabel>("LabelPageCount")->text(),
             QStringLiteral("2 pages, 2 on the key's host, and the site's address"));
}

void TestSiteFile::changedOnlyChoiceIsSiteInfo()
{
    m_app->dir().write(QStringLiteral("pizza.zpx"),
                       "[Site]\r\nURL=https://pizza.example/\r\n[Pages]\r\nChangedOnly=1\r\n");
    open();
    m_app->window()->LoadSiteInfo(m_app->dir().filePath(QStringLiteral("pizza.zpx")));
    auto *choice = control<QCheckBox>("CheckChangedOnly");
    QVERIFY(choice->isChecked());
    // Loading ticks the box from code, which must not count as a change to the site.
    QVERIFY(!m_app->window()->isWindowModified());
    choice->click();
    QVERIFY(m_app->window()->isWindowModified());
    m_app->window()->SaveSiteInfo(m_app->dir().filePath(QStringLiteral("pizza.zpx")));
    // Off is written as 0 over the 1 in the file. If the key were left out, the old 1 would stay,
    // since saving keeps the keys it does not write.
    QVERIFY(m_app->dir().read(QStringLiteral("pizza.zpx")).contains("[Pages]\r\nChangedOnly=0\r\n"));

    choice->click();
    m_app->services().saveAnswers = {DesktopServices::SaveAnswer::Discard};
    control<QAction>("New1")->trigger();
    // New clears this choice along with the texts, while the country box keeps its own.
    QVERIFY(!choice->isChecked());
}

// The site file alone says not to check the pages (NoCheck=1): the window keeps that when it saves
// the site.
void TestSiteFile::theChoiceNotToCheckIsKept()
{
    m_app->dir().write(QStringLiteral("pizza.zpx"), "[Site]\r\nURL=https://pizza.example/\r\n[Pages]\r\nNoCheck=1\r\n");
    open();
    m_app->window()->LoadSiteInfo(m_app->dir().filePath(QStringLiteral("pizza.zpx")));
    // Saves an ordinary edit over the same file, which must leave the NoCheck key in place.
    control<QLineEdit>("EditTitle")->setText(QStringLiteral("Pizza"));
    m_app->window()->SaveSiteInfo(m_app->dir().filePath(QStringLiteral("pizza.zpx")));
    QVERIFY(m_app->dir().read(QStringLiteral("pizza.zpx")).contains("\r\nNoCheck=1\r\n"));
}

// "Start over" lists the engines that took pages of the site (as the record file of an
// earlier version holds them, the first time); each, or all, is forgotten once the user agrees.
void TestSiteFile::startOverForgetsTakenPages()
{
    // A line holds engine, address, time and an empty last field, parted by tabs. Now has two
    // addresses and Other has one, which gives the counts in the menu.
    m_app->dir().write(QStringLiteral("Submitted/pizza.example.tsv"),
                       "Now\thttps://pizza.example/\t2026-12-01T00:00:00Z\t\n"
                       "Now\thttps://pizza.example/menu\t2026-12-01T00:00:00Z\t\n"
                       "Other\thttps://pizza.example/\t2026-12-01T00:00:00Z\t\n");
    open();
    auto *menu = control<QPushButton>("BitBtnForget")->menu();
    // The menu is filled when it is about to show, so emitting that signal by hand brings it up to
    // date without a popup. Separators are skipped, and disabled entries are marked, so that one
    // comparison covers both text and state.
    const auto items = [menu] {
        Q_EMIT menu->aboutToShow();
        QStringList texts;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" [off]"));
        }
        return texts;
    };
    QCOMPARE(items(), QStringList{QStringLiteral("The site has no URL yet [off]")});

    control<QLineEdit>("EditURL")->setText(QStringLiteral("https://pizza.example/"));
    // The host in the URL, pizza.example, picks the record, and 2 + 1 gives the 3 for all engines.
    QCOMPARE(items(),
             QStringList({QStringLiteral("All engines (3 addresses)"), QStringLiteral("Now (2 addresses)"),
                          QStringLiteral("Other (1 address)")}));
    // Looks through the entries as the last items() call left them, so that call has to come
    // first.
    const auto choose = [menu](const QString &text) {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                action->trigger();
        }
    };
    // Here the user declines: the question is recorded among the messages, and all three entries
    // remain.
    m_app->services().questionAnswers = {false};
    choose(QStringLiteral("Now (2 addresses)"));
    QCOMPARE(m_app->services().messages.last().text,
             QStringLiteral("Forget which pages Now took for pizza.example? The next run sends them all again."));
    QCOMPARE(items().size(), 3);
    m_app->services().questionAnswers = {true};
    choose(QStringLiteral("Now (2 addresses)"));
    QCOMPARE(items(), QStringList({QStringLiteral("All engines (1 address)"), QStringLiteral("Other (1 address)")}));
    m_app->services().questionAnswers = {true};
    choose(QStringLiteral("All engines (1 address)"));
    QCOMPARE(items(), QStringList{QStringLiteral("No engine has taken pages of pizza.example yet [off]")});

    // A damaged ledger is told, and left as it is for the user to move away.
    const QByteArray damaged(4096, 'x');
    m_app->dir().write(QStringLiteral("Ledger.db"), damaged);
    // The file is damaged while the window is open, and the next filling of the menu notices. The
    // single entry stays enabled, so that choosing it can tell the user what is wrong.
    QCOMPARE(items(), QStringList{QStringLiteral("All engines (the record cannot be read)")});
    m_app->services().questionAnswers = {true};
    choose(QStringLiteral("All engines (the record cannot be read)"));
    QVERIFY(m_app->services().messages.last().text.contains(QStringLiteral("is damaged")));
    QCOMPARE(m_app->dir().read(QStringLiteral("Ledger.db")), damaged);
}

void TestSiteFile::siteFileGivenAtStart()
{
    m_app->dir().write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=http://default.example/\r\n");
    m_app->dir().write(QStringLiteral("sites/pizza.zpx"), "[Site]\r\nURL=http://pizza.example/\r\n");
    // make() is used instead of open() because the start file has to be set before the window is
    // shown.
    m_app->make();
    m_app->window()->setStartSiteFile(m_app->dir().filePath(QStringLiteral("sites/pizza.zpx")));
    m_app->window()->show();
    QCOMPARE(control<QLineEdit>("EditURL")->text(), QStringLiteral("http://pizza.example/"));
    QVERIFY(m_app->services().messages.isEmpty());
    // The session ends as any other: Default.zpx keeps what the window showed last.
    m_app->close();
    QVERIFY(m_app->dir().read(QStringLiteral("Default.zpx")).contains("URL=http://pizza.example/"));

    // Puts the default site back, since closing the session above wrote the pizza site into this
    // file.
    m_app->dir().write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=http://default.example/\r\n");
    m_app->make();
    m_app->window()->setStartSiteFile(m_app->dir().filePath(QStringLiteral("sites/none.zpx")));
    m_app->window()->show();
    // A missing start file falls back to Default.zpx, with one message naming the file asked for.
    QCOMPARE(control<QLineEdit>("EditURL")->text(), QStringLiteral("http://default.example/"));
    QCOMPARE(m_app->services().messages.size(), 1);
    QCOMPARE(m_app->services().messages[0].text,
             QStringLiteral("The site file %1 does not exist.")
                 .arg(m_app->dir().filePath(QStringLiteral("sites/none.zpx"))));
}

// The title names the site file and marks changes not saved to it; New and Load ask before
// such changes would go, and only then.
void TestSiteFile::changesAreNotLostWithoutAsking()
{
    m_app->dir().write(QStringLiteral("pizza.zpx"), "[Site]\r\nURL=http://pizza.example/\r\n");
    open();
    m_app->window()->LoadSiteInfo(m_app->dir().filePath(QStringLiteral("pizza.zpx")));
    // Qt shows [*] as an asterisk while the window is marked modified and hides it otherwise;
    // windowTitle() returns the placeholder itself.
    QCOMPARE(m_app->window()->windowTitle(), QStringLiteral("pizza.zpx[*] - Zentaporix v1.0"));
    QVERIFY(!m_app->window()->isWindowModified());
    auto *title = control<QLineEdit>("EditTitle");
    title->setText(QStringLiteral("Pizza"));
    QVERIFY(m_app->window()->isWindowModified());

    // Cancel keeps everything as it is.
    control<QAction>("New1")->trigger();
    // No answer was queued, which the services take as Cancel.
    QCOMPARE(m_app->services().saveQuestions, QStringList{QStringLiteral("Save changes to pizza.zpx?")});
    QCOMPARE(title->text(), QStringLiteral("Pizza"));

    // Yes saves to the site file, then New goes on.
    m_app->services().saveAnswers = {DesktopServices::SaveAnswer::Save};
    control<QAction>("New1")->trigger();
    QVERIFY(m_app->dir().read(QStringLiteral("pizza.zpx")).contains("Title=Pizza\r\n"));
    QCOMPARE(title->text(), QString());
    QVERIFY(!m_app->window()->isWindowModified());

    // Without changes nothing is asked.
    m_app->services().fileNameAnswers = {m_app->dir().filePath(QStringLiteral("pizza.zpx"))};
    click("BitBtnLoadSite");
    // Still only the two questions from New: the window held no unsaved change when this load
    // began.
    QCOMPARE(m_app->services().saveQuestions.size(), 2);
    QCOMPARE(title->text(), QStringLiteral("Pizza"));
    // Changed and then changed back: the mark follows from comparing with the saved values, not
    // from a control having been touched.
    title->setText(QStringLiteral("Pizza!"));
    title->setText(QStringLiteral("Pizza"));
    QVERIFY(!m_app->window()->isWindowModified());
}

ZENTAPORIX_GUI_TEST_MAIN(TestSiteFile)
#include "tst_sitefile.moc"
