#include "app/application.h"
#include "app/commandline.h"
#include "app/mainwindow.h"
#include "app/unattendedsubmission.h"

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // A run from the command line shows no window and needs no display: the minimal
    // platform draws nothing and starts fastest.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--submit") == 0)
            qputenv("QT_QPA_PLATFORM", "minimal");
    }
    TApplication application(argc, argv);
    const ParsedCommandLine commandLine =
        ParseCommandLine(TApplication::arguments(), TApplication::applicationDirPath());
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "zentaporix: %s\n", qPrintable(commandLine.error));
        return 2;
    }
    if (commandLine.options.submit)
        return RunUnattendedSubmission(commandLine.options);
    TFormMain formMain(commandLine.options.programDir);
    formMain.show();
    return TApplication::exec();
}
