/*
 * Looks at the raw arguments first and leaves the run to startWithoutWindow() unless they ask for
 * a window. Otherwise it parses the command line, prints its notices and opens the main form. A
 * command line error ends the run with status 2 before any form is made.
 */
#include "app/application.h"
#include "app/mainwindow.h"
#include "cli/commandline.h"
#include "cli/unattendedsubmission.h"

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    // Converted by hand, as no application object exists yet to give the list.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // Only the window needs a display; everything else starts without one.
    if (!wantsWindow(argumentsOf(argc, argv)))
        return startWithoutWindow(argc, argv);
    TApplication application(argc, argv);
    const ParsedCommandLine commandLine =
        parseCommandLine(TApplication::arguments(), TApplication::applicationDirPath());
    for (const QString &notice : commandLine.notices)
        std::fprintf(stderr, "zentaporix: %s\n", qPrintable(notice));
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "zentaporix: %s\n", qPrintable(commandLine.error.text(Wording::Window)));
        return 2;
    }
    TFormMain formMain(commandLine.options.programDir);
    formMain.setStartSiteFile(commandLine.options.siteFile);
    formMain.show();
    return TApplication::exec();
}
