#include "guitestmain.h"
#include "platform/uilanguage.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

// The window's language: chosen in Preferences (or the desktop's), kept per user, in effect
// from the next start.
class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theChosenLanguageIsKeptAndShownAtTheNextStart();
};

void TestLanguage::theChosenLanguageIsKeptAndShownAtTheNextStart()
{
    std::optional<WindowFixture> app;
    app.emplace();
    app->open();
    withModal<QDialog>([&] { controlOf<QAction>(app->window(), "Preferences1")->trigger(); },
                       [](QDialog &dialog) {
        auto *languages = dialog.findChild<QComboBox *>(QStringLiteral("ComboLanguage"));
        QVERIFY(languages);
        // Each language by its own name.
        const QStringList names = entriesOf(languages);
        QCOMPARE(names.mid(0, 2), (QStringList{QStringLiteral("System"), QStringLiteral("English")}));
        QVERIFY(names.contains(QStringLiteral("Čeština")));
        languages->setCurrentIndex(static_cast<int>(names.indexOf(QStringLiteral("Deutsch"))));
        dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    });
    QCOMPARE(chosenLanguage(), QStringLiteral("de"));

    // As the program's next start does.
    installTranslations(*qApp, chosenLanguage());
    app.emplace();
    app->open();
    QCOMPARE(controlOf<QTabWidget>(app->window(), "PageControl")->tabText(0), QStringLiteral("Website"));
}

ZENTAPORIX_GUI_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
