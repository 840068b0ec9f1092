/*
 * Measures whether labels and buttons have room for their texts in other languages and at a larger
 * text size. The data tag of each row starts with a language; init() reads it from there, sets
 * font and translator, and only then builds the window, so the window is made with both in effect.
 * The tests go through the tab pages and the dialogs and collect with cutTexts() every text wider
 * than its widget. cleanup() puts the application's font and translators back for the next row.
 */
#include "guitestmain.h"
#include "platform/uilanguage.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Every text 40 % longer, its letters accented: what a longer language does to the layout.
class PseudoTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        if (source.isEmpty())
            return {};
        QString longer;
        for (const QChar c : source) {
            // Both strings list the vowels in the same order, so the position in one is the
            // position in the other: 'e' is at 1 and becomes 'é'. Other characters, such as the
            // '&' of a shortcut, pass unchanged.
            const int at = QStringLiteral("aeiouAEIOU").indexOf(c);
            longer += at < 0 ? c : QStringLiteral("áéíóúÁÉÍÓÚ").at(at);
        }
        // Two fifths of the length, rounded up: 4 characters give (8 + 4) / 5 = 2. One of these is
        // the blank below and the rest are 'ŵ', so "Open" becomes "Ópén ŵ".
        const qsizetype extra = (source.size() * 2 + 4) / 5;
        return longer + QString(u' ') + QString(extra > 1 ? extra - 1 : 0, u'ŵ');
    }
    // A translator that has loaded no file counts as empty by default, and installTranslator()
    // would then return false and send no language change.
    bool isEmpty() const override { return false; }
};

// The texts of a window that its widgets cut: each as "name: text".
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Widgets on tab pages that are not in front count as hidden, so a caller has to bring up
        // each page in turn. Names that start with "qt_" belong to Qt's own inner widgets.
        if (!widget->isVisibleTo(window) || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        int room = widget->width();
        // A label that wraps can use more lines, and one with a picture has no text to measure;
        // both leave the text empty and are skipped below.
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap() && label->pixmap().isNull())
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A button's room for its text: its width less what its frame and icon take.
            text = button->text();
            // remove() also changes text itself, as the '&' of a shortcut takes no width. If the
            // size hint is 100 and the text 70, the frame takes 30; a button 90 wide then has room
            // for 60, and its text is cut.
            const int frame = widget->sizeHint().width() - widget->fontMetrics().horizontalAdvance(text.remove(u'&'));
            room = widget->width() - frame;
        }
        // A '<' is taken as a sign of markup, whose source would measure wider than what is shown.
        if (text.isEmpty() || text.contains(u'<'))
            continue;
        text.remove(u'&');
        // One pixel of tolerance, so that rounding of font widths is not reported as a cut.
        if (widget->fontMetrics().horizontalAdvance(text) > room + 1)
            cut << widget->objectName() + QStringLiteral(": ") + text;
    }
    return cut;
}

// The pseudo-translation, at the usual text size and at 200 %, and each shipped language but
// English, the one the texts are in.
QList<QByteArray> testedLanguages()
{
    QList<QByteArray> languages{"pseudo", "pseudo-200%"};
    for (const QString &language : shippedLanguages()) {
        if (language != QLatin1String("en"))
            languages << language.toLatin1();
    }
    return languages;
}

} // namespace

// The window and its dialogs in each shipped language, and in one whose words are 40 % longer:
// no text is cut.
class TestLongerWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pagesHoldTheirWords_data();
    void pagesHoldTheirWords();
    void dialogsHoldTheirWords_data();
    void dialogsHoldTheirWords();

private:
    // Read when the test object is made, before init() enlarges the application's font, and so the
    // value that cleanup() can go back to.
    const QFont m_font = QApplication::font();
    PseudoTranslator m_pseudo;
    QTranslator m_shipped;
    QTemporaryDir m_secrets;
    // Declared last and therefore destroyed first, while the translators and the directory above
    // still exist.
    std::optional<WindowFixture> m_app;
};

void TestLongerWords::initTestCase()
{
    // With English alone, testedLanguages() would yield just the two pseudo rows and the shipped
    // translations would go untested without notice.
    QVERIFY(shippedLanguages().size() > 1);
}

// The language of the row: the pseudo-translation, or a shipped language.
void TestLongerWords::init()
{
    QCoreApplication::removeTranslator(&m_pseudo);
    QCoreApplication::removeTranslator(&m_shipped);
    // Rows for dialogs have tags such as "pseudo-200% About1", of which the part before the first
    // blank is the language. Rows for pages have no blank, so the whole tag is taken.
    const QString language = QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0);
    if (language.endsWith(QLatin1String("-200%"))) {
        QFont larger = m_font;
        larger.setPointSizeF(m_font.pointSizeF() * 2);
        QApplication::setFont(larger);
    }
    if (language.startsWith(QLatin1String("pseudo")))
        QCoreApplication::installTranslator(&m_pseudo);
    else if (m_shipped.load(QStringLiteral(":/i18n/zentaporix_") + language))
        QCoreApplication::installTranslator(&m_shipped);
    else
        QFAIL(qPrintable(QStringLiteral("no translation for ") + language));
    // Set before the window is built, so that the program uses a file in the temporary directory
    // for its secrets and not the user's own.
    qputenv("ZENTAPORIX_SECRETS_FILE", m_secrets.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
    m_app.emplace();
    m_app->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
}

void TestLongerWords::cleanup()
{
    // The window goes first, so it does not have to react to the changes of font and language that
    // follow.
    m_app.reset();
    QApplication::setFont(m_font);
    QCoreApplication::removeTranslator(&m_pseudo);
    QCoreApplication::removeTranslator(&m_shipped);
}

void TestLongerWords::pagesHoldTheirWords_data()
{
    // QTest refuses rows in a table without columns. The value is not read; the tag carries the
    // language.
    QTest::addColumn<int>("unused");
    for (const QByteArray &language : testedLanguages())
        QTest::newRow(language.constData()) << 0;
}

void TestLongerWords::pagesHoldTheirWords()
{
    auto *pages = controlOf<QTabWidget>(m_app->window(), "PageControl");
    // The first tab must not show its English text. Otherwise a translator that had no effect
    // would let the test pass on the original words.
    QVERIFY(pages->tabText(0) != QStringLiteral("Site Info"));
    if (QByteArray(QTest::currentDataTag()).endsWith("200%")) {
        const auto *url = controlOf<QWidget>(m_app->window(), "EditURL");
        // The factor is 1.9 and not 2 because the size the font system really delivers may be
        // rounded.
        QVERIFY(url->fontInfo().pointSizeF() >= m_font.pointSizeF() * 1.9);
    }
    QStringList cut;
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        // Lets the new page finish its layout, since the widths measured next would otherwise be
        // those from before.
        QCoreApplication::processEvents();
        cut << cutTexts(m_app->window());
    }
    // Widgets outside the pages are measured once for every page, so the same text can be listed
    // several times.
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

void TestLongerWords::dialogsHoldTheirWords_data()
{
    QTest::addColumn<QByteArray>("action");
    for (const char *action : {"METAtaggenerator1", "IndexNowKey1", "Accounts1", "Preferences1", "About1"}) {
        // Each dialog is paired with each language. The language comes first in the tag because
        // init() takes the part before the blank.
        for (const QByteArray &language : testedLanguages())
            QTest::newRow((language + ' ' + action).constData()) << QByteArray(action);
    }
}

void TestLongerWords::dialogsHoldTheirWords()
{
    QFETCH(QByteArray, action);
    // The first function opens the dialog through its menu action, and the second measures it
    // while it is open.
    withModal<QDialog>([&] { controlOf<QAction>(m_app->window(), action.constData())->trigger(); },
                       [](QDialog &dialog) {
        const QStringList cut = cutTexts(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    });
}

ZENTAPORIX_GUI_TEST_MAIN(TestLongerWords)
#include "tst_longerwords.moc"
