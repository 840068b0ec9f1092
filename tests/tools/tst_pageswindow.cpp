/*
 * Checks the Pages window against a small ledger that sampleSite() writes into the fixture's
 * program directory: three pages, two engines, two index readings, one waiting page and two days
 * of coverage. Several cases build PagesWindow straight from the place it returns, work the
 * controls by object name and compare rows, labels, files and chart points with numbers that
 * follow from that ledger. The history case builds its dialog directly, and the last case goes
 * through the main window. A change to sampleSite() therefore shifts the expected values
 * throughout.
 */
#include "guitestmain.h"
#include "pages/coveragehistory.h"
#include "pages/indexreadings.h"
#include "pages/waitingpages.h"
#include "tools/pagehistorydialog.h"
#include "tools/pageswindow.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

constexpr std::int64_t kDay = 1'798'934'400'000; // 2027-01-02T00:00:00Z

// Bing took three pages of pekarna.example and read back two of them; the third waits for Yandex.
RecordPlace sampleSite(const ProgramDir &dir)
{
    // The ledger is kept under the host that Default.zpx names in theReportPageOpensIt(), so that
    // the main window comes to the same one.
    const RecordPlace place = recordPlace(ProgramFiles(dir.path()), "pekarna.example");
    SubmissionRecord record = SubmissionRecord::read(place);
    for (const char *page :
         {"https://pekarna.example/chleb", "https://pekarna.example/rohlik", "https://pekarna.example/kolac"})
        record.take("Bing", page, {kDay, std::nullopt});
    record.save(place);
    indexreadings::add(
        place, "Bing",
        {{"https://pekarna.example/chleb", {kDay + 3'600'000, true, "Crawled", "{}"}},
         {"https://pekarna.example/rohlik", {kDay + 3'600'000, false, "Discovered, not crawled", "{}"}}});
    waitingpages::replace(place, "Yandex", {"https://pekarna.example/kolac"}, kDay);
    // Coverage is recorded last, as its counts cover the submissions, readings and waiting pages
    // above. 86'400'000 ms is a day, so the chart gets two points a day apart.
    coveragehistory::record(place, {"Bing", "Yandex"}, kDay - 86'400'000);
    coveragehistory::record(place, {"Bing", "Yandex"}, kDay);
    return place;
}

QString cell(const QTableView *view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}

} // namespace

// The Pages window over a ledger on disk: its rows and columns, the choice of pages, the
// export, one page's history and the coverage chart; and the Report page's button that opens it.
class TestPagesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPageWithAColumnPerEngine();
    void theChoiceNarrowsThePages();
    void theExportIsWrittenWhole();
    void theHistoryHoldsEveryReading();
    void theChartHasADayPerRun();
    void theReportPageOpensIt();
};

void TestPagesWindow::everyPageWithAColumnPerEngine()
{
    // The fixture is declared before the window, so the window is destroyed first, while its
    // program directory still exists.
    WindowFixture fixture;
    PagesWindow window(sampleSite(fixture.dir()));
    const auto *grid = controlOf<QTableView>(&window, "GridPages");
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(grid->model()->columnCount(), 3);
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bing"));
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Yandex"));
    // Rows are sorted by address, not in the order sampleSite() took the pages: chleb is row 0,
    // kolac row 1 and rohlik row 2. Kolac has no reading, so Bing shows it as taken.
    QCOMPARE(cell(grid, 0, 0), QStringLiteral("https://pekarna.example/chleb"));
    QVERIFY(cell(grid, 0, 1).startsWith(QStringLiteral("in the index (")));
    QVERIFY(cell(grid, 2, 1).startsWith(QStringLiteral("not in the index: Discovered, not crawled (")));
    QVERIFY(cell(grid, 1, 2).startsWith(QStringLiteral("waiting since ")));
    QVERIFY(cell(grid, 1, 1).startsWith(QStringLiteral("taken ")));
    QCOMPARE(controlOf<QLabel>(&window, "LabelCount")->text(), QStringLiteral("3 pages"));
}

void TestPagesWindow::theChoiceNarrowsThePages()
{
    WindowFixture fixture;
    PagesWindow window(sampleSite(fixture.dir()));
    const auto *grid = controlOf<QTableView>(&window, "GridPages");
    // Index 1 is Bing. Kolac has no reading there, which is not the same as being read as absent,
    // so rohlik alone remains.
    controlOf<QComboBox>(&window, "ComboEngine")->setCurrentIndex(1);
    controlOf<QComboBox>(&window, "ComboState")->setCurrentIndex(2); // not in the index
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(cell(grid, 0, 0), QStringLiteral("https://pekarna.example/rohlik"));
    controlOf<QComboBox>(&window, "ComboState")->setCurrentIndex(0);
    // Capitals find kolac, so the search ignores case. The x typed later is added to this text,
    // and KOLx fits no page.
    QTest::keyClicks(controlOf<QLineEdit>(&window, "EditSearch"), QStringLiteral("KOL"));
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(cell(grid, 0, 0), QStringLiteral("https://pekarna.example/kolac"));
    QTest::keyClicks(controlOf<QLineEdit>(&window, "EditSearch"), QStringLiteral("x"));
    QCOMPARE(grid->model()->rowCount(), 0);
    QCOMPARE(controlOf<QLabel>(&window, "LabelCount")->text(), QStringLiteral("0 pages"));
    QVERIFY(!controlOf<QPushButton>(&window, "BitBtnExport")->isEnabled());
}

// The file is written whole in the place the user chose; one that cannot be written is said so
// and leaves nothing behind.
void TestPagesWindow::theExportIsWrittenWhole()
{
    WindowFixture fixture;
    PagesWindow window(sampleSite(fixture.dir()));
    const QString file = fixture.dir().filePath(QStringLiteral("pages.csv"));
    fixture.services().fileNameAnswers = {file};
    QTest::mouseClick(controlOf<QPushButton>(&window, "BitBtnExport"), Qt::LeftButton);
    const QByteArray csv = fixture.dir().read(QStringLiteral("pages.csv"));
    // A heading line and three pages make four line ends.
    QCOMPARE(csv.count('\n'), 4);
    QVERIFY(csv.contains("https://pekarna.example/rohlik,not in index,"));

    // The parent folders do not exist, so the file cannot be created. The single message counted
    // below also shows that the first export raised none.
    const QString unwritable = fixture.dir().filePath(QStringLiteral("no/such/folder/pages.csv"));
    fixture.services().fileNameAnswers = {unwritable};
    QTest::mouseClick(controlOf<QPushButton>(&window, "BitBtnExport"), Qt::LeftButton);
    QCOMPARE(fixture.services().messages.size(), 1);
    QVERIFY(fixture.services().messages.constFirst().text.contains(unwritable));
    QVERIFY(!QFileInfo::exists(unwritable));
}

void TestPagesWindow::theHistoryHoldsEveryReading()
{
    WindowFixture fixture;
    const RecordPlace place = sampleSite(fixture.dir());
    // Two hours after the submission the page is read again with another result. The history must
    // list both readings after the submission, oldest first, not just the latest.
    indexreadings::add(place, "Bing",
                       {{"https://pekarna.example/chleb", {kDay + 7'200'000, false, "Crawled, HTTP 404", "{}"}}});
    LedgerPages pages(place);
    const PageHistoryDialog dialog(QStringLiteral("https://pekarna.example/chleb"),
                                   pages.history("https://pekarna.example/chleb"));
    const auto *tree = controlOf<QTreeWidget>(&dialog, "TreeHistory");
    // Yandex gets no branch, as the ledger ties it to kolac and not to chleb.
    QCOMPARE(tree->topLevelItemCount(), 1);
    const QTreeWidgetItem *bing = tree->topLevelItem(0);
    QCOMPARE(bing->text(0), QStringLiteral("Bing"));
    QCOMPARE(bing->childCount(), 3);
    QCOMPARE(bing->child(0)->text(1), QStringLiteral("taken (its last submission)"));
    QCOMPARE(bing->child(1)->text(1), QStringLiteral("in the index: Crawled"));
    QCOMPARE(bing->child(2)->text(1), QStringLiteral("not in the index: Crawled, HTTP 404"));
}

void TestPagesWindow::theChartHasADayPerRun()
{
    WindowFixture fixture;
    PagesWindow window(sampleSite(fixture.dir()));
    const QChart *chart = controlOf<QChartView>(&window, "ChartCoverage")->chart();
    const QList<QAbstractSeries *> series = chart->series();
    QCOMPARE(series.size(), 4);
    const auto *indexed = qobject_cast<QLineSeries *>(series[0]);
    QCOMPARE(indexed->name(), QStringLiteral("In the index"));
    QCOMPARE(indexed->count(), 2);
    // A point has the time of a run in milliseconds as x and a number of pages as y. at(1) is the
    // run at kDay, when chleb alone was in the index.
    QCOMPARE(indexed->at(1), QPointF(static_cast<qreal>(kDay), 1));
    QCOMPARE(qobject_cast<QLineSeries *>(series[3])->at(1).y(), 1.0); // kolac: taken, never read
    controlOf<QComboBox>(&window, "ComboCoverageEngine")->setCurrentIndex(1);
    // The chart is fetched from the view again, so the check holds whether the choice refills the
    // chart or replaces it. The page counted is kolac, which waits for Yandex.
    const auto *waiting =
        qobject_cast<QLineSeries *>(controlOf<QChartView>(&window, "ChartCoverage")->chart()->series()[2]);
    QCOMPARE(waiting->at(1).y(), 1.0);
}

void TestPagesWindow::theReportPageOpensIt()
{
    WindowFixture fixture;
    sampleSite(fixture.dir());
    fixture.dir().write(QStringLiteral("Default.zpx"), "[Site]\r\nURL=https://pekarna.example/\r\n");
    fixture.open();
    QTest::mouseClick(fixture.control<QPushButton>("BitBtnPagesView"), Qt::LeftButton);
    auto *window = fixture.window()->findChild<PagesWindow *>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(controlOf<QTableView>(window, "GridPages")->model()->rowCount(), 3);
    window->close();
}

// The class with Q_OBJECT is defined in a .cpp file, so the output of moc has to be included after
// it.
ZENTAPORIX_GUI_TEST_MAIN(TestPagesWindow)
#include "tst_pageswindow.moc"
