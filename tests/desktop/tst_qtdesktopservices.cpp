/*
 * Drives a real file dialog and a real help window and compares what they hand back. The dialog
 * test is data-driven: a typed name goes in and the file name in the returned path is checked. The
 * help test opens one window and follows its links from the contents to a topic and back. Both
 * work on files written to a ProgramDir created inside the test.
 */
#include "desktop/help.h"
#include "desktop/qtdesktopservices.h"
#include "guitestmain.h"
#include "programdir.h"
#include "widgets.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTextBrowser>

// The real desktop services where they add to what the toolkit does.
class TestQtDesktopServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openDialogAddsTheExtension_data();
    void openDialogAddsTheExtension();
    void helpContentsOpenTheirTopics();
};

void TestQtDesktopServices::openDialogAddsTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");

    // The file on disk is pizza.ZPX, so the typed "pizza" has to gain the extension in the
    // filter's upper-case spelling.
    QTest::newRow("name without extension") << QStringLiteral("pizza") << QStringLiteral("pizza.ZPX");
    QTest::newRow("name with extension") << QStringLiteral("pizza.ZPX") << QStringLiteral("pizza.ZPX");
}

void TestQtDesktopServices::openDialogAddsTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);

    ProgramDir dir;
    dir.write(QStringLiteral("pizza.ZPX"), "[Site]\r\n");
    QtDesktopServices services;
    QString answer;
    // The answer exists once the dialog has closed, so the typing has to come from the second
    // callable.
    withModal<QFileDialog>(
        [&] {
        answer = services.openFileName(nullptr, QStringLiteral("Load Site Info"), dir.path(),
                                       QStringLiteral("Zentaporix files (*.ZPX *.zpx)"));
        },
        [&](QFileDialog &dialog) {
        // Finds the name field by the object name Qt's own dialog gives it; a native platform
        // dialog has no such child.
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(QFileInfo(answer).fileName(), chosen);
}

void TestQtDesktopServices::helpContentsOpenTheirTopics()
{
    ProgramDir dir;
    // The text before the first bracketed number belongs to no topic and must not show up in the
    // contents checked below.
    dir.write(QStringLiteral("Help.hlp"),
              "A comment.\n[20] Site Info\nEnter the address.\n\n[21] Submit & Report\nTick the "
              "engines.\n");
    QtDesktopServices services;
    services.showHelpTopic(nullptr, dir.filePath(QStringLiteral("Help.hlp")), kHelpContents);
    // showHelpTopic() gives no handle to its window, so it is looked up among the visible
    // top-level widgets by its text browser.
    QWidget *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->findChild<QTextBrowser *>())
            window = widget;
    }
    QVERIFY(window);
    auto *browser = window->findChild<QTextBrowser *>();
    QCOMPARE(window->windowTitle(), QStringLiteral("Help Contents"));
    QCOMPARE(browser->toPlainText(), QStringLiteral("Site Info\nSubmit & Report"));

    // Emitting the signal stands in for a click on the link; the number after # is the topic's
    // number in the help file.
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("#21")));
    QCOMPARE(window->windowTitle(), QStringLiteral("Submit & Report"));
    QCOMPARE(browser->toPlainText(), QStringLiteral("Contents\nTick the engines."));
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("#0")));
    QCOMPARE(window->windowTitle(), QStringLiteral("Help Contents"));
    window->close();
}

ZENTAPORIX_GUI_TEST_MAIN(TestQtDesktopServices)
#include "tst_qtdesktopservices.moc"
