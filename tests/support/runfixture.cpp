/*
 * Runs a submission and gathers what it reports through signals. RunRecord turns each signal into
 * a list entry, and runOnce builds the run, connects a record to it and returns that record once
 * the run has returned.
 */
#include "runfixture.h"

#include "engines/protocols.h"
#include "testclient.h"

void RunRecord::follow(SubmissionRun &run)
{
    // The run is also the context object, so this connection, like the others here, ends with it.
    QObject::connect(&run, &SubmissionRun::engineDone, &run,
                     [this](const EngineResult &result) { results.append(result); });
    QObject::connect(&run, &SubmissionRun::addressLeftOut, &run, [this](const QString &address, const Phrase &reason) {
        leftOut << address + u' ' + reason.text(Wording::English);
    });
    QObject::connect(&run, &SubmissionRun::sitemapUnreadable, &run,
                     [this](const QString &sitemap, const Phrase &reason) {
        unreadable << sitemap + u' ' + reason.text(Wording::English);
    });
    QObject::connect(&run, &SubmissionRun::requestPlanned, &run,
                     [this](const QString &section, const EngineRequest &request) {
        planned << QStringLiteral("%1 %2 %3 %4")
                       .arg(section, QString::fromStdString(request.url))
                       .arg(request.addresses)
                       .arg(request.body.size());
    });
}

RunRecord runOnce(const QString &programDir, const SubmissionSource &source, bool dryRun)
{
    SubmissionRun run(ProgramFiles(programDir), testNetwork(), makeProtocol);
    run.setDryRun(dryRun);
    RunRecord record;
    // Connected before the run starts, because signals emitted earlier would not be recorded.
    record.follow(run);
    run.run(source);
    return record;
}
