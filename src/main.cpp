#include "app/application.h"
#include "app/commandline.h"
#include "app/mainwindow.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const ParsedCommandLine commandLine =
        ParseCommandLine(TApplication::arguments(), TApplication::applicationDirPath());
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "zentaporix: %s\n", qPrintable(commandLine.error));
        return 2;
    }
    TFormMain formMain(commandLine.options.programDir);
    formMain.show();
    return TApplication::exec();
}
