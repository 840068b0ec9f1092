#include "guitestmain.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAction>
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
            const int at = QStringLiteral("aeiouAEIOU").indexOf(c);
            longer += at < 0 ? c : QStringLiteral("áéíóúÁÉÍÓÚ").at(at);
        }
        const qsizetype extra = (source.size() * 2 + 4) / 5;
        return longer + QString(u' ') + QString(extra > 1 ? extra - 1 : 0, u'ŵ');
    }
    bool isEmpty() const override { return false; }
};

// The texts of a window that its widgets cut: each as "name: text".
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        int room = widget->width();
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap() && label->pixmap().isNull())
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A button's room for its text: its width less what its frame and icon take.
            text = button->text();
            const int frame = widget->sizeHint().width() - widget->fontMetrics().horizontalAdvance(text.remove(u'&'));
            room = widget->width() - frame;
        }
        if (text.isEmpty() || text.contains(u'<'))
            continue;
        text.remove(u'&');
        if (widget->fontMetrics().horizontalAdvance(text) > room + 1)
            cut << widget->objectName() + QStringLiteral(": ") + text;
    }
    return cut;
}

} // namespace

// The window and its dialogs in a language whose words are 40 % longer: no text is cut.
class TestLongerWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pagesHoldLongerWords();
    void dialogsHoldLongerWords_data();
    void dialogsHoldLongerWords();

private:
    PseudoTranslator m_translator;
    QTemporaryDir m_secrets;
    std::optional<WindowFixture> m_app;
};

void TestLongerWords::initTestCase()
{
    QCoreApplication::installTranslator(&m_translator);
}

void TestLongerWords::init()
{
    qputenv("ZENTAPORIX_SECRETS_FILE", m_secrets.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
    m_app.emplace();
    m_app->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
}

void TestLongerWords::cleanup()
{
    m_app.reset();
}

void TestLongerWords::pagesHoldLongerWords()
{
    auto *pages = controlOf<QTabWidget>(m_app->window(), "PageControl");
    QVERIFY(pages->tabText(0).contains(u'ŵ'));
    QStringList cut;
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        QCoreApplication::processEvents();
        cut << cutTexts(m_app->window());
    }
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

void TestLongerWords::dialogsHoldLongerWords_data()
{
    QTest::addColumn<QByteArray>("action");
    for (const char *action : {"METAtaggenerator1", "IndexNowKey1", "Accounts1", "Preferences1", "About1"})
        QTest::newRow(action) << QByteArray(action);
}

void TestLongerWords::dialogsHoldLongerWords()
{
    QFETCH(QByteArray, action);
    withModal<QDialog>([&] { controlOf<QAction>(m_app->window(), action.constData())->trigger(); },
                       [](QDialog &dialog) {
        const QStringList cut = cutTexts(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    });
}

ZENTAPORIX_GUI_TEST_MAIN(TestLongerWords)
#include "tst_longerwords.moc"
