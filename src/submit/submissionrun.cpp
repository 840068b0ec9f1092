/*
 * Carries one submission run from start to end. run() prepares the log, gives the ticked engines
 * their turns one after another, lets the protocols finish, then writes the log file and its kept
 * copy. A protocol object, shared by the engines of its kind, plans and sends each turn, while the
 * exchange does the network work, holds the response file and hides secrets. The log pointer and
 * the protocols last only as long as the run. Skip and Stop arrive through events dispatched in
 * the meantime, so both can be called while run() is still on the stack.
 */
#include "submit/submissionrun.h"

#include "catalogue/captiontext.h"
#include "pages/coveragehistory.h"
#include "pages/runpages.h"
#include "platform/addresstext.h"
#include "platform/errors.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "submit/logfile.h"
#include "submit/loghistory.h"
#include "submit/placeholders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

SubmissionRun::SubmissionRun(ProgramFiles files, NetworkSettings network, ProtocolFactory protocols, QObject *parent)
    : QObject(parent)
    , m_files(std::move(files))
    , m_makeProtocol(std::move(protocols))
    , m_exchange(std::move(network))
{
    connect(&m_exchange, &TurnExchange::progressed, this, &SubmissionRun::progressed);
    // Both handlers use m_log unchecked, so these signals may come only while run() has it set.
    // The log gets the English wording; the signal passes the Phrase on, so its receiver picks the
    // wording.
    connect(&m_exchange, &TurnExchange::addressLeftOut, this, [this](const LeftOutAddress &address) {
        m_log->addLeftOut(address.address, address.reason.in(Wording::English));
        Q_EMIT addressLeftOut(text::toQString(address.address), address.reason);
    });
    connect(&m_exchange, &TurnExchange::sitemapUnreadable, this, [this](const LeftOutAddress &sitemap) {
        m_log->addUnreadable(sitemap.address, sitemap.reason.in(Wording::English));
        Q_EMIT sitemapUnreadable(text::toQString(sitemap.address), sitemap.reason);
    });
}

void SubmissionRun::run(const SubmissionSource &source)
{
    if (!m_dryRun)
        QDir().mkpath(m_files.reportDir());
    // The log's heading and the page record use these values throughout, even if the owner changes
    // the site during the run; each engine's turn asks for the values again.
    const SiteValues atStart = source.siteValues();
    const QDateTime start = QDateTime::currentDateTime();
    LogLines log(atStart.title, atStart.url, runMoment(start, QLocale::system()));
    FStopRequested = false;
    m_protocols.clear();
    m_keptLog.clear();
    m_sections.clear();
    // Points at a local of run(), so the guard below must clear it on every way out, exceptions
    // included.
    m_log = &log;
    // The protocols hold the run's credentials: they go with the run.
    const auto endOfRun = qScopeGuard([this] {
        m_log = nullptr;
        m_protocols.clear();
        m_exchange.endRun();
    });
    Q_EMIT started(start);
    try {
        submitEngines(source);
    } catch (...) {
        // What the engines took before the error stays known; the error is what the user hears of.
        try {
            // An error from finishing is swallowed here, so that the throw below passes on the one
            // that ended the run.
            finishProtocols();
        } catch (...) {
        }
        throw;
    }
    if (m_dryRun)
        return;
    finishProtocols();
    const QString keptLog = keptLogFile(m_files, start);
    // Comes before the footer and the saving, because it adds its own lines to the log. The kept
    // log's name is settled earlier, since the pages file is named after it.
    recordPages(atStart, start.toMSecsSinceEpoch(), keptLog, log);
    log.addFooter(kProductPage);
    log.saveToFile(m_files.logFile());
    // Set only once the main log is saved; if that throws, keptLog() stays empty, as it was
    // cleared at the start.
    m_keptLog = keptLog;
    log.saveToFile(m_keptLog);
    pruneKeptLogs(m_files);
}

void SubmissionRun::submitEngines(const SubmissionSource &source)
{
    const TIniFile catalogue(m_files.catalogue());
    for (int position = 0; position < source.engineCount(); ++position) {
        if (!source.engineTicked(position))
            continue;
        const std::string section = GetEngineSection(source.engineCaption(position));
        SiteValues site = source.siteValues();
        // A dry run tells what would go and fetches no page of the site to check it.
        if (m_dryRun)
            site.pagesUnchecked = true;
        const TIniFile::Pass oneEntry(catalogue);
        SubmissionProtocol &protocol = protocolOf(catalogue, section);
        // The category is passed as a function, so it is looked up only if the protocol asks for
        // it.
        const auto turn = protocol.turn(
            catalogue, section, site, [&] { return categoryOfEngine(site, position, m_files.categoryFile(section)); });
        // An engine without a turn leaves no trace in the log. When the site is only to be
        // checked, engines whose protocol cannot read back are passed over too.
        if (!turn || (site.checkOnly && !protocol.readsBack(*turn)))
            continue;
        submitEngine(protocol, *turn);
        // Input that came during the request (Stop among it) is handled before the next engine.
        QCoreApplication::processEvents();
        if (FStopRequested)
            break;
    }
}

// One protocol of each kind for the run, which keeps what its engines share.
SubmissionProtocol &SubmissionRun::protocolOf(const TIniFile &catalogue, const std::string &section)
{
    const std::string kind = catalogue.readString(section, "Protocol", {});
    // The key is upper-cased, so "abc" and "ABC" share one protocol. The reference points into the
    // map, so the assignment below stores the new object there.
    std::unique_ptr<SubmissionProtocol> &protocol = m_protocols[text::upper(kind)];
    if (!protocol)
        protocol = m_makeProtocol(kind, m_files);
    return *protocol;
}

void SubmissionRun::finishProtocols()
{
    if (m_dryRun)
        return;
    for (const auto &[kind, protocol] : m_protocols)
        protocol->finish();
}

// The day's coverage of the site by each engine of the run, for the chart of the Pages view, and
// the list of the pages each was sent and left waiting, beside the kept log and named in it; what
// cannot be read or written is named in the log instead.
void SubmissionRun::recordPages(const SiteValues &site, std::int64_t start, const QString &keptLog, LogLines &log) const
{
    const std::string host = addressHost(site.url);
    if (host.empty() || m_sections.empty())
        return;
    const RecordPlace place = recordPlace(m_files, host);
    // No engine of the run kept anything: there is no ledger to count.
    if (!QFileInfo::exists(place.ledger))
        return;
    try {
        coveragehistory::record(place, m_sections, QDateTime::currentMSecsSinceEpoch());
        const QString pagesFile = keptPagesFile(keptLog);
        const auto counts = writeRunPages(place, m_sections, start, pagesFile);
        std::string words;
        // Two engines give, for example, "A: 12 sent, 3 waiting; B: 5 sent, 0 waiting".
        for (const auto &[engine, count] : counts)
            words += (words.empty() ? "" : "; ") + engine + ": " + std::to_string(count.sent) + " sent, "
                + std::to_string(count.waiting) + " waiting";
        if (!counts.empty())
            log.addPagesFile(text::fromQString(QDir::toNativeSeparators(pagesFile)), words);
    } catch (const RecordError &error) {
        log.addPagesFileProblem(error.what());
    }
}

void SubmissionRun::submitEngine(SubmissionProtocol &protocol, const EngineTurn &turn)
{
    // Noted before the outcome is known, so recordPages() also counts engines that fail or have
    // nothing to send.
    m_sections.push_back(turn.section);
    EngineResult result;
    result.engineSection = text::toQString(turn.section);
    Q_EMIT engineStarted(result.engineSection);
    m_exchange.beginTurn(result.engineSection, turn.site.pagesSource);
    const auto endOfTurn = qScopeGuard([this] { m_exchange.endTurn(); });
    const QString path = m_files.responseFile(turn.section);
    // A section name that isSafeName() rejects ends the whole run, before anything is planned or a
    // file of that name is opened.
    if (!ProgramFiles::isSafeName(turn.section))
        throw EFCreateError(path);
    const EnginePlan plan = protocol.plan(turn, m_exchange);
    result.changes = plan.changes;
    // Hidden only after plan() has run, so secrets the protocol registered with the exchange while
    // planning are covered as well.
    for (const Phrase &warning : plan.warnings)
        result.warnings.push_back(m_exchange.hidden(warning));
    for (const Phrase &note : plan.notes)
        result.notes.push_back(m_exchange.hidden(note));
    // A dry run with requests ends the turn here, with no engineDone and no log line. One that is
    // refused or has nothing to send goes on to the result below.
    if (m_dryRun && plan.refusal.empty() && !plan.requests.empty()) {
        for (const EngineRequest &planned : plan.requests)
            Q_EMIT requestPlanned(result.engineSection, planned);
        return;
    }
    Delivery delivery;
    if (!m_dryRun && !m_exchange.openResponseFile(path))
        throw EFCreateError(path);
    if (!plan.refusal.empty()) {
        result.status = EngineStatus::Failed;
        delivery.errorText = m_exchange.hidden(plan.refusal).in(Wording::English);
        result.code = plan.refusalCode;
    } else if (plan.requests.empty() && (!plan.readsBack || m_dryRun)) {
        result.status = EngineStatus::NothingToSend;
    } else {
        result.batches = plan.requests.size();
        m_exchange.willSend(plan.requests);
        delivery = protocol.send(turn, plan, m_exchange);
        // Failure comes first, even when nothing was to be sent. A delivered plan of 0 requests
        // was only a read-back and counts as NothingToSend; one of 3 requests is Ok.
        result.status = !delivery.delivered ? EngineStatus::Failed
            : plan.requests.empty()         ? EngineStatus::NothingToSend
                                            : EngineStatus::Ok;
        result.code = delivery.code;
        result.addresses = delivery.taken;
        result.failedBatch = delivery.failedBatch;
        for (const Phrase &note : delivery.notes)
            result.notes.push_back(m_exchange.hidden(note));
        for (const Phrase &warning : delivery.warnings)
            result.warnings.push_back(m_exchange.hidden(warning));
        result.facts = delivery.facts;
        delivery.errorText = m_exchange.hidden(delivery.errorText);
    }
    m_exchange.closeResponseFile();
    const bool nothingToSend = result.status == EngineStatus::NothingToSend;
    const bool succeeded = result.status == EngineStatus::Ok;
    result.detail = nothingToSend && turn.site.checkOnly
        ? Phrase::of("Submit", QT_TRANSLATE_NOOP("Submit", "index read back, nothing sent"))
        : nothingToSend         ? Phrase::of("Submit", QT_TRANSLATE_NOOP("Submit", "nothing changed"))
        : succeeded             ? Phrase::asIs(text::fromQString(path))
        : !plan.refusal.empty() ? m_exchange.hidden(plan.refusal)
                                : Phrase::asIs(delivery.errorText);
    // A success names its response file even if empty; any other outcome does so only if the file
    // has content. A missing file has size 0.
    if (succeeded || QFileInfo(path).size() > 0)
        result.responseFile = path;
    result.seconds = m_exchange.turnSeconds();
    const std::string status = resultWords(result);
    if (nothingToSend)
        m_log->addNothingChanged(turn.section, status);
    else if (succeeded)
        m_log->addSuccess(turn.section, text::fromQString(path), status);
    else
        m_log->addFailure(turn.section, delivery.errorText, status);
    Q_EMIT engineDone(result);
}

void SubmissionRun::skip()
{
    m_exchange.interrupt();
}

// The interrupted engine still gets its result and log line. The loop in submitEngines() sees the
// flag after that turn, and the run then finishes its protocols and saves the log as usual.
void SubmissionRun::stop()
{
    m_exchange.interrupt();
    FStopRequested = true;
}
