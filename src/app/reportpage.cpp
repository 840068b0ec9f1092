#include "app/mainwindow.h"

#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "indexnow/keyscope.h"
#include "pages/pagesource.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "submit/answerwords.h"
#include "submit/loghistory.h"
#include "submit/placeholders.h"
#include "submit/runprogress.h"
#include "tools/pageswindow.h"
#include "ui_mainwindow.h"

#include <QFileInfo>
#include <QMenu>
#include <QUrl>

#include <QStyle>
#include <algorithm>

void TFormMain::connectRun()
{
    connect(&m_run, &SubmissionRun::engineStarted, this, &TFormMain::reportEngineStarted);
    connect(&m_run, &SubmissionRun::engineDone, this, &TFormMain::reportEngineDone);
    // The status names the engine being contacted, how far it got and how long it took so far.
    connect(&m_run, &SubmissionRun::progressed, this,
            [this](const RunProgress &progress) { ui->LabelStatus->setText(progressText(progress)); });
    connect(&m_run, &SubmissionRun::addressLeftOut, this, [this](const QString &address, const Phrase &reason) {
        reportLeftOut(address, reason.text(Wording::Window));
    });
    connect(&m_run, &SubmissionRun::sitemapUnreadable, this, [this](const QString &sitemap, const Phrase &reason) {
        reportLeftOut(sitemap, tr("cannot be read: %1").arg(reason.text(Wording::Window)));
    });
}

namespace {

// A colour for failures that stands out on the palette's background, light or dark.
QColor failureColour(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(255, 128, 128) : QColor(176, 0, 32);
}

} // namespace

int TFormMain::engineCount() const
{
    return ui->ListBoxEngine->count();
}

std::string TFormMain::engineCaption(int position) const
{
    return text::fromQString(ui->ListBoxEngine->item(position)->text());
}

bool TFormMain::engineTicked(int position) const
{
    return ui->ListBoxEngine->item(position)->checkState() == Qt::Checked;
}

SiteValues TFormMain::siteValues() const
{
    SiteValues values{currentSiteInfo(), text::fromQString(ui->ComboLanguage->currentText()),
                      text::fromQString(ui->ComboCountry->currentText())};
    values.pagesSource = resolvePageSource(values.pagesSource, m_siteFileDirectory);
    return values;
}

std::string TFormMain::ExpandValue(std::string_view value, int engineIndex, std::string_view engineSection) const
{
    const SiteValues site = siteValues();
    return expandPlaceholder(value, site,
                             [&] { return categoryOfEngine(site, engineIndex, m_files.categoryFile(engineSection)); });
}

void TFormMain::setReportRow(int row, const QStringList &texts)
{
    for (int column = 0; column < ui->StringGridReport->columnCount(); ++column) {
        auto *item = new QTableWidgetItem(texts.value(column));
        // A cell too narrow for its text shows the whole of it when the pointer rests on it.
        item->setToolTip(texts.value(column));
        ui->StringGridReport->setItem(row, column, item);
    }
}

// The first engine takes the grid's one row; each later engine adds a row below.
void TFormMain::reportEngineStarted(const QString &engineSection)
{
    if (m_reportRow < 0)
        m_reportRow = 0;
    else
        ui->StringGridReport->insertRow(++m_reportRow);
    ui->StringGridReport->setCurrentCell(m_reportRow, 1);
    setReportRow(m_reportRow, {engineSection, tr("Submitting...")});
    m_results.resize(m_reportRow + 1);
}

void TFormMain::reportEngineDone(const EngineResult &result)
{
    const bool answered = result.code != 0;
    QString addresses =
        answered || result.changes ? Phrase::ofNumber(result.addresses).text(Wording::Window) : QString();
    if (result.changes)
        addresses += QStringLiteral(" (%1)").arg(text::toQString(changeSummary(*result.changes, Wording::Window)));
    const QString caption = statusCaption(result.status);
    // What the engine reported of what it took (a sitemap's status), then the warnings, after
    // the status in the window's language.
    const QString shown = result.failed() ? tr("Failed") : tr("OK");
    const QStringList said = texts(result.notes, Wording::Window) + texts(result.warnings, Wording::Window);
    const QString status = said.isEmpty() ? shown : shown + QStringLiteral(", ") + said.join(u"; ");
    setReportRow(m_reportRow,
                 {result.engineSection, status, result.detail.text(Wording::Window),
                  answered ? QString::number(result.code) : QString(), addresses});
    m_results[m_reportRow] = result;
    ++(result.failed() ? m_runCounts.failed : m_runCounts.ok);
    if (result.failed()) {
        ui->StringGridReport->item(m_reportRow, 1)->setIcon(style()->standardIcon(QStyle::SP_MessageBoxCritical));
        for (int column = 0; column < ui->StringGridReport->columnCount(); ++column)
            ui->StringGridReport->item(m_reportRow, column)->setForeground(failureColour(palette()));
    }
    if (ui->StringGridReport->currentRow() == m_reportRow)
        showChosenAnswer();
    Q_EMIT reportRowDone(result.engineSection, caption, result.detail.text(Wording::English));
}

// An address no engine got, or a sitemap that could not be read, in the list under the grid.
void TFormMain::reportLeftOut(const QString &address, const QString &reason)
{
    ui->ListBoxLeftOut->addItem(QStringLiteral("%1 \u2014 %2").arg(address, reason));
    const int count = ui->ListBoxLeftOut->count();
    ui->LabelLeftOut->setText(tr("Left out or not read (%Ln):", nullptr, count));
    ui->LabelLeftOut->show();
    ui->ListBoxLeftOut->show();
}

// The whole answer of the chosen row, which its cells may show only in part.
void TFormMain::showChosenAnswer()
{
    const int row = ui->StringGridReport->currentRow();
    if (row < 0 || row >= m_results.size() || m_results[row].engineSection.isEmpty()) {
        ui->LabelDetails->clear();
    } else {
        const EngineResult &result = m_results[row];
        const QString status = text::toQString(resultWords(result, Wording::Window));
        ui->LabelDetails->setText(result.detail.empty()
                                      ? QStringLiteral("%1: %2").arg(result.engineSection, status)
                                      : QStringLiteral("%1: %2 \u2014 %3")
                                            .arg(result.engineSection, status, result.detail.text(Wording::Window)));
    }
    enableServerResponse();
}

// Only a reply that holds something can be shown; an OK with an empty answer has none.
void TFormMain::enableServerResponse()
{
    const int row = ui->StringGridReport->currentRow();
    const bool shown =
        !m_running && row >= 0 && row < m_results.size() && QFileInfo(m_results[row].responseFile).size() > 0;
    ui->BitBtnServer->setEnabled(shown);
}

void TFormMain::setRunning(bool running)
{
    m_running = running;
    for (QPushButton *starter : {ui->BitBtnSubmit1, ui->BitBtnSubmit2, ui->BitBtnLogFile, ui->BitBtnServer})
        starter->setEnabled(!running);
    ui->BitBtnStop->setEnabled(running);
    ui->BitBtnSkip->setEnabled(running);
    enableServerResponse();
}

// The LED stops once nothing is left to ask; a close that came during the run takes effect
// once the run has returned.
void TFormMain::endRun()
{
    ui->SimpleLED1->setBlink(false);
    ui->SimpleLED1->setAccessibleDescription(tr("Idle"));
    if (m_closeRequested)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TFormMain::SubmitSite()
{
    ui->LabelStatus->setText(tr("Initializing"));
    ui->SimpleLED1->setBlink(true);
    ui->SimpleLED1->setAccessibleDescription(tr("Submitting"));
    ui->StringGridReport->setRowCount(1);
    setReportRow(0, {});
    // The status column of the row in progress is the grid's current cell.
    ui->StringGridReport->setCurrentCell(0, 1);
    m_reportRow = -1;
    m_results.clear();
    ui->LabelDetails->clear();
    ui->ListBoxLeftOut->clear();
    ui->LabelLeftOut->hide();
    ui->ListBoxLeftOut->hide();
    m_runCounts = {};
    setRunning(true);
    try {
        m_run.run(*this);
    } catch (...) {
        setRunning(false);
        if (!m_closeRequested) {
            endRun();
            throw;
        }
        // The window closes as asked during the run, once the user has seen why the run ended.
        showCurrentException();
        endRun();
        return;
    }
    setRunning(false);
    ui->LabelStatus->setText(tr("%1: %2 OK, %3 failed")
                                 .arg(m_run.stopped() ? tr("Stopped") : tr("Completed"))
                                 .arg(m_runCounts.ok)
                                 .arg(m_runCounts.failed));
    if (DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Question, applicationTitle(),
                                                tr("Do you want to view the log file?")))
        BitBtnLogFileClick();
    endRun();
}

void TFormMain::BitBtnSubmit2Click()
{
    SubmitSite();
}

// Ctrl+Return acts as "Submit now" where that button is: on the Report page, outside a run.
void TFormMain::submitFromKeyboard()
{
    if (ui->PageControl->currentWidget() == ui->TabSheet3 && ui->BitBtnSubmit2->isEnabled())
        ui->BitBtnSubmit2->click();
}

void TFormMain::BitBtnStopClick()
{
    m_run.stop();
}

// Esc could end a long run by accident: it asks first.
void TFormMain::stopAfterAsking()
{
    if (m_running
        && DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Question, applicationTitle(),
                                                   tr("Stop the submission?"))
        && m_running)
        BitBtnStopClick();
}

void TFormMain::BitBtnSkipClick()
{
    m_run.skip();
}

// A file of the report, or a message that names it when it cannot be shown.
void TFormMain::openReportFile(const QString &path)
{
    QString problem;
    if (!QFileInfo::exists(path))
        problem = tr("%1 does not exist yet: it is written by a run.").arg(path);
    else if (!DesktopServices::instance().openInShell(path))
        problem = tr("No program could be started to open %1.").arg(path);
    if (!problem.isEmpty())
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Error, applicationTitle(), problem);
}

// The kept logs of earlier runs, newest first, each opened by its item.
void TFormMain::listEarlierLogs()
{
    QMenu *menu = ui->BitBtnEarlierLogs->menu();
    menu->clear();
    // Each run says what it was; the current site's come first.
    const QString site = QUrl(text::toQString(currentSiteInfo().url)).host();
    std::vector<std::pair<KeptLog, RunOutcome>> runs;
    for (const KeptLog &log : keptLogs(m_files))
        runs.emplace_back(log, outcomeOf(log));
    std::stable_partition(runs.begin(), runs.end(),
                          [&site](const auto &run) { return !site.isEmpty() && run.second.host == site; });
    for (const auto &[log, outcome] : runs) {
        const QString name = outcome.host.isEmpty() ? tr("(no site)") : outcome.host;
        const QString said = tr("%1 \u2014 %2 \u2014 %3 OK, %4 failed")
                                 .arg(name, QLocale().toString(log.moment, QLocale::ShortFormat))
                                 .arg(outcome.ok)
                                 .arg(outcome.failed);
        connect(menu->addAction(said), &QAction::triggered, this, [this, file = log.file] { openReportFile(file); });
    }
    if (menu->isEmpty())
        menu->addAction(tr("No run yet"))->setEnabled(false);
}

// Beside the window, for the site as it stands now; it reads the ledger, not the run.
void TFormMain::BitBtnPagesViewClick()
{
    const std::string host = keyHost(currentSiteInfo());
    if (host.empty()) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::MissingInput, applicationTitle(),
                                                tr("The site has no URL yet"));
        return;
    }
    auto *window = new PagesWindow(recordPlace(m_files, host), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void TFormMain::BitBtnLogFileClick()
{
    openReportFile(m_files.logFile());
}

// The response file of the highlighted row, as the run named it: an "OK" row's, or a
// "Failed" row's when the server explained the failure in it. Never a text a server sent.
void TFormMain::BitBtnServerClick()
{
    const int row = ui->StringGridReport->currentRow();
    if (row >= 0 && row < m_results.size() && !m_results[row].responseFile.isEmpty())
        openReportFile(m_results[row].responseFile);
}
