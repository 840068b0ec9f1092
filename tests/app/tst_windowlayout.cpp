/*
 * Drives the main window through a WindowFixture and measures the geometry its layouts produce, at
 * the first size and after resizing. Before each test function or data row init() empties the
 * stored settings and builds a fresh fixture; the test then calls open(), and cleanup() destroys
 * the fixture. placesOn() turns the shown page into named rectangles that the fit test compares in
 * pairs. The last test closes and reopens the window within one fixture, so what was stored at
 * closing can act on the second opening.
 */
#include "guitestmain.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The controls a user sees on a page, where they are on it.
QList<QPair<QString, QRect>> placesOn(QWidget *page)
{
    QList<QPair<QString, QRect>> places;
    // findChildren() searches all depths, so controls inside group boxes count too; mapTo() below
    // brings them into the page's own coordinates.
    for (QWidget *control : page->findChildren<QWidget *>()) {
        const bool isControl = qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control)
            || qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control)
            || qobject_cast<QAbstractItemView *>(control) || qobject_cast<QPlainTextEdit *>(control);
        // A page that is not the current tab has no visible children, so the caller must select it
        // first. Names beginning with qt_ belong to Qt's own inner widgets, such as the line edit
        // of a spin box.
        if (isControl && control->isVisible() && !control->objectName().isEmpty()
            && !control->objectName().startsWith(QLatin1String("qt_")))
            places.append({control->objectName(), QRect(control->mapTo(page, QPoint(0, 0)), control->size())});
    }
    return places;
}

} // namespace

// The window at its first size and larger: every control inside its page, none over another.
class TestWindowLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsFitAtEverySize_data();
    void controlsFitAtEverySize();
    void listsAndGridGrowWithTheWindow();
    void sizeAndPlaceAreRemembered();

private:
    std::optional<WindowFixture> m_app;

    void open()
    {
        m_app->open();
        QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
    }
};

void TestWindowLayout::init()
{
    // These settings outlive a test. Emptying them before the window opens keeps a size stored by
    // one test from becoming the first size of the next.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ovrand"), QStringLiteral("Zentaporix"))
        .clear();
    m_app.emplace();
    m_app->dir().write(QStringLiteral("Zentaporix.ini"), "[ListOfSites]\r\nNumberOfSites=1\r\n1=Pizza (Category)\r\n");
}

void TestWindowLayout::cleanup()
{
    m_app.reset();
}

void TestWindowLayout::controlsFitAtEverySize_data()
{
    QTest::addColumn<double>("scale");

    QTest::newRow("first size") << 1.0;
    QTest::newRow("twice as large") << 2.0;
}

void TestWindowLayout::controlsFitAtEverySize()
{
    QFETCH(double, scale);

    open();
    // The size the pages were drawn for, or more where the font needs it.
    QCOMPARE(m_app->window()->centralWidget()->size(), m_app->window()->centralWidget()->minimumSize());
    QVERIFY(m_app->window()->centralWidget()->width() >= 616 && m_app->window()->centralWidget()->height() >= 414);
    m_app->window()->resize(m_app->window()->size() * scale);
    auto *pages = controlOf<QTabWidget>(m_app->window(), "PageControl");
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        QWidget *page = pages->currentWidget();
        QTRY_VERIFY(page->isVisible());
        // Lets pending layout requests run, so the rectangles read next belong to the new size.
        QCoreApplication::processEvents();
        const auto places = placesOn(page);
        // The loops below would pass on an empty list; this makes sure there is something to
        // compare.
        QVERIFY(places.size() > 3);
        for (qsizetype i = 0; i < places.size(); ++i) {
            QVERIFY2(page->rect().contains(places[i].second), qPrintable(places[i].first));
            for (qsizetype j = i + 1; j < places.size(); ++j) {
                // A control lying wholly within another is accepted, a partial overlap is not: 100
                // by 100 at (0, 0) may hold 20 by 20 at (10, 10), but not meet 100 by 100 at (50,
                // 50).
                const bool nested =
                    places[i].second.contains(places[j].second) || places[j].second.contains(places[i].second);
                QVERIFY2(nested || !places[i].second.intersects(places[j].second),
                         qPrintable(places[i].first + QStringLiteral(" over ") + places[j].first));
            }
        }
    }
}

void TestWindowLayout::listsAndGridGrowWithTheWindow()
{
    open();
    const QStringList growing{QStringLiteral("StringGridReport"), QStringLiteral("ListBoxEngine"),
                              QStringLiteral("ListBoxManual"), QStringLiteral("MemoDescription"),
                              QStringLiteral("AdImage1")};
    auto *pages = controlOf<QTabWidget>(m_app->window(), "PageControl");
    QList<QSize> before;
    for (const QString &name : growing)
        before.append(controlOf<QWidget>(m_app->window(), name.toLatin1().constData())->size());
    m_app->window()->resize(m_app->window()->size() * 2);
    // A tab widget gives the new geometry to its current page, so each page is shown once before
    // its controls are measured.
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    for (qsizetype i = 0; i < growing.size(); ++i) {
        const QSize after = controlOf<QWidget>(m_app->window(), growing[i].toLatin1().constData())->size();
        if (growing[i] == QStringLiteral("AdImage1"))
            QCOMPARE(after, before[i]); // the banner stays as drawn, in the middle of a wider strip
        else
            QVERIFY2(after.width() > before[i].width() && after.height() > before[i].height(), qPrintable(growing[i]));
    }
    // The last column of the grid takes the room.
    auto *grid = controlOf<QTableWidget>(m_app->window(), "StringGridReport");
    QVERIFY(grid->columnWidth(2) > 270);
}

void TestWindowLayout::sizeAndPlaceAreRemembered()
{
    open();
    m_app->window()->resize(900, 700);
    // Read back instead of assuming 900 by 700, since minimum sizes or the window system may alter
    // the request.
    const QSize chosen = m_app->window()->size();
    m_app->close();
    open();
    QCOMPARE(m_app->window()->size(), chosen);
}

ZENTAPORIX_GUI_TEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
