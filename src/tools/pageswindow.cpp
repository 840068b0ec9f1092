/*
 * Shows a site's pages in a table filtered by text, engine and state, and draws one engine's
 * coverage by day as a chart. A change in a filter widget runs choosePages, which passes the
 * filters to the model and then takes the row count from it for the label and the buttons. History
 * and export read the same model, so they follow the filter in force. The constructor fills the
 * boxes, then connects their signals, then runs both refreshes once itself.
 */
#include "tools/pageswindow.h"

#include "ui_pageswindow.h"

#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "pages/coveragehistory.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "tools/pagehistorydialog.h"
#include "tools/pagesmodel.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QHeaderView>
#include <QLineSeries>
#include <QSaveFile>
#include <QValueAxis>

PagesWindow::PagesWindow(const RecordPlace &place, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::PagesWindow>())
    , m_place(place)
    , m_model(new PagesModel(place, this))
{
    ui->setupUi(this);
    setWindowTitle(tr("Pages and index of %1").arg(text::toQString(place.host)));
    ui->GridPages->setModel(m_model);
    // Rows of one height and columns of a set width: the view asks only for the rows it shows.
    ui->GridPages->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->GridPages->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    ui->GridPages->verticalHeader()->hide();
    ui->GridPages->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ui->GridPages->horizontalHeader()->setDefaultSectionSize(220);
    ui->GridPages->setColumnWidth(0, 320);

    // Index 0 stands for no engine filter, so the model's engine n sits at index n + 1 and
    // choosePages takes the one off again. The coverage box has no such entry: its index 0 is the
    // first engine.
    ui->ComboEngine->addItem(tr("Any engine"));
    for (const std::string &engine : m_model->pages().engines()) {
        ui->ComboEngine->addItem(text::toQString(engine));
        ui->ComboCoverageEngine->addItem(text::toQString(engine));
    }
    const std::pair<QString, PageFilter> states[] = {
        {tr("Any state"), PageFilter::Any},
        {tr("In the index"), PageFilter::InIndex},
        {tr("Not in the index"), PageFilter::NotInIndex},
        {tr("Waiting for the quota"), PageFilter::Waiting},
        {tr("Taken, not checked"), PageFilter::Unchecked},
        {tr("Not taken"), PageFilter::NotTaken},
    };
    // The filter travels as the item's data, so the order and the translation of the words can
    // change without touching choosePages.
    for (const auto &[words, filter] : states)
        ui->ComboState->addItem(words, static_cast<int>(filter));

    // Connected only now, because the first item added to an empty combo box moves its index from
    // -1 to 0 and would run these slots on a half-filled window.
    connect(ui->EditSearch, &QLineEdit::textChanged, this, guarded(this, &PagesWindow::choosePages));
    connect(ui->ComboEngine, &QComboBox::currentIndexChanged, this, guarded(this, &PagesWindow::choosePages));
    connect(ui->ComboState, &QComboBox::currentIndexChanged, this, guarded(this, &PagesWindow::choosePages));
    connect(ui->GridPages, &QTableView::doubleClicked, this, guarded(this, &PagesWindow::showHistory));
    connect(ui->BitBtnHistory, &QPushButton::clicked, this, guarded(this, &PagesWindow::showHistory));
    connect(ui->BitBtnExport, &QPushButton::clicked, this, guarded(this, &PagesWindow::exportPages));
    connect(ui->ComboCoverageEngine, &QComboBox::currentIndexChanged, this, guarded(this, &PagesWindow::showCoverage));
    connect(ui->BitBtnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_model, &PagesModel::readFailed, this, [this](const QString &problem) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(), problem);
    });
    choosePages();
    showCoverage();
}

PagesWindow::~PagesWindow() = default;

void PagesWindow::choosePages()
{
    // Index 3 means engine 2 of the model; index 0, or -1 for no selection, means no engine
    // filter.
    const int engine = ui->ComboEngine->currentIndex();
    m_model->choose(ui->EditSearch->text(),
                    engine > 0 ? std::optional<std::size_t>(static_cast<std::size_t>(engine - 1)) : std::nullopt,
                    static_cast<PageFilter>(ui->ComboState->currentData().toInt()));
    // The row count is that of the new choice only because choose() has already run.
    ui->LabelCount->setText(tr("%Ln page(s)", nullptr, m_model->rowCount()));
    ui->BitBtnHistory->setEnabled(m_model->rowCount() > 0);
    ui->BitBtnExport->setEnabled(m_model->rowCount() > 0);
}

void PagesWindow::showHistory()
{
    const QModelIndex current = ui->GridPages->currentIndex();
    // With no current cell the first row is taken, so the history button works before the user has
    // clicked in the table.
    const int row = current.isValid() ? current.row() : 0;
    // Covers the empty table, where the fallback row 0 does not exist either.
    if (row >= m_model->rowCount())
        return;
    // The view's row serves directly as the index into the model's pages. A sorting proxy set
    // between view and model would need the row mapped back first.
    const std::string address = m_model->pages().address(static_cast<std::size_t>(row));
    PageHistoryDialog history(text::toQString(address), m_model->pages().history(address), this);
    history.exec();
}

// Written whole or not at all: a failed export leaves no half-written file.
void PagesWindow::exportPages()
{
    const QString fileName = DesktopServices::instance().saveFileName(
        this, tr("Export the pages"), text::toQString(m_place.host) + QStringLiteral("-pages.csv"),
        tr("CSV files (*.csv)"));
    if (fileName.isEmpty())
        return;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw RecordError(tr("%1 cannot be written: %2").arg(fileName, file.errorString()).toStdString());
    m_model->pages().writeCsv(file);
    // QSaveFile puts the data under the chosen name only here. commit() also fails when an earlier
    // write did, so this one check covers what writeCsv wrote.
    if (!file.commit())
        throw RecordError(tr("%1 cannot be written: %2").arg(fileName, file.errorString()).toStdString());
}

void PagesWindow::showCoverage()
{
    auto *chart = new QChart;
    // Set before it is filled, so that the early returns below still show the chart with its
    // title.
    ui->ChartCoverage->setChart(chart);
    ui->ChartCoverage->setRenderHint(QPainter::Antialiasing);
    if (ui->ComboCoverageEngine->count() == 0) {
        chart->setTitle(tr("No engine covers the site yet"));
        return;
    }
    const std::vector<Coverage> days =
        coveragehistory::of(m_place, text::fromQString(ui->ComboCoverageEngine->currentText()));
    const std::pair<QString, std::int64_t (*)(const Coverage &)> lines[] = {
        {tr("In the index"), [](const Coverage &day) { return day.indexed; }},
        {tr("Not in the index"), [](const Coverage &day) { return day.notIndexed; }},
        {tr("Waiting for the quota"), [](const Coverage &day) { return day.waiting; }},
        {tr("Taken, not checked"), [](const Coverage &day) { return day.unchecked(); }},
    };
    auto *time = new QDateTimeAxis;
    time->setFormat(QLocale().dateFormat(QLocale::ShortFormat));
    auto *count = new QValueAxis;
    count->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(count, Qt::AlignLeft);
    // Starts at 1, not 0, so that the count axis keeps some height when every value is zero.
    std::int64_t most = 1;
    for (const auto &[name, value] : lines) {
        auto *series = new QLineSeries;
        series->setName(name);
        // A single day is a point, not a line.
        series->setPointsVisible(true);
        for (const Coverage &day : days) {
            // The day is in milliseconds since the epoch, the unit a QDateTimeAxis plots.
            series->append(static_cast<qreal>(day.day), static_cast<qreal>(value(day)));
            most = std::max(most, value(day));
        }
        // The series has to be in the chart before an axis can be attached to it.
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(count);
    }
    count->setRange(0, static_cast<qreal>(most));
    count->applyNiceNumbers();
    // Must return before the range below, since front() and back() need at least one day.
    if (days.empty()) {
        chart->setTitle(tr("No run has counted this engine's coverage yet"));
        return;
    }
    const std::int64_t dayMs = 86'400'000;
    // One day of margin on each side: a single day gets a range two days wide instead of one of no
    // width. The days must come oldest first, as the ends of the list are taken as the ends of the
    // range.
    time->setRange(QDateTime::fromMSecsSinceEpoch(days.front().day - dayMs),
                   QDateTime::fromMSecsSinceEpoch(days.back().day + dayMs));
}
