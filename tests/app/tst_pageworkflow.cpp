/*
 * Drives the main window as a user would, with clicks, key presses and menu triggers, and checks
 * which page, message, help topic or file dialog results. Each test runs on a new window in a
 * WindowFixture, which also brings a directory for files and scripted desktop services. A test
 * queues its answers in those services before it acts, then reads what they recorded: messages,
 * help requests, dialog titles and opened addresses. Pages go by index: 0 Site Info, 1 Submit
 * Site, 2 Report, 3 Manual Submit. Controls are found by object name, so renaming one in the
 * window breaks the tests here.
 */
#include "desktop/help.h"
#include "guitestmain.h"
#include "platform/productinfo.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using Kind = DesktopServices::MessageKind;

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one, and
// again for each row of a table. A slot ending in _data only fills the table for the slot of the
// same name and is not a test itself.
class TestPageWorkflow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsOnSiteInfoPageInIdleState();
    void pageButtonsSelectPages_data();
    void pageButtonsSelectPages();
    void nextPageOnSubmitSiteShowsReportBeforeAsking();
    void tabsReachEveryPage();
    void tabKeyFollowsTheFormOrder_data();
    void tabKeyFollowsTheFormOrder();
    void helpButtonsShowTheirTopic_data();
    void helpButtonsShowTheirTopic();
    void helpWithoutHelpFileSaysSo();
    void helpContentsOpensTheContents();
    void exitClosesTheWindow();
    void menusCarryTheirItems();
    void mnemonicsUniqueOnEachPage();
    void tabLeavesTheReportGrid();
    void keysActAsTheirButtons();
    void bannerOpensWhatItsTipSays();

private:
    // Optional so that each test can build its own and drop it at the end; empty outside init() to
    // cleanup().
    std::optional<WindowFixture> m_app;

    // Looked up on each call, not kept, as the window is a different one in each test.
    QTabWidget *pages() const { return controlOf<QTabWidget>(m_app->window(), "PageControl"); }
};

void TestPageWorkflow::init()
{
    m_app.emplace();
    m_app->open();
    // Clicks, focus and the size check need a window that is really on the screen, so a test
    // starts only after this.
    QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
}

void TestPageWorkflow::cleanup()
{
    // The recorded messages and queued answers go with the fixture, so the counts in the next test
    // start from zero.
    m_app.reset();
}

void TestPageWorkflow::startsOnSiteInfoPageInIdleState()
{
    // Qt returns the title with its [*] marker still in it; on the screen the marker becomes an
    // asterisk only while the window is modified.
    QCOMPARE(m_app->window()->windowTitle(), QStringLiteral("Default.zpx[*] - Zentaporix v1.0"));
    // The size the pages were drawn for, or more where the font needs it.
    QCOMPARE(m_app->window()->centralWidget()->size(), m_app->window()->centralWidget()->minimumSize());
    // The comparison above would also hold for a minimum that is too small, so the floor of 616 by
    // 414 is checked by itself.
    QVERIFY(m_app->window()->centralWidget()->width() >= 616 && m_app->window()->centralWidget()->height() >= 414);
    QCOMPARE(pages()->currentIndex(), 0);
    QVERIFY(!controlOf<QComboBox>(m_app->window(), "ComboCategory2")->isEnabled());
    QVERIFY(controlOf<QPushButton>(m_app->window(), "BitBtnSubmit2")->isEnabled());
    for (const char *name : {"BitBtnStop", "BitBtnSkip", "BitBtnLogFile", "BitBtnServer"})
        QVERIFY2(!controlOf<QPushButton>(m_app->window(), name)->isEnabled(), name);
    QCOMPARE(controlOf<QLabel>(m_app->window(), "LabelStatus")->text(), QStringLiteral("Not submitted yet."));

    const auto *grid = controlOf<QTableWidget>(m_app->window(), "StringGridReport");
    QCOMPARE(grid->columnCount(), 5);
    // The grid shows one row even before a submission has run.
    QCOMPARE(grid->rowCount(), 1);
    const QStringList headers{QStringLiteral("Search Engines"), QStringLiteral("Status"),
                              QStringLiteral("Server Responses"), QStringLiteral("HTTP"), QStringLiteral("Addresses")};
    // In pixels, paired with the headers by index: column 2, "Server Responses", is 270 wide.
    const int widths[] = {147, 89, 270, 45, 75};
    for (int column = 0; column < 5; ++column) {
        QCOMPARE(grid->horizontalHeaderItem(column)->text(), headers[column]);
        QCOMPARE(grid->columnWidth(column), widths[column]);
    }
}

void TestPageWorkflow::pageButtonsSelectPages_data()
{
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expectedPage");

    QTest::newRow("Site Info, Next page") << 0 << QStringLiteral("BitBtnNextSite") << 1;
    QTest::newRow("Submit Site, Previous page") << 1 << QStringLiteral("BitBtn2") << 0;
    // This button asks a question before it submits. The test queues no answer for it, so the row
    // counts on what the scripted services reply when none is queued.
    QTest::newRow("Submit Site, Next page answered No") << 1 << QStringLiteral("BitBtnSubmit1") << 2;
    QTest::newRow("Report, Previous page") << 2 << QStringLiteral("BitBtn11") << 1;
    QTest::newRow("Report, Manual submit") << 2 << QStringLiteral("BitBtn12") << 3;
    QTest::newRow("Manual Submit, Previous page goes to Report") << 3 << QStringLiteral("BitBtn14") << 2;
}

void TestPageWorkflow::pageButtonsSelectPages()
{
    QFETCH(int, startPage);
    QFETCH(QString, button);
    QFETCH(int, expectedPage);

    // The button has to be on the page in front to take a mouse click.
    pages()->setCurrentIndex(startPage);
    QTest::mouseClick(controlOf<QPushButton>(m_app->window(), button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), expectedPage);
}

void TestPageWorkflow::nextPageOnSubmitSiteShowsReportBeforeAsking()
{
    pages()->setCurrentIndex(1);
    // No page has the index -1, so if the question never comes the comparison with 2 below fails.
    int pageWhenAsked = -1;
    // Called while the question is up. Reading the page only after the click could not tell
    // whether Report came before the question or after the answer.
    m_app->services().onMessage = [&](const ScriptedDesktopServices::Message &) {
        pageWhenAsked = pages()->currentIndex();
    };
    // False is the answer No: the status at the end must still say that nothing was submitted.
    m_app->services().questionAnswers = {false};

    QTest::mouseClick(controlOf<QPushButton>(m_app->window(), "BitBtnSubmit1"), Qt::LeftButton);

    // Checked before constFirst(), which needs a list that is not empty; a failed QCOMPARE leaves
    // the test at once.
    QCOMPARE(m_app->services().messages.size(), 1);
    const auto &question = m_app->services().messages.constFirst();
    QCOMPARE(question.kind, Kind::Question);
    QCOMPARE(question.caption, QStringLiteral("Zentaporix"));
    QCOMPARE(question.text, QStringLiteral("Do you want to submit your Web site now?"));
    QCOMPARE(pageWhenAsked, 2);
    QCOMPARE(pages()->currentIndex(), 2);
    QCOMPARE(controlOf<QLabel>(m_app->window(), "LabelStatus")->text(), QStringLiteral("Not submitted yet."));
}

void TestPageWorkflow::tabsReachEveryPage()
{
    auto *tabBar = pages()->tabBar();
    const QStringList captions{QStringLiteral("Site Info"), QStringLiteral("Submit Site"), QStringLiteral("Report"),
                               QStringLiteral("Manual Submit")};
    // Backwards, because the window opens on page 0: a first click on tab 0 would change nothing
    // and prove nothing. From 3 down to 0, each click has to move to another page.
    for (int page = 3; page >= 0; --page) {
        QCOMPARE(tabBar->tabText(page), captions[page]);
        // tabRect() is in the tab bar's own coordinates, so the click goes to the bar and not to
        // the tab widget.
        QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(page).center());
        QCOMPARE(pages()->currentIndex(), page);
    }
}

// Each row gives a page and the object names of its controls in tab order. Controls that are
// disabled at the start, such as ComboCategory2 and BitBtnStop, belong in the lists too, since the
// walk does not look at whether a control is enabled. A control added to a page with tab focus and
// a name needs its place here.
void TestPageWorkflow::tabKeyFollowsTheFormOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("Site Info") << QStringLiteral("TabSheet1")
                               << QString::fromLatin1(
                                      "EditURL EditTitle MemoDescription EditKeywords ComboCategory "
                                      "ComboLanguage EditPages BitBtnPages CheckChangedOnly BitBtnForget EditName "
                                      "EditCompany EditEmail EditAddress EditCity "
                                      "EditState ComboCountry EditZipCode EditPhone EditFax BitBtnLoadSite "
                                      "BitBtnSaveSite BitBtn1 BitBtnNextSite")
                                      .split(u' ');
    QTest::newRow("Submit Site") << QStringLiteral("TabSheet2")
                                 << QString::fromLatin1("ListBoxEngine ComboCategory2 BitBtn4 BitBtn5 BitBtnHomePage "
                                                        "BitBtnAddURL BitBtn3 BitBtn2 BitBtnSubmit1")
                                        .split(u' ');
    QTest::newRow("Report") << QStringLiteral("TabSheet3")
                            << QString::fromLatin1(
                                   "StringGridReport ListBoxLeftOut BitBtnSubmit2 BitBtnStop BitBtnSkip BitBtnLogFile "
                                   "BitBtnServer BitBtn6 BitBtnEarlierLogs BitBtnPagesView BitBtn11 BitBtn12")
                                   .split(u' ');
    QTest::newRow("Manual Submit")
        << QStringLiteral("TabSheet4")
        << QString::fromLatin1("ListBoxManual BitBtnSubmitManual BitBtnHomePage2 BitBtn7 BitBtn14").split(u' ');
}

// Follows Qt's focus chain, a ring through the whole window, from the row's first control until it
// comes round to it again. No key is pressed and the page need not be in front.
void TestPageWorkflow::tabKeyFollowsTheFormOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);

    const auto *sheet = controlOf<QWidget>(m_app->window(), page.toLatin1().constData());
    QWidget *first = controlOf<QWidget>(m_app->window(), order.constFirst().toLatin1().constData());
    QStringList chain;
    QWidget *widget = first;
    do {
        // Leaves out what Tab does not stop at, the controls of other pages, and the unnamed or
        // qt_ widgets that Qt builds inside its own controls.
        if ((widget->focusPolicy() & Qt::TabFocus) && sheet->isAncestorOf(widget) && !widget->objectName().isEmpty()
            && !widget->objectName().startsWith(QLatin1String("qt_")))
            chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(chain, order);
}

// The topic number is 20 plus the page index: Manual Submit, page 3, has 23.
void TestPageWorkflow::helpButtonsShowTheirTopic_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("context");

    QTest::newRow("Site Info") << 0 << QStringLiteral("BitBtn1") << 20;
    QTest::newRow("Submit Site") << 1 << QStringLiteral("BitBtn3") << 21;
    QTest::newRow("Report") << 2 << QStringLiteral("BitBtn6") << 22;
    QTest::newRow("Manual Submit") << 3 << QStringLiteral("BitBtn7") << 23;
}

void TestPageWorkflow::helpButtonsShowTheirTopic()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, context);

    // The file has to exist, or the window shows a notice instead, as helpWithoutHelpFileSaysSo()
    // checks. It holds topic 20 alone, yet the rows with 21 to 23 expect their requests as well:
    // the window passes the number on without looking for it in the file.
    m_app->dir().write(QStringLiteral("Zentaporix.hlp"), "[20] Site Info\n");
    pages()->setCurrentIndex(page);
    auto *helpButton = controlOf<QPushButton>(m_app->window(), button.toLatin1().constData());
    QCOMPARE(helpButton->text(), QStringLiteral("H&elp"));
    QTest::mouseClick(helpButton, Qt::LeftButton);

    QCOMPARE(m_app->services().helpRequests.size(), 1);
    QCOMPARE(m_app->services().helpRequests.constFirst().helpFile,
             m_app->dir().filePath(QStringLiteral("Zentaporix.hlp")));
    QCOMPARE(m_app->services().helpRequests.constFirst().context, context);
    QVERIFY(m_app->services().messages.isEmpty());

    // F1 shows the current page's topic too.
    m_app->window()->activateWindow();
    // A shortcut works only in the active window, so F1 has to wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(m_app->window()));
    QTest::keyClick(m_app->window(), Qt::Key_F1);
    // Two in all: one from the button, one from F1.
    QCOMPARE(m_app->services().helpRequests.size(), 2);
    QCOMPARE(m_app->services().helpRequests.constLast().context, context);
}

// No help file is written here, so the button has to end in a single notice that names the full
// path where the file was expected, and no help request may go out.
void TestPageWorkflow::helpWithoutHelpFileSaysSo()
{
    QTest::mouseClick(controlOf<QPushButton>(m_app->window(), "BitBtn1"), Qt::LeftButton);

    QVERIFY(m_app->services().helpRequests.isEmpty());
    QCOMPARE(m_app->services().messages.size(), 1);
    QCOMPARE(m_app->services().messages.constFirst().kind, Kind::Notice);
    QCOMPARE(m_app->services().messages.constFirst().caption, applicationTitle());
    QVERIFY2(
        m_app->services().messages.constFirst().text.contains(m_app->dir().filePath(QStringLiteral("Zentaporix.hlp"))),
        qPrintable(m_app->services().messages.constFirst().text));
}

void TestPageWorkflow::helpContentsOpensTheContents()
{
    m_app->dir().write(QStringLiteral("Zentaporix.hlp"), "[20] Site Info\n");
    controlOf<QAction>(m_app->window(), "Helpcontents1")->trigger();

    QVERIFY(m_app->services().messages.isEmpty());
    QCOMPARE(m_app->services().helpRequests.size(), 1);
    QCOMPARE(m_app->services().helpRequests.constFirst().context, kHelpContents);
}

void TestPageWorkflow::exitClosesTheWindow()
{
    controlOf<QAction>(m_app->window(), "Exit1")->trigger();
    // The window is read after it has closed, so closing must hide it and not delete it.
    QVERIFY(!m_app->window()->isVisible());
    QVERIFY(m_app->services().messages.isEmpty());
}

void TestPageWorkflow::menusCarryTheirItems()
{
    // Turns a menu into a list of name=caption, with a separator as a dash and its name:
    // "Exit1=E&xit", "-N4". Both halves are fixed by the test, as the name need not follow the
    // caption: Preferences1 reads "&Set proxy server...".
    const auto texts = [this](const char *menu) {
        QStringList items;
        for (const QAction *action : controlOf<QMenu>(m_app->window(), menu)->actions())
            items.append(action->isSeparator() ? QStringLiteral("-") + action->objectName()
                                               : action->objectName() + u'=' + action->text());
        return items;
    };
    QCOMPARE(texts("File1"),
             (QStringList{QStringLiteral("New1=&New"), QStringLiteral("-N4"), QStringLiteral("Exit1=E&xit")}));
    QCOMPARE(texts("View1"),
             (QStringList{QStringLiteral("METAtaggenerator1=&META tag generator..."),
                          QStringLiteral("IndexNowKey1=IndexNow &key..."), QStringLiteral("Accounts1=&Accounts..."),
                          QStringLiteral("-N2"), QStringLiteral("Preferences1=&Set proxy server...")}));
    QCOMPARE(texts("Help1"),
             (QStringList{QStringLiteral("Helpcontents1=&Help contents"), QStringLiteral("-N3"),
                          QStringLiteral("Zentaporixhomepage1=&Zentaporix Web site"), QStringLiteral("-N1"),
                          QStringLiteral("About1=&About")}));
    QStringList titles;
    for (const QAction *action : m_app->window()->menuBar()->actions())
        titles.append(action->text());
    QCOMPARE(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Tools"), QStringLiteral("&Help")}));
}

void TestPageWorkflow::mnemonicsUniqueOnEachPage()
{
    // The letter after the first ampersand, in lower case: "H&elp" gives e. Without an ampersand,
    // or with one at the very end, the result is a null QChar.
    const auto mnemonic = [](const QString &text) {
        const auto ampersand = text.indexOf(u'&');
        return ampersand >= 0 && ampersand + 1 < text.size() ? text.at(ampersand + 1).toLower() : QChar();
    };
    // The menu bar is there on every page, so its letters f, t and h are taken before any button
    // is looked at; this is why the Help buttons use e.
    QString menuKeys;
    for (const QAction *action : m_app->window()->menuBar()->actions())
        menuKeys += mnemonic(action->text());
    for (const char *page : {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"}) {
        // Starts again from the menu letters for each page: two pages may share a letter, as their
        // buttons are not in front together.
        QString keys = menuKeys;
        for (const QPushButton *button : controlOf<QWidget>(m_app->window(), page)->findChildren<QPushButton *>()) {
            const QChar key = mnemonic(button->text());
            // A button with no letter at all fails as well, so a new button on these pages needs
            // one.
            QVERIFY2(!key.isNull(), qPrintable(button->objectName()));
            QVERIFY2(!keys.contains(key),
                     qPrintable(QStringLiteral("%1 on %2: Alt+%3 is taken")
                                    .arg(button->objectName(), QString::fromLatin1(page), key)));
            keys += key;
        }
    }
}

// Left to itself, a Qt table uses Tab to go from cell to cell, which would hold a keyboard user
// inside the grid.
void TestPageWorkflow::tabLeavesTheReportGrid()
{
    pages()->setCurrentIndex(2);
    m_app->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->window()));
    auto *grid = controlOf<QWidget>(m_app->window(), "StringGridReport");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Tab);
    // ListBoxLeftOut comes between the two in the tab order, but Qt passes over a control that is
    // hidden or disabled, as this one must be before a submission.
    QCOMPARE(QApplication::focusWidget(), controlOf<QWidget>(m_app->window(), "BitBtnSubmit2"));
}

void TestPageWorkflow::keysActAsTheirButtons()
{
    m_app->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->window()));
    auto *url = controlOf<QLineEdit>(m_app->window(), "EditURL");
    // The address field has the focus from the start, with no click.
    QCOMPARE(QApplication::focusWidget(), url);
    QTest::keyClicks(url, QStringLiteral("pizza.example"));

    // The typed address is an unsaved change, so Ctrl+N asks about saving it; the answer has to be
    // queued before the key.
    m_app->services().saveAnswers = {DesktopServices::SaveAnswer::Discard};
    QTest::keyClick(m_app->window(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(url->text(), QStringLiteral("http://"));
    QTest::keyClick(m_app->window(), Qt::Key_O, Qt::ControlModifier);
    // A site not yet named asks for a name.
    QTest::keyClick(m_app->window(), Qt::Key_S, Qt::ControlModifier);
    // Two titles from three shortcuts: Ctrl+N opens no file dialog.
    QCOMPARE(m_app->services().fileDialogTitles,
             (QStringList{QStringLiteral("Load Site Info"), QStringLiteral("Save Site Info")}));

    // A named site is saved to its file at once, as the page's Save button asks where.
    m_app->dir().write(QStringLiteral("pizza.zpx"), "[Site]\r\nURL=http://pizza.example/\r\n");
    // Queued for the next Ctrl+O, which this time loads a file and so gives the site a name.
    m_app->services().fileNameAnswers = {m_app->dir().filePath(QStringLiteral("pizza.zpx"))};
    QTest::keyClick(m_app->window(), Qt::Key_O, Qt::ControlModifier);
    controlOf<QLineEdit>(m_app->window(), "EditTitle")->setText(QStringLiteral("Pizza"));
    QTest::keyClick(m_app->window(), Qt::Key_S, Qt::ControlModifier);
    // Only Ctrl+O added a title to the earlier two; Ctrl+S wrote to the known file without asking.
    QCOMPARE(m_app->services().fileDialogTitles.size(), 3);
    QVERIFY(m_app->dir().read(QStringLiteral("pizza.zpx")).contains("Title=Pizza\r\n"));
    QVERIFY(!m_app->window()->isWindowModified());

    // Ctrl+Return submits on the Report page only.
    auto *status = controlOf<QLabel>(m_app->window(), "LabelStatus");
    // Still on Site Info here, so the key must leave the status as it was.
    QTest::keyClick(m_app->window(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(status->text(), QStringLiteral("Not submitted yet."));
    pages()->setCurrentIndex(2);
    QTest::keyClick(m_app->window(), Qt::Key_Return, Qt::ControlModifier);
    // The run has nothing to send, so it is over when the key click returns and the test need not
    // wait.
    QCOMPARE(status->text(), QStringLiteral("Completed: 0 OK, 0 failed"));

    QTest::keyClick(m_app->window(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!m_app->window()->isVisible());
}

void TestPageWorkflow::bannerOpensWhatItsTipSays()
{
    QWidget *banner = controlOf<QWidget>(m_app->window(), "AdImage1");
    QCOMPARE(banner->toolTip(), QStringLiteral("Open the Zentaporix Web site"));
    controlOf<QAction>(m_app->window(), "Zentaporixhomepage1")->trigger();
    QTest::mouseClick(banner, Qt::LeftButton);
    QCOMPARE(m_app->services().openedInShell.size(), 2);
    // The menu item and the banner must open the same address; which one it is does not matter to
    // this test.
    QCOMPARE(m_app->services().openedInShell[1], m_app->services().openedInShell[0]);
}

// The class has Q_OBJECT in a .cpp file, so the moc output must be included at the end, after the
// class is defined.
ZENTAPORIX_GUI_TEST_MAIN(TestPageWorkflow)
#include "tst_pageworkflow.moc"
