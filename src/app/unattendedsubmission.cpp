/*
 * Runs one submission through the main window's own code without showing it, turning its signals
 * into console lines and an exit code. The desktop services are replaced first, then the form is
 * created, connected, prepared, given the site file if one was named, and told to submit.
 */
#include "app/unattendedsubmission.h"

#include "app/mainwindow.h"
#include "platform/consoledesktopservices.h"
#include "platform/interruptwatcher.h"

#include <QFileInfo>

#include <cstdio>

namespace {

void printLine(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe or file is buffered in blocks, so without the flush a reader would not see
    // rows as they finish.
    std::fflush(stdout);
}

} // namespace

int RunUnattendedSubmission(const StartOptions &options)
{
    // Must precede the form, so that whatever it asks or reports already goes to the console.
    DesktopServices::install(std::make_unique<ConsoleDesktopServices>());
    if (!options.siteFile.isEmpty() && !QFileInfo(options.siteFile).isFile()) {
        std::fprintf(stderr, "zentaporix: the site file %s does not exist\n", qPrintable(options.siteFile));
        return 2;
    }
    TFormMain formMain(options.programDir);
    bool anyFailed = false;
    QObject::connect(&formMain, &TFormMain::ReportRowDone, &formMain,
                     [&anyFailed](const QString &section, const QString &status, const QString &detail) {
                         // One row with another status is enough: later "OK" rows do not reset the
                         // flag, and the run returns 1.
                         anyFailed = anyFailed || status != QStringLiteral("OK");
                         printLine(section + u'\t' + status + u'\t' + detail);
                     });
    InterruptWatcher interrupt;
    // An interrupt takes the same path as the Stop button.
    QObject::connect(&interrupt, &InterruptWatcher::interrupted, &formMain, &TFormMain::BitBtnStopClick);
    try {
        formMain.PrepareUnattended();
        if (!options.siteFile.isEmpty())
            formMain.LoadSiteInfo(options.siteFile);
        formMain.SubmitSite();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zentaporix: %s\n", error.what());
        return 2;
    }
    printLine(QStringLiteral("Completed"));
    printLine(formMain.LogFileName());
    return anyFailed ? 1 : 0;
}
