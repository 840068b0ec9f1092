#include "desktop/qtdesktopservices.h"
#include "guitestmain.h"
#include "programdir.h"
#include "widgets.h"

#include <QFileDialog>
#include <QLineEdit>

// The real desktop services where they add to what the toolkit does.
class TestQtDesktopServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openDialogAddsTheExtension_data();
    void openDialogAddsTheExtension();
};

void TestQtDesktopServices::openDialogAddsTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");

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
    withModal<QFileDialog>(
        [&] {
        answer = services.openFileName(nullptr, QStringLiteral("Load Site Info"), dir.path(),
                                       QStringLiteral("Zentaporix files (*.ZPX *.zpx)"));
        },
        [&](QFileDialog &dialog) {
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(QFileInfo(answer).fileName(), chosen);
}

ZENTAPORIX_GUI_TEST_MAIN(TestQtDesktopServices)
#include "tst_qtdesktopservices.moc"
