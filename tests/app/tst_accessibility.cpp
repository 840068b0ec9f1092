#include "guitestmain.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Whether a screen reader has a name of the control's own to say: a button's caption, a name
// given to it, or a label it belongs to. Without one, Qt falls back on the title of the group
// around it, the same for every field of the group, or on a box's current value.
bool hasItsOwnName(QWidget *control, QAccessibleInterface *accessible)
{
    if (!control->accessibleName().trimmed().isEmpty())
        return true;
    // Qt names the group around a control among its labels too.
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label)) {
        if (qobject_cast<QLabel *>(label->object()))
            return true;
    }
    const auto *button = qobject_cast<QAbstractButton *>(control);
    return button && !accessible->text(QAccessible::Name).trimmed().isEmpty();
}

// The controls of a window that the keyboard reaches and a screen reader has no name of their
// own for: each by its object name.
QStringList namelessControls(QWidget *window)
{
    QStringList nameless;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // A box's own line edit is reached through the box.
        const bool part = control->focusProxy() || qobject_cast<QComboBox *>(control->parentWidget());
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(window) || part)
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible || !hasItsOwnName(control, accessible))
            nameless << control->objectName();
    }
    return nameless;
}

} // namespace

// What a screen reader finds in the window and its dialogs: a name for every control the
// keyboard reaches.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyPageNamesItsControls();
    void everyDialogNamesItsControls_data();
    void everyDialogNamesItsControls();
    void theAccountsTabInTheOrderTheyStand();
    void aBoxValueIsReadFromItsList();
    void theBannerIsALinkToTheProductPage();
    void reportCellsAreReadWithTheirColumnHeading();

private:
    QTemporaryDir m_secrets;
    std::optional<WindowFixture> m_app;
};

void TestAccessibility::init()
{
    qputenv("ZENTAPORIX_SECRETS_FILE", m_secrets.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ovrand"), QStringLiteral("Zentaporix"))
        .clear();
    m_app.emplace();
    m_app->dir().write(QStringLiteral("Zentaporix.ini"),
                       "[ListOfSites]\r\nNumberOfSites=1\r\n1=Pizza (Category)\r\n"
                       "[ManualSubmit]\r\nNumberOfSites=1\r\n1=Webmaster console\r\n");
    m_app->open();
}

void TestAccessibility::cleanup()
{
    m_app.reset();
}

void TestAccessibility::everyPageNamesItsControls()
{
    auto *pages = controlOf<QTabWidget>(m_app->window(), "PageControl");
    QStringList nameless;
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        QCoreApplication::processEvents();
        for (const QString &control : namelessControls(m_app->window()))
            nameless << pages->tabText(index) + u':' + control;
    }
    nameless.removeDuplicates();
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u' ')));
}

void TestAccessibility::everyDialogNamesItsControls_data()
{
    QTest::addColumn<QByteArray>("action");
    for (const char *action : {"METAtaggenerator1", "IndexNowKey1", "Accounts1", "Preferences1", "About1"})
        QTest::newRow(action) << QByteArray(action);
}

void TestAccessibility::everyDialogNamesItsControls()
{
    QFETCH(QByteArray, action);
    withModal<QDialog>([&] { controlOf<QAction>(m_app->window(), action.constData())->trigger(); },
                       [](QDialog &dialog) {
        const QStringList nameless = namelessControls(&dialog);
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u' ')));
    });
}

// The Accounts dialog is made of a page per engine: the keyboard goes through them from the top,
// then to what stands below them.
void TestAccessibility::theAccountsTabInTheOrderTheyStand()
{
    withModal<QDialog>([&] { controlOf<QAction>(m_app->window(), "Accounts1")->trigger(); },
                       [](QDialog &dialog) {
        QStringList order;
        QWidget *widget = &dialog;
        while ((widget = widget->nextInFocusChain()) != &dialog) {
            if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty()
                && !widget->objectName().startsWith(u"qt_"))
                order << widget->objectName();
        }
        const QStringList expected{QStringLiteral("EditClientId"),       QStringLiteral("EditClientSecret"),
                                   QStringLiteral("BitBtnGoogleSignIn"), QStringLiteral("BitBtnGoogleSignOut"),
                                   QStringLiteral("EditKeyFile"),        QStringLiteral("BitBtnKeyFile"),
                                   QStringLiteral("ComboProperty"),      QStringLiteral("BitBtnListProperties"),
                                   QStringLiteral("CheckEachSitemap"),   QStringLiteral("EditBingKey"),
                                   QStringLiteral("ComboBingSite"),      QStringLiteral("BitBtnBingSites"),
                                   QStringLiteral("EditYandexToken"),    QStringLiteral("ComboYandexHost"),
                                   QStringLiteral("BitBtnYandexHosts"),  QStringLiteral("EditBaiduToken"),
                                   QStringLiteral("EditBaiduSite"),      QStringLiteral("CheckKeepInFile")};
        QCOMPARE(order.mid(0, expected.size()), expected);
    });
}

// Orca reads a closed box's value from the entry its list has selected.
void TestAccessibility::aBoxValueIsReadFromItsList()
{
    auto *box = controlOf<QComboBox>(m_app->window(), "ComboCountry");
    box->clear();
    box->addItems({QStringLiteral("Czechia"), QStringLiteral("Japan"), QStringLiteral("Korea")});
    const auto selectedEntries = [box] {
        QStringList entries;
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(box)->child(0);
        for (QAccessibleInterface *cell : list->tableInterface()->selectedCells())
            entries << cell->text(QAccessible::Name);
        return entries;
    };
    QCOMPARE(selectedEntries(), QStringList{box->currentText()});
    box->setCurrentIndex(2);
    QCOMPARE(selectedEntries(), QStringList{box->itemText(2)});
}

void TestAccessibility::theBannerIsALinkToTheProductPage()
{
    QAccessibleInterface *banner =
        QAccessible::queryAccessibleInterface(controlOf<QWidget>(m_app->window(), "AdImage1"));
    QVERIFY(banner);
    QCOMPARE(banner->role(), QAccessible::Link);
    QCOMPARE(banner->text(QAccessible::Description), QStringLiteral("https://www.zentaporix.example/"));
    banner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_app->services().openedInShell, QStringList(QStringLiteral("https://www.zentaporix.example/")));
}

void TestAccessibility::reportCellsAreReadWithTheirColumnHeading()
{
    auto *grid = controlOf<QTableWidget>(m_app->window(), "StringGridReport");
    grid->setRowCount(1);
    grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("OK")));
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
    QVERIFY(table);
    QAccessibleInterface *cell = table->cellAt(0, 1);
    QVERIFY(cell && cell->tableCellInterface());
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("OK"));
    const QList<QAccessibleInterface *> headings = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headings.size(), 1);
    const QString heading = headings.constFirst()->text(QAccessible::Name);
    // Qt makes the heading's interface for the caller, outside its cache: it goes here.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(headings.constFirst()));
    QCOMPARE(heading, QStringLiteral("Status"));
}

ZENTAPORIX_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
