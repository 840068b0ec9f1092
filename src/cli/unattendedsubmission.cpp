/*
 * Carries out the program's work without a window and turns the outcome into an exit status.
 * startWithoutWindow() reads the command line, answers help, version and the account list, and
 * hands everything else to runUnattendedSubmission(). That function builds a SiteFileSource from
 * the catalogue, the site file and the options, answers requests about the record of taken pages,
 * and otherwise lets a SubmissionRun work from the source. The run's signals feed both the
 * RunOutput and a few counters, from which the status follows: 0 when all went well, 1 when
 * something failed or warned, 2 when the request could not be carried out, and kStoppedStatus
 * after an interrupt. The source has to be fully set up before the run starts.
 */
#include "cli/unattendedsubmission.h"

#include "catalogue/captiontext.h"
#include "catalogue/configuration.h"
#include "catalogue/inifile.h"
#include "catalogue/numberedlist.h"
#include "catalogue/programfiles.h"
#include "cli/runoutput.h"
#include "engines/accounts.h"
#include "engines/protocols.h"
#include "google/googleaddresses.h"
#include "indexnow/keyscope.h"
#include "pages/indexreadings.h"
#include "pages/pagesource.h"
#include "pages/submissionrecord.h"
#include "pages/waitingpages.h"
#include "platform/interruptwatcher.h"
#include "platform/proxysettings.h"
#include "platform/secretstore.h"
#include "platform/text.h"
#include "platform/uilanguage.h"
#include "platform/usersettings.h"
#include "platform/w3cdatetime.h"
#include "submit/submissionrun.h"
#include "yandex/yandexapi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

namespace {

// The exit status of a run that Ctrl+C stopped, as for any program the interrupt ends.
constexpr int kStoppedStatus = 130;

// What is wrong with the site file, or nothing when it can be submitted.
std::optional<Phrase> siteFileProblem(const QString &fileName)
{
    // The order decides which message the user gets: a missing file is not readable either, and a
    // directory can pass as readable, so the narrower causes are tested first.
    const QFileInfo info(fileName);
    if (!info.exists())
        return Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "the site file %1 does not exist"),
                          {Phrase::ofText(fileName)});
    if (info.isDir())
        return Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "the site file %1 is a directory"),
                          {Phrase::ofText(fileName)});
    if (!info.isReadable())
        return Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "the site file %1 cannot be read"),
                          {Phrase::ofText(fileName)});
    const TIniFile site(fileName);
    // Any one of the three sections is enough: a file with nothing but [Contact] passes, while an
    // INI file that has none of them is turned away.
    if (!site.sectionExists("Site") && !site.sectionExists("Contact") && !site.sectionExists("Zentaporix"))
        return Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 is not a site file"),
                          {Phrase::ofText(fileName)});
    return std::nullopt;
}

// The service account key file: the one given on the command line, else the site file's, found
// from the site file's folder.
std::string googleKeyFile(const QString &siteFile, const std::string &siteFilesKey, const QString &given)
{
    // A path from the command line is used as given, so a relative one counts from the working
    // directory and not from the site file's folder.
    if (!given.isEmpty())
        return text::fromQString(given);
    // An unset key has to stay empty: joined with the folder below it would give the folder's own
    // path, and the key would look set.
    if (siteFilesKey.empty())
        return {};
    // With the site file /data/sites/a.ini, the key "keys/g.json" becomes /data/sites/keys/g.json.
    // An absolute key path is kept, because QFileInfo then ignores the folder.
    return text::fromQString(
        QFileInfo(QFileInfo(siteFile).absoluteDir(), text::toQString(siteFilesKey)).absoluteFilePath());
}

// The site file's info for the engines of the catalogue, all of them or those named.
class SiteFileSource : public SubmissionSource
{
public:
    // pages, googleKey: the page source and the service account key file in place of the site
    // file's; empty: the site file's.
    SiteFileSource(const ProgramFiles &files, const QString &siteFile, const QString &pages, const QString &googleKey)
        : m_engines(readNumberedList(TIniFile(files.catalogue()), "ListOfSites", "NumberOfSites"))
        , m_values(selectEntries(readSiteFile(siteFile, siteFileFields(), m_engines),
                                 readConfigurationLists(TIniFile(files.configuration()))))
    {
        // A page source from the command line replaces the site file's before resolving, so both
        // go through the same call with the site file's folder. The key file differs: there a
        // given path is used as it stands.
        if (!pages.isEmpty())
            m_values.pagesSource = text::fromQString(pages);
        m_values.pagesSource = resolvePageSource(m_values.pagesSource, QFileInfo(siteFile).absolutePath());
        // Settled before the loop below, because credentialSet() judges m_values as they are at
        // that moment.
        m_values.googleKeyFile = googleKeyFile(siteFile, m_values.googleKeyFile, googleKey);
        // Google's engines go by a key file too, which the window does not know when it starts.
        const TIniFile catalogue(files.catalogue());
        // Given a name so that it lives until the constructor ends and so spans all the catalogue
        // lookups in the loop.
        const TIniFile::Pass wholeCatalogue(catalogue);
        for (const std::string &caption : m_engines) {
            // An engine without an account needs no credential and is ticked; one with an account
            // is ticked only when its credential is set. One entry is added for each engine, in
            // order, so positions here match those in m_engines.
            const SubmissionAccount *account = engineAccount(catalogue, caption);
            m_tickedAtStart.push_back(!account || account->credentialSet(m_values));
        }
    }

    // Chooses the engines named by their section or by their caption as the window shows it,
    // in any letter case; tells the first name that no engine of the catalogue has.
    std::optional<QString> choose(const QStringList &names)
    {
        // An empty list chooses nothing, which the rest of the class takes as all engines. On an
        // unknown name the sections found before it stay in m_chosen, so the caller has to give up
        // the run, as runUnattendedSubmission() does.
        for (const QString &name : names) {
            const std::string wanted = text::fromQString(name);
            const auto engine =
                std::find_if(m_engines.cbegin(), m_engines.cend(), [&wanted](const std::string &caption) {
                    return text::equalsIgnoringCase(caption, wanted)
                        || text::equalsIgnoringCase(GetEngineSection(caption), wanted);
                });
            if (engine == m_engines.cend())
                return name;
            // The section is stored whichever form the name came in, so that engineTicked() and
            // the functions that work on the record compare one form only.
            m_chosen.push_back(GetEngineSection(*engine));
        }
        return std::nullopt;
    }
    // The sections of the engines chosen; empty when all are.
    const std::vector<std::string> &chosen() const { return m_chosen; }

    int engineCount() const override { return static_cast<int>(m_engines.size()); }
    // position runs from 0 to engineCount() - 1; the index is not checked here or in
    // engineTicked().
    std::string engineCaption(int position) const override { return m_engines[static_cast<std::size_t>(position)]; }
    // Every engine whose credential is set, or the engines named.
    bool engineTicked(int position) const override
    {
        // The credentials decide only while no engine is named. A named engine counts as ticked
        // even when its credential is not set.
        if (m_chosen.empty())
            return m_tickedAtStart[static_cast<std::size_t>(position)];
        return std::find(m_chosen.cbegin(), m_chosen.cend(), GetEngineSection(engineCaption(position)))
            != m_chosen.cend();
    }
    // Returns a copy of the values as they are now, so a switch below that is set later does not
    // reach a caller who already has them. They are all set before the run starts.
    SiteValues siteValues() const override { return m_values; }
    // This switch and the three after it work one way: nothing here sets them back, so each is
    // called only when its option was given.
    void sendChangedPagesOnly() { m_values.changedPagesOnly = true; }
    void readNoIndexStatus() { m_values.readIndexStatus = false; }
    void checkOnly() { m_values.checkOnly = true; }
    void sendUnchecked() { m_values.pagesUnchecked = true; }

private:
    // Has to be declared before m_values, whose initialiser reads it: members are initialised in
    // the order of their declaration, not in that of the constructor's list.
    const std::vector<std::string> m_engines;
    SiteValues m_values;
    std::vector<std::string> m_chosen;
    std::vector<bool> m_tickedAtStart; // as the window ticks them when it starts
};

// The proxy given on the command line, else the one set in the window, else the environment's;
// a request without progress for the time the command line gives fails.
NetworkSettings networkSettings(const StartOptions &options)
{
    NetworkSettings settings;
    settings.silenceLimit = std::chrono::seconds(options.timeoutSeconds);
    settings.limits = readTimeLimits();
    if (!options.proxy.isEmpty()) {
        settings.proxyFor = fixedProxy({text::fromQString(options.proxy), "80"});
    } else if (const auto stored = readStoredProxy(); stored && !stored->server.empty()) {
        settings.proxyFor = fixedProxy(*stored);
    } else {
        // The environment is copied once, when the settings are made, but the question is asked
        // for each URL, so two requests of one run may go by different proxies.
        settings.proxyFor = [environment = QProcessEnvironment::systemEnvironment()](const std::string &url) {
            return environmentProxy(url, environment);
        };
    }
    return settings;
}

// Forgets what the engines chosen, or all of them, took for the site (of a host), and says how much.
int forgetTakenPages(const ProgramFiles &files, const std::string &host, const std::vector<std::string> &engines,
                     RunOutput &output)
{
    std::size_t forgotten = 0;
    try {
        // With no engine named, forget() without an argument covers them all and the loop has
        // nothing to go over; otherwise the loop adds up the counts of the engines named. Two
        // engines with 3 and 4 addresses make 7.
        SubmissionRecord::update(recordPlace(files, host), [&](SubmissionRecord &record) {
            if (engines.empty())
                forgotten = record.forget();
            for (const std::string &engine : engines)
                forgotten += record.forget(engine);
        });
    } catch (const std::exception &error) {
        output.failed(Phrase::asIs(std::string(error.what())));
        return 2;
    }
    // Stays empty when all engines were meant, which is how forgot() tells that case.
    QStringList names;
    for (const std::string &engine : engines)
        names << text::toQString(engine);
    output.forgot(forgotten, names);
    return 0;
}

// Prints what the engines took for the site, as lines of tab-separated fields.
int exportTakenPages(const ProgramFiles &files, const std::string &host, RunOutput &output)
{
    try {
        QFile out;
        // A failure to open is thrown so that it leaves through the same catch as an unreadable
        // record: one message and status 2. A QFile opened on an existing stream does not close
        // it, so stdout can still be used afterwards.
        if (!out.open(stdout, QIODevice::WriteOnly))
            throw RecordError("The standard output cannot be written");
        SubmissionRecord::read(recordPlace(files, host)).writeLines(out, host);
    } catch (const std::exception &error) {
        output.failed(Phrase::asIs(std::string(error.what())));
        return 2;
    }
    return 0;
}

// Prints, for each engine chosen (every engine the ledger names for the site when none is), how
// many pages it took, how many wait for it and how many of those it inspected are in its index;
// with json, each page as well.
int showStatus(const ProgramFiles &files, const std::string &host, const std::vector<std::string> &chosen, bool json,
               RunOutput &output)
{
    try {
        const RecordPlace place = recordPlace(files, host);
        const SubmissionRecord record = SubmissionRecord::read(place);
        std::vector<std::string> engines = chosen;
        // Without a choice the list is made of the engines in the record and those with index
        // readings, so one that was inspected but took nothing is shown too. A and C from the
        // record with B and C from the readings give A, C, B, and after sorting A, B, C.
        if (engines.empty()) {
            for (const auto &[engine, taken] : record.engines())
                engines.push_back(engine);
            for (std::string &engine : indexreadings::engines(place)) {
                if (std::find(engines.begin(), engines.end(), engine) == engines.end())
                    engines.push_back(std::move(engine));
            }
            std::sort(engines.begin(), engines.end());
        }
        // Only the text form needs headings. They are printed even if no engine follows, and the
        // leading # sets the line apart from the data.
        if (!json)
            printLine(QStringLiteral("# engine\ttaken\twaiting\tin its index\tnot in its index"));
        const TIniFile catalogue(files.catalogue());
        for (const std::string &engine : engines) {
            const TakenAddresses &taken = record.takenBy(engine);
            const auto readings = indexreadings::latest(place, engine);
            const auto waiting = waitingpages::of(place, engine);
            // Readings that do not tell about the index count on neither side, so the two figures
            // can add up to less than the number of readings: of five, one may tell nothing, three
            // be indexed and one not.
            const auto count = [&readings](bool indexed) {
                return static_cast<qint64>(std::count_if(readings.begin(), readings.end(), [indexed](const auto &read) {
                    return read.second.tellsIndex && read.second.indexed == indexed;
                }));
            };
            const qint64 indexed = count(true);
            // The two counts also decide offersStatus below: once either is above 0, the catalogue
            // is not asked, so an engine whose section has InspectPages at 0 still shows the
            // readings it has.
            const qint64 notIndexed = count(false);
            // Only the engines whose section asks read back what their index holds (Google's and
            // Bing's); the others offer nothing to ask, or tell only what became of a request
            // (Yandex's recrawl tasks).
            const bool offersStatus = indexed + notIndexed > 0
                || (catalogue.readInteger(engine, "InspectPages", 0) != 0
                    && !text::equalsIgnoringCase(catalogue.readString(engine, "Protocol", {}),
                                                 kYandexCredential.protocol));
            const QString name = text::toQString(engine);
            if (!json) {
                // The name is joined on and not passed to arg(), so a percent sign in it cannot be
                // taken for a place to fill. A "-" says that the engine offers no such figure,
                // which differs from a 0, where none of its pages was in that state.
                printLine(printable(name)
                          + QStringLiteral("\t%1\t%2\t%3\t%4")
                                .arg(taken.size())
                                .arg(waiting.size())
                                .arg(offersStatus ? QString::number(indexed) : QStringLiteral("-"),
                                     offersStatus ? QString::number(notIndexed) : QStringLiteral("-")));
                continue;
            }
            QJsonObject summary{{QStringLiteral("engine"), name},
                                {QStringLiteral("taken"), static_cast<qint64>(taken.size())},
                                {QStringLiteral("waiting"), static_cast<qint64>(waiting.size())}};
            // Programs get the same distinction through the keys: either both counts are there, or
            // indexStatus is there in their place.
            if (offersStatus) {
                summary.insert(QStringLiteral("indexed"), indexed);
                summary.insert(QStringLiteral("notIndexed"), notIndexed);
            } else {
                summary.insert(QStringLiteral("indexStatus"), QStringLiteral("not offered"));
            }
            printJson(summary);
            // The set joins the pages of all three sources, so a page that was taken and is also
            // waiting gets a single line, and the lines come out in the order of their addresses.
            // It holds views of text that belongs to taken, readings and waiting, so none of those
            // may change while the set is in use.
            std::set<std::string_view> addresses;
            for (const auto &[address, when] : taken)
                addresses.insert(address);
            for (const auto &[address, reading] : readings)
                addresses.insert(address);
            for (const auto &[address, since] : waiting)
                addresses.insert(address);
            for (const std::string_view address : addresses) {
                QJsonObject line{{QStringLiteral("engine"), name},
                                 {QStringLiteral("url"), text::toQString(std::string(address))}};
                // Each key is written only when its source knows the page: one that waits and was
                // never taken has waitingSince but no taken.
                if (const auto took = taken.find(address); took != taken.end())
                    line.insert(QStringLiteral("taken"), QString::fromStdString(w3cText(took->second.taken)));
                if (const auto waits = waiting.find(std::string(address)); waits != waiting.end())
                    line.insert(QStringLiteral("waitingSince"), QString::fromStdString(w3cText(waits->second)));
                if (const auto read = readings.find(std::string(address)); read != readings.end()) {
                    // A reading that does not tell about the index leaves "indexed" out instead of
                    // writing false; its state and its time are written all the same.
                    if (read->second.tellsIndex)
                        line.insert(QStringLiteral("indexed"), read->second.indexed);
                    line.insert(QStringLiteral("state"), QString::fromStdString(read->second.state));
                    line.insert(QStringLiteral("read"), QString::fromStdString(w3cText(read->second.at)));
                }
                printJson(line);
            }
        }
    } catch (const std::exception &error) {
        // Readings and waiting pages are fetched engine by engine inside the loop, so an error can
        // come after some engines have been printed. Status 2 then tells that the list is not
        // whole.
        output.failed(Phrase::asIs(std::string(error.what())));
        return 2;
    }
    return 0;
}

// Lists each credential and whether it works, then where the secrets were looked for: 0 when
// every one set works, else 1.
int listAccounts(const StartOptions &options)
{
    const ProgramFiles files(options.programDir);
    const QString siteFile = options.siteFile.isEmpty() ? files.defaultSiteFile() : options.siteFile;
    SiteInfo site = readSiteFile(siteFile, siteFileFields(), {});
    // Found in the same way as for a submission, so the list judges the very key file that a
    // submission with these options would use.
    site.googleKeyFile = googleKeyFile(siteFile, site.googleKeyFile, options.googleKey);
    int status = 0;
    for (const AccountCheck &check : checkAccounts(TIniFile(files.catalogue()), site, networkSettings(options))) {
        // The order of the cases matters: a problem comes before checked, so a credential that was
        // tried and refused is not said to work. The last case is one that is set but was not
        // tried, with the reason in the note.
        QString state = !check.set
            ? Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "not set")).text(Wording::Window)
            : check.problem ? Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "does not work: %1"),
                                         {Phrase::asIs(*check.problem)})
                                  .text(Wording::Window)
            : check.checked ? Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "works")).text(Wording::Window)
                            : Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "set, not tried: %1"),
                                         {Phrase::asIs(check.note)})
                                  .text(Wording::Window);
        // When a problem is known for a credential that is not set, it says more than "not set"
        // and takes its place.
        if (!check.set && check.problem)
            state = text::toQString(*check.problem);
        // Only a problem raises the status. A credential that is simply not set, or was not tried,
        // leaves it at 0, and the loop goes on so that every credential is listed.
        if (check.problem)
            status = 1;
        printLine(text::toQString(check.label) + u'\t' + printable(state));
    }
    printLine(QStringLiteral("Secrets\t")
              + printable(Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "looked for in %1"),
                                     {Phrase::ofText(text::toQString(SecretStore::forUser().whereItLooks()))})
                              .text(Wording::Window)));
    return status;
}

} // namespace

int runUnattendedSubmission(const StartOptions &options)
{
    const ProgramFiles files(options.programDir);
    const QString siteFile = options.siteFile.isEmpty() ? files.defaultSiteFile() : options.siteFile;
    // Only a site file named by the user is checked. The default one is not, so its absence does
    // not end the run here.
    if (!options.siteFile.isEmpty()) {
        if (const auto problem = siteFileProblem(siteFile)) {
            // The site has not been read yet, so this output is made without a host and a JSON
            // line has null as its site.
            RunOutput::create(options.json, options.dryRun, {})->failed(*problem);
            return 2;
        }
    }
    // Comes before the lasting output is made, because the host that goes with each JSON line is
    // worked out from the source's values.
    SiteFileSource source(files, siteFile, options.pages, options.googleKey);
    const std::string host = keyHost(source.siteValues());
    const auto output = RunOutput::create(options.json, options.dryRun, text::toQString(host));
    // An unknown name ends everything before a record is changed or a request is sent, even if the
    // other names are known.
    if (const auto unknown = source.choose(options.engines)) {
        output->failed(Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "the catalogue %1 has no engine %2"),
                                  {Phrase::ofText(files.catalogue()), Phrase::ofText(*unknown)}));
        return 2;
    }
    // The record is found by host, so without one there is nothing to export, show or forget. A
    // plain submission goes on without a host.
    if ((options.exportRecord || options.status || options.forget) && host.empty()) {
        output->failed(Phrase::of(
            "CommandLine",
            QT_TRANSLATE_NOOP("CommandLine", "the site has no URL, so no record of taken pages belongs to it")));
        return 2;
    }
    // Export wins over the other requests: with it, neither status nor forget nor a submission is
    // carried out.
    if (options.exportRecord)
        return exportTakenPages(files, host, *output);
    // With check as well, the status is not shown from what is stored; the command goes on to a
    // run that checks.
    if (options.status && !options.check)
        return showStatus(files, host, source.chosen(), options.json, *output);
    if (options.check)
        source.checkOnly();
    // Forgetting comes before the run, so a submission in the same command starts with the record
    // already updated. The command ends here when forgetting failed or when no submission was
    // asked for.
    if (options.forget) {
        const int status = forgetTakenPages(files, host, source.chosen(), *output);
        if (status != 0 || !options.submit)
            return status;
    }
    if (options.changedOnly)
        source.sendChangedPagesOnly();
    if (options.noStatus)
        source.readNoIndexStatus();
    if (options.noCheck)
        source.sendUnchecked();

    SubmissionRun run(files, networkSettings(options), makeProtocol);
    run.setDryRun(options.dryRun);
    // The handlers below change these by reference, and the exit status is read from them after
    // the run. ok and failed share out the engines that are done; warned counts engines that also
    // fall under one of those two; planned counts requests, not engines.
    int ok = 0;
    int failed = 0;
    int warned = 0;
    int planned = 0;
    // run is both sender and context of the connections, so they end with it. The engines are
    // listed when the run begins, by the same engineTicked() that the source offers the run.
    QObject::connect(&run, &SubmissionRun::started, &run, [&](const QDateTime &moment) {
        QStringList engines;
        for (int position = 0; position < source.engineCount(); ++position) {
            if (source.engineTicked(position))
                engines << text::toQString(GetEngineSection(source.engineCaption(position)));
        }
        output->started({moment, text::toQString(host), text::toQString(source.siteValues().pagesSource), engines});
    });
    QObject::connect(&run, &SubmissionRun::progressed, &run,
                     [&](const RunProgress &progress) { output->progressed(progress); });
    QObject::connect(&run, &SubmissionRun::engineDone, &run, [&](const EngineResult &result) {
        // Both branches are int variables, so the expression stands for the variable itself and
        // the increment lands in one of them.
        ++(result.failed() ? failed : ok);
        // An engine with three warnings adds one, not three.
        warned += result.warnings.empty() ? 0 : 1;
        output->engineDone(result);
    });
    QObject::connect(&run, &SubmissionRun::addressLeftOut, &run,
                     [&](const QString &address, const Phrase &reason) { output->addressLeftOut(address, reason); });
    QObject::connect(&run, &SubmissionRun::sitemapUnreadable, &run,
                     [&](const QString &sitemap, const Phrase &reason) { output->sitemapUnreadable(sitemap, reason); });
    QObject::connect(&run, &SubmissionRun::requestPlanned, &run,
                     [&](const QString &section, const EngineRequest &request) {
        ++planned;
        output->requestPlanned(section, request);
    });
    // Declared after run and so destroyed before it: it cannot signal a run that is gone. It is
    // connected before run() is called, so that an interrupt is heard from the first step on.
    InterruptWatcher interrupt;
    QObject::connect(&interrupt, &InterruptWatcher::interrupted, &run, &SubmissionRun::stop);
    try {
        run.run(source);
    } catch (const std::exception &error) {
        output->failed(Phrase::asIs(std::string(error.what())));
        return 2;
    }
    // Tested before the counters: a run stopped before its first engine was done has them all at 0
    // and would otherwise be reported as having had no engine.
    if (run.stopped()) {
        output->finished(RunOutput::Ending::Stopped, ok, failed, run.keptLog());
        return kStoppedStatus;
    }
    // All three counters at 0 mean that no engine gave a result and no request was planned. The
    // case of a check has to come first, because the general test below holds for it as well and
    // its message speaks of submitting.
    if (ok + failed + planned == 0 && options.check) {
        output->failed(
            Phrase::of("CommandLine",
                       QT_TRANSLATE_NOOP("CommandLine",
                                         "no engine was checked: the catalogue %1 has none that reads back its "
                                         "index, or none has its credential set"),
                       {Phrase::ofText(files.catalogue())}));
        return 2;
    }
    if (ok + failed + planned == 0) {
        output->failed(Phrase::of(
            "CommandLine",
            QT_TRANSLATE_NOOP("CommandLine", "no engine was submitted to: the catalogue %1 has none that can be"),
            {Phrase::ofText(files.catalogue())}));
        return 2;
    }
    // Warnings do not raise the status of a dry run; only failures do. No log is passed on, as a
    // dry run writes none.
    if (options.dryRun) {
        output->finished(RunOutput::Ending::DryRun, ok, failed, {});
        // An engine fails in a dry run when what it needs (its key file, the pages) cannot be read.
        return failed > 0 ? 1 : 0;
    }
    output->finished(RunOutput::Ending::Completed, ok, failed, run.keptLog());
    // Warnings count here: three engines done without failure, one of them with a warning, print
    // "Completed" and still return 1, so a scheduled job notices.
    return failed + warned > 0 ? 1 : 0;
}

int startWithoutWindow(int &argc, char **argv)
{
    // Made first, because the arguments, the program's directory and the translations below need
    // it. It keeps a reference to argc, which is why argc comes in by reference and has to outlive
    // it.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zentaporix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZENTAPORIX_VERSION));
    // Installed before the command line is parsed, so that the parser's own messages can already
    // be translated.
    installTranslations(application, chosenLanguage());
    const ParsedCommandLine commandLine =
        parseCommandLine(QCoreApplication::arguments(), QCoreApplication::applicationDirPath());
    // Printed before the error is looked at, so notices appear even when the command line is
    // refused. They go to stderr and leave stdout to the results.
    for (const QString &notice : commandLine.notices)
        printError(notice);
    if (!commandLine.error.empty()) {
        // What --json was asked for gets its line, even when the rest cannot be read.
        RunOutput::create(QCoreApplication::arguments().contains(QStringLiteral("--json")), false, {})
            ->failed(commandLine.error);
        // Usage goes to stderr after a mistake, but to stdout below, where help is what was asked
        // for and may be piped on.
        std::fputs(usageText().toUtf8().constData(), stderr);
        return 2;
    }
    switch (commandLine.request) {
    case ParsedCommandLine::Request::Help:
        std::fputs(usageText().toUtf8().constData(), stdout);
        return 0;
    case ParsedCommandLine::Request::Version:
        printLine(QStringLiteral("Zentaporix %1").arg(QCoreApplication::applicationVersion()));
        return 0;
    case ParsedCommandLine::Request::Start:
        break;
    }
    // Listing the accounts takes the place of a run: nothing is submitted, whatever else the
    // options say.
    if (commandLine.options.accounts)
        return listAccounts(commandLine.options);
    return runUnattendedSubmission(commandLine.options);
}
