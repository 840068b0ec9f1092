#include "cli/unattendedsubmission.h"

#include "catalogue/configuration.h"
#include "catalogue/inifile.h"
#include "catalogue/numberedlist.h"
#include "catalogue/programfiles.h"
#include "platform/interruptwatcher.h"
#include "platform/proxysettings.h"
#include "submit/submissionrun.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void printLine(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The site file's info for every engine of the catalogue, all of them ticked.
class SiteFileSource : public SubmissionSource
{
public:
    SiteFileSource(const ProgramFiles &files, const QString &siteFile)
        : m_engines(readNumberedList(TIniFile(files.catalogue()), "ListOfSites", "NumberOfSites"))
        , m_values(
              selectEntries(readSiteFile(siteFile, m_engines), readConfigurationLists(TIniFile(files.configuration()))))
    {
    }

    int engineCount() const override { return static_cast<int>(m_engines.size()); }
    std::string engineCaption(int position) const override { return m_engines[static_cast<std::size_t>(position)]; }
    bool engineTicked(int) const override { return true; }
    SiteValues siteValues() const override { return m_values; }

private:
    const std::vector<std::string> m_engines;
    const SiteValues m_values;
};

} // namespace

int runUnattendedSubmission(const StartOptions &options)
{
    if (!options.siteFile.isEmpty() && !QFileInfo(options.siteFile).isFile()) {
        std::fprintf(stderr, "zentaporix: the site file %s does not exist\n", qPrintable(options.siteFile));
        return 2;
    }
    const ProgramFiles files(options.programDir);
    SubmissionRun run(files);
    if (const auto proxy = readStoredProxy())
        run.http().setProxy(proxy->server, proxy->port);
    bool anyFailed = false;
    QObject::connect(&run, &SubmissionRun::engineDone, &run,
                     [&anyFailed](const QString &section, const QString &status, const QString &detail) {
        anyFailed = anyFailed || status != QStringLiteral("OK");
        printLine(section + u'\t' + status + u'\t' + detail);
    });
    InterruptWatcher interrupt;
    QObject::connect(&interrupt, &InterruptWatcher::interrupted, &run, &SubmissionRun::stop);
    try {
        const SiteFileSource source(files, options.siteFile.isEmpty() ? files.defaultSiteFile() : options.siteFile);
        run.run(source);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zentaporix: %s\n", error.what());
        return 2;
    }
    printLine(QStringLiteral("Completed"));
    printLine(files.logFile());
    return anyFailed ? 1 : 0;
}

int startWithoutWindow(int &argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zentaporix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZENTAPORIX_VERSION));
    const ParsedCommandLine commandLine =
        parseCommandLine(QCoreApplication::arguments(), QCoreApplication::applicationDirPath());
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "zentaporix: %s\nTry 'zentaporix --help' for more information.\n",
                     qPrintable(commandLine.error));
        return 2;
    }
    switch (commandLine.request) {
    case ParsedCommandLine::Request::Help:
        std::fputs(usageText().toUtf8().constData(), stdout);
        return 0;
    case ParsedCommandLine::Request::Version:
        printLine(QStringLiteral("zentaporix %1").arg(QCoreApplication::applicationVersion()));
        return 0;
    case ParsedCommandLine::Request::Start:
        break;
    }
    return runUnattendedSubmission(commandLine.options);
}
