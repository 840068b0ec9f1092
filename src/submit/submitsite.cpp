/*
 * Submits the site from the main window to each ticked engine in turn: the form data is built from
 * the engine's catalogue section, sent by POST or GET through the window's HttpCli1, and the reply
 * goes into a file under Report. Each outcome goes to the report grid and the log, which is saved
 * once after the loop. Skip and Stop act on the same HttpCli1 and FStopRequested that the loop
 * uses, so one run at a time may be active, and SetRunning keeps it so. An HTTP error fails one
 * engine; another exception ends the run.
 */
#include "app/applicationinfo.h"
#include "app/mainwindow.h"
#include "app/weblinks.h"
#include "catalogue/captiontext.h"
#include "catalogue/inifile.h"
#include "platform/ansi.h"
#include "platform/desktopservices.h"
#include "submit/logfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// A section that would name a file outside the Report directory, or none at all.
bool isUsableFileName(const std::string &engineSection)
{
    // An empty section would give a file called just ".html". Both slashes are refused, because
    // Windows takes either one as a separator.
    return !engineSection.empty() && engineSection != "." && engineSection != ".."
        && engineSection.find_first_of("/\\") == std::string::npos;
}

} // namespace

void TFormMain::BitBtnSubmit2Click()
{
    SubmitSite();
}

void TFormMain::BitBtnSkipClick()
{
    HttpCli1.Abort();
}

void TFormMain::BitBtnStopClick()
{
    // The abort alone would only cut short one engine, and the flag alone would let the current
    // request run on. The loop reads the flag after that engine's row and log line are written.
    HttpCli1.Abort();
    FStopRequested = true;
}

void TFormMain::SetRunning(bool running)
{
    // The loop dispatches events between engines, so an enabled Submit button could start a second
    // run inside the first, on the same client and stop flag.
    FRunning = running;
    for (QPushButton *starter : {ui.BitBtnSubmit1, ui.BitBtnSubmit2, ui.BitBtnLogFile, ui.BitBtnServer})
        starter->setEnabled(!running);
    ui.BitBtnStop->setEnabled(running);
    ui.BitBtnSkip->setEnabled(running);
}

// A close that came during the run takes effect once the run has returned.
void TFormMain::CloseIfRequested()
{
    // Queued, so the window closes from the event loop and not while SubmitSite is still on the
    // stack.
    if (FCloseRequested)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TFormMain::SetReportRow(int row, const QString &engineSection, const QString &status, const QString &detail)
{
    const QString texts[] = {engineSection, status, detail};
    for (int column = 0; column < 3; ++column) {
        // A cell has no item until its first text. After that the item is reused; a new one
        // belongs to the grid once set.
        if (QTableWidgetItem *item = ui.StringGridReport->item(row, column))
            item->setText(texts[column]);
        else
            ui.StringGridReport->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
}

std::string TFormMain::FormData(const TIniFile &catalogue, const std::string &engineSection, int engineIndex)
{
    // The run counts the fields in one byte.
    const int fields = std::min(catalogue.ReadInteger(engineSection, "NumOfInputs", 0), 255);
    // Builds name=value pairs joined by '&' from Input1/Value1, Input2/Value2 and so on. A missing
    // or negative NumOfInputs gives an empty string, and 300 is cut to 255.
    std::string formData;
    for (int k = 1; k <= fields; ++k) {
        const std::string number = std::to_string(k);
        // NMURL holds one input at a time, so each Encode must follow its own assignment. Name and
        // value are encoded separately, which leaves the '=' and '&' added here as plain
        // separators.
        NMURL.InputString = catalogue.ReadString(engineSection, "Input" + number, {});
        formData += NMURL.Encode();
        NMURL.InputString = ExpandValue(catalogue.ReadString(engineSection, "Value" + number, {}), engineIndex, engineSection);
        formData += '=' + NMURL.Encode() + '&';
    }
    // Each pair ends in '&', so two fields give "a=1&b=2&" and the last character goes.
    if (!formData.empty())
        formData.pop_back();
    return formData;
}

QString TFormMain::ResponseFileName(const std::string &engineSection) const
{
    // GetAppDir() is joined without a separator, so its result has to end in one.
    return GetAppDir() + QStringLiteral("Report") + QDir::separator() + ansi::toUnicode(engineSection)
        + QStringLiteral(".html");
}

QString TFormMain::LogFileName() const
{
    return GetAppDir() + QStringLiteral("Report") + QDir::separator() + QStringLiteral("LogFile.html");
}

void TFormMain::SubmitSite()
{
    ui.LabelStatus->setText(QStringLiteral("Initializing"));
    ui.SimpleLED1->setBlink(true);
    QTableWidget *grid = ui.StringGridReport;
    // Drops the rows of the last run but keeps one, blanked below, for the first engine.
    grid->setRowCount(1);
    SetReportRow(0, {}, {}, {});
    grid->setCurrentCell(0, 1);
    SetRunning(true);

    try {
        // The result is ignored, since mkdir also returns false when the directory exists. If it
        // could not be made, opening the first response file throws.
        QDir(GetAppDir()).mkdir(QStringLiteral("Report"));
        TLogLines log(ansi::fromUnicode(ui.EditTitle->text()), ansi::fromUnicode(ui.EditURL->text()),
                      RunMoment(QDateTime::currentDateTime(), QLocale::system()));
        // Cleared for each run, or a Stop from the last one would end this one after its first
        // engine.
        FStopRequested = false;
        const TIniFile catalogue(GetAppDir() + QStringLiteral("Zentaporix.ini"));
        int row = 0;
        bool firstEngine = true;

        for (int position = 0; position < ui.ListBoxEngine->count(); ++position) {
            const QListWidgetItem *engine = ui.ListBoxEngine->item(position);
            if (engine->checkState() != Qt::Checked)
                continue;
            const std::string section = GetEngineSection(ansi::fromUnicode(engine->text()));
            const std::string action = catalogue.ReadString(section, "Action", {});
            const std::string method = catalogue.ReadString(section, "Method", {});
            if (action.empty() || method.empty())
                continue;
            // Row 0 already exists, so only later engines insert one. With engines sent at
            // positions 0, 2 and 5 the rows are 0, 1 and 2, while FormData still gets 0, 2 and 5.
            if (firstEngine)
                firstEngine = false;
            else
                grid->insertRow(++row);
            grid->setCurrentCell(row, 1);
            const QString sectionText = ansi::toUnicode(section);
            SetReportRow(row, sectionText, QStringLiteral("Submitting..."), {});

            const std::string formData = FormData(catalogue, section, position);
            bool success = true;
            std::string errorText;
            const QString path = ResponseFileName(section);
            QFile response(path);
            // The name is checked first, so an unusable one never reaches open(). Either failure
            // ends the whole run, and no log file is saved.
            if (!isUsableFileName(section) || !response.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
                throw EFCreateError(path);
            HttpCli1.RcvdStream = &response;
            const std::string upperMethod = ansi::upper(method);
            try {
                if (upperMethod == "POST") {
                    QBuffer body;
                    // QBuffer ignores setData once it is open, so the data goes in first.
                    body.setData(formData.data(), static_cast<qsizetype>(formData.size()));
                    body.open(QIODevice::ReadOnly);
                    HttpCli1.URL = action;
                    HttpCli1.SendStream = &body;
                    HttpCli1.Post();
                } else if (upperMethod == "GET") {
                    HttpCli1.URL = action + "?" + formData;
                    HttpCli1.Get();
                } else {
                    // Another method sends nothing: the engine is reported as failed with an empty
                    // error text, and its response file stays empty.
                    success = false;
                }
            } catch (const EHttpException &) {
                success = false;
                errorText = HttpCli1.ErrorText();
            }
            // Both streams are locals of this turn, so the client must let go of them before the
            // next engine.
            HttpCli1.SendStream = nullptr;
            HttpCli1.RcvdStream = nullptr;
            response.close();

            const QString status = success ? QStringLiteral("OK") : QStringLiteral("Failed");
            const QString detail = success ? path : ansi::toUnicode(errorText);
            SetReportRow(row, sectionText, status, detail);
            if (success)
                log.AddSuccess(section, ansi::fromUnicode(path));
            else
                log.AddFailure(section, errorText);
            Q_EMIT ReportRowDone(sectionText, status, detail);

            // Delivers waiting clicks, so a Stop made between two requests is seen by the test
            // below.
            QCoreApplication::processEvents();
            if (FStopRequested)
                break;
        }

        // A stopped run leaves the loop by break and gets here too, so its log covers the engines
        // done so far.
        log.AddFooter(kProductPage);
        log.SaveToFile(LogFileName());
    } catch (...) {
        // The streams are gone by now through unwinding, so the pointers are cleared before the
        // client is used again. The buttons are restored before the exception goes on to the
        // caller.
        HttpCli1.SendStream = nullptr;
        HttpCli1.RcvdStream = nullptr;
        SetRunning(false);
        ui.SimpleLED1->setBlink(false);
        CloseIfRequested();
        throw;
    }

    SetRunning(false);
    ui.LabelStatus->setText(QStringLiteral("Completed"));
    if (DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Question, ApplicationTitle(),
                                                QStringLiteral("Do you want to view the log file?")))
        BitBtnLogFileClick();
    ui.SimpleLED1->setBlink(false);
    CloseIfRequested();
}
