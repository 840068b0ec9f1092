/*
 * Carries out a submission run: it goes through the ticked engines, has each one's protocol plan
 * and send its requests, and reports the outcome to the log and through signals. The object is
 * also what the protocols call back into for sending, waiting and reading replies, so the open
 * response file, the start of the last reply and the progress belong to the engine whose turn it
 * is. Skip and stop may come in the middle of a turn; they end a wait, abort the client and, for
 * stop, set a flag read between engines. A dry run sends none of the planned requests and saves no
 * log.
 */
#include "submit/submissionrun.h"

#include "catalogue/captiontext.h"
#include "platform/errors.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "submit/logfile.h"
#include "submit/loghistory.h"
#include "submit/placeholders.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

namespace {

// What the response file says of an answer that was not read to its end.
constexpr QByteArrayView kLeftOutNote =
    "\n[Zentaporix kept the first 1 MiB of this answer and did not read the rest.]\n";

} // namespace

SubmissionRun::SubmissionRun(ProgramFiles files, NetworkSettings network, ProtocolFactory protocols, QObject *parent)
    : QObject(parent)
    , m_files(std::move(files))
    , m_network(std::move(network))
    , m_makeProtocol(std::move(protocols))
{
    HttpCli1.setEvents({
        [this](std::string &line) { HttpCli1Command(line); },
        [this] { HttpCli1HeaderBegin(); },
        [this] { HttpCli1SendBegin(); },
        [this](const char *, qint64) { HttpCli1SendData(); },
        [this] { HttpCli1DocBegin(); },
        [this](const char *, qint64) { HttpCli1DocData(); },
        [this](THttpCli::RequestType, int) { HttpCli1RequestDone(); },
    });
    m_everySecond.setInterval(std::chrono::seconds(1));
    // Repeats the last activity so that the seconds shown go on counting while nothing new is
    // reported.
    connect(&m_everySecond, &QTimer::timeout, this, [this] { tell(m_progress.activity); });
}

void SubmissionRun::run(const SubmissionSource &source)
{
    if (!m_dryRun)
        QDir().mkpath(m_files.reportDir());
    // These values serve the log's heading only; submitEngines asks the source again for each
    // engine.
    const SiteValues atStart = source.siteValues();
    const QDateTime start = QDateTime::currentDateTime();
    LogLines log(atStart.title, atStart.url, runMoment(start, QLocale::system()));
    // What an earlier run left is cleared first, so an old stop cannot end this run after its
    // first engine.
    FStopRequested = false;
    m_protocols.clear();
    m_keptLog.clear();
    m_log = &log;
    // The log is a local of this function, so the pointer to it must be cleared on every way out,
    // exceptions included.
    const auto endOfLog = qScopeGuard([this] { m_log = nullptr; });
    Q_EMIT started(start);
    try {
        submitEngines(source);
    } catch (...) {
        // What the engines took before the error stays known; the error is what the user hears of.
        try {
            finishProtocols();
        } catch (...) {
        }
        throw;
    }
    if (m_dryRun)
        return;
    // Reached only when no error ended the run, so the log files below are written for a run that
    // came to its end or was stopped.
    finishProtocols();
    log.addFooter(kProductPage);
    log.saveToFile(m_files.logFile());
    // The kept copy goes by the run's start time. Old copies are pruned last, after this one has
    // been written.
    m_keptLog = keptLogFile(m_files, start);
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
        const SiteValues site = source.siteValues();
        SubmissionProtocol &protocol = protocolOf(catalogue, section);
        // The category is looked up only if the protocol asks for it. The lambda refers to locals
        // of this pass, so it must not be kept for later.
        const auto turn = protocol.turn(
            catalogue, section, site, [&] { return categoryOfEngine(site, position, m_files.categoryFile(section)); });
        // An engine without a turn leaves no trace: no signal, no log line and no response file.
        if (!turn)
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
    // The upper-case name is the key, so spellings that differ only in case share one protocol and
    // its state. The reference is to the map's own slot, which is filled on first use.
    std::unique_ptr<SubmissionProtocol> &protocol = m_protocols[text::upper(kind)];
    if (!protocol)
        protocol = m_makeProtocol(kind, m_files);
    return *protocol;
}

void SubmissionRun::finishProtocols()
{
    // A dry run has delivered nothing, so there is nothing for the protocols to complete.
    if (m_dryRun)
        return;
    for (const auto &[kind, protocol] : m_protocols)
        protocol->finish();
}

void SubmissionRun::submitEngine(SubmissionProtocol &protocol, const EngineTurn &turn)
{
    EngineResult result;
    result.engineSection = text::toQString(turn.section);
    Q_EMIT engineStarted(result.engineSection);
    m_engineTime.start();
    m_progress = {};
    m_progress.engineSection = result.engineSection;
    m_everySecond.start();
    // Whatever comes after the engine's turn is no longer its own.
    const auto stopTelling = qScopeGuard([this] {
        // This runs on every way out, also after an exception or the early return of a dry run.
        m_everySecond.stop();
        m_progress = {};
        m_response.reset();
    });
    const QString path = m_files.responseFile(turn.section);
    // The section becomes part of a file name, so it is checked before anything is planned or
    // opened.
    if (!ProgramFiles::isSafeName(turn.section))
        throw EFCreateError(path);
    const EnginePlan plan = protocol.plan(turn, *this);
    result.changes = plan.changes;
    for (const Phrase &warning : plan.warnings) {
        result.warnings << text::toQString(warning.in(Wording::English));
        result.windowWarnings << text::toQString(warning.in(Wording::Window));
    }
    // A dry run with requests ends here, without engineDone. A refusal or an empty plan goes on
    // below and is reported as in a real run, but no file is opened.
    if (m_dryRun && plan.refusal.empty() && !plan.requests.empty()) {
        for (const EngineRequest &planned : plan.requests)
            Q_EMIT requestPlanned(result.engineSection, planned);
        return;
    }
    Delivery delivery;
    // Unbuffered: a reply of any size goes straight to the disk. A turn that sends nothing
    // leaves it empty, so that no reply of an earlier run stays to be taken for this one's.
    if (!m_dryRun && !m_response.emplace(path).open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
        throw EFCreateError(path);
    // A refusal comes before any requests the plan may hold: none of them is sent.
    if (!plan.refusal.empty()) {
        result.status = EngineStatus::Failed;
        delivery.errorText = plan.refusal.in(Wording::English);
        result.code = plan.refusalCode;
    } else if (plan.requests.empty()) {
        result.status = EngineStatus::NothingToSend;
    } else {
        result.batches = plan.requests.size();
        m_progress.batches = plan.requests.size();
        // The total is summed before sending, so progress can show what was taken against it from
        // the first request on.
        for (const EngineRequest &request : plan.requests)
            m_progress.addresses += request.addresses;
        delivery = protocol.send(turn, plan, *this);
        // Called for a failed delivery too, since part of it may have been taken. With sendInTurn,
        // two batches of 100 that pass and a third that fails give taken 200 and failedBatch 3.
        protocol.account(turn, plan, delivery);
        result.status = delivery.delivered ? EngineStatus::Ok : EngineStatus::Failed;
        result.code = delivery.code;
        result.addresses = delivery.taken;
        result.failedBatch = delivery.failedBatch;
        for (const Phrase &note : delivery.notes) {
            result.notes << text::toQString(note.in(Wording::English));
            result.windowNotes << text::toQString(note.in(Wording::Window));
        }
        result.facts = delivery.facts;
    }
    // Closed before its size is read and before anyone is told its path.
    m_response.reset();
    const bool nothingToSend = result.status == EngineStatus::NothingToSend;
    const bool succeeded = result.status == EngineStatus::Ok;
    const Phrase nothingChanged = Phrase::of(QT_TRANSLATE_NOOP("RunWords", "nothing changed"));
    result.detail = nothingToSend ? text::toQString(nothingChanged.in(Wording::English))
        : succeeded               ? path
                                  : text::toQString(delivery.errorText);
    // A refusal has its own wording for the window, while a delivery's error text is the same in
    // both places.
    result.windowDetail = nothingToSend ? text::toQString(nothingChanged.in(Wording::Window))
        : !plan.refusal.empty()         ? text::toQString(plan.refusal.in(Wording::Window))
                                        : result.detail;
    // A failed turn names its response file only when something is in it, such as the engine's
    // explanation.
    if (succeeded || QFileInfo(path).size() > 0)
        result.responseFile = path;
    result.seconds = static_cast<double>(m_engineTime.elapsed()) / 1000;
    // Takes the whole result, so it comes after every field has been set.
    const std::string status = resultWords(result);
    if (nothingToSend)
        m_log->addNothingChanged(turn.section, status);
    else if (succeeded)
        m_log->addSuccess(turn.section, text::fromQString(path), status);
    else
        m_log->addFailure(turn.section, delivery.errorText, status);
    Q_EMIT engineDone(result);
}

// Needs the log of a run in progress, so it may be called only while run() is at work; the same
// holds for unreadable.
void SubmissionRun::leftOut(const LeftOutAddress &address)
{
    m_log->addLeftOut(address.address, address.reason);
    Q_EMIT addressLeftOut(text::toQString(address.address), text::toQString(address.reason));
}

void SubmissionRun::unreadable(const LeftOutAddress &sitemap)
{
    m_log->addUnreadable(sitemap.address, sitemap.reason);
    Q_EMIT sitemapUnreadable(text::toQString(sitemap.address), text::toQString(sitemap.reason));
}

// One request, its reply written to the response file.
bool SubmissionRun::send(const EngineRequest &request, std::size_t number, const std::optional<OwnRequest> &own,
                         std::string &errorText)
{
    // A retry carries the same number, so it is not announced as a new batch.
    if (m_progress.batch != number) {
        m_progress.batch = number;
        tell(m_progress.activity);
    }
    m_network.prepare(HttpCli1, request.url);
    // Clears the text of a refused first attempt, or a retry that succeeds would still carry its
    // error.
    errorText.clear();
    // Must be noted before the request writes anything: lastReply and undoLastReply take all from
    // here on as the reply.
    m_replyStart = m_response->pos();
    bool sent = false;
    try {
        switch (request.method) {
        case EngineRequest::Method::Get:
            HttpCli1.Get(request.url, *m_response, own);
            // Reached only if the client did not throw, so a refused request leaves sent false.
            sent = true;
            break;
        case EngineRequest::Method::Post:
        case EngineRequest::Method::Put: {
            // Only the program's own requests are PUTs.
            if (request.method == EngineRequest::Method::Put && !own)
                return false;
            QBuffer body;
            body.setData(request.body.data(), static_cast<qsizetype>(request.body.size()));
            body.open(QIODevice::ReadOnly);
            if (request.method == EngineRequest::Method::Put)
                HttpCli1.Put(request.url, body, *m_response, request.contentType, *own);
            else
                HttpCli1.Post(request.url, body, *m_response, request.contentType, own);
            sent = true;
            break;
        }
        case EngineRequest::Method::Unsupported:
            return false;
        }
    } catch (const EHttpException &) {
        // Only the client's own errors become a failed request; other exceptions go up and end the
        // run.
        errorText = HttpCli1.errorText();
    }
    // Done for refusals as well as successes. The note lies behind m_replyStart, so it counts as
    // part of the reply and goes with it when that is undone.
    if (HttpCli1.lastOutcome().bodyCut)
        m_response->write(kLeftOutNote.data(), kLeftOutNote.size());
    return sent;
}

QByteArray SubmissionRun::lastReply()
{
    // The position is the end of what was written. With a start of 300 and an end of 850, 550
    // bytes are read.
    const qint64 end = m_response->pos();
    m_response->seek(m_replyStart);
    QByteArray reply = m_response->read(end - m_replyStart);
    // Reading moved the position, and the next reply has to follow this one.
    m_response->seek(end);
    return reply;
}

void SubmissionRun::replaceLastReply(const QByteArray &text)
{
    // The old reply is cut off first, or a shorter text would leave its tail behind.
    undoLastReply();
    m_response->write(text);
}

void SubmissionRun::undoLastReply()
{
    m_response->resize(m_replyStart);
    // Resizing does not move the position, and a write from the old one would leave a gap. The
    // start stays as it was, so a retry's reply begins at the same place.
    m_response->seek(m_replyStart);
}

void SubmissionRun::taken(std::size_t addresses)
{
    // Sends no signal of its own; the new number goes out with the next report.
    m_progress.taken = addresses;
}

// Waits as the engine asked; Skip and Stop end the wait. True when the wait ran its course.
bool SubmissionRun::waitBeforeRetry(int seconds)
{
    QEventLoop wait;
    // Said once the reports of the request that asked for the wait have been shown.
    QTimer::singleShot(0, &wait, [this, seconds] {
        tell(QCoreApplication::translate("Progress", "Waiting as the engine asked: %1 s").arg(seconds));
    });
    // The exit code tells how the wait ended: 1 when the time ran out, 0 from skip or stop. Both
    // timers belong to the loop object, so neither can fire once it is gone.
    QTimer::singleShot(std::chrono::seconds(seconds), &wait, [&wait] { wait.exit(1); });
    // Set only while the loop exists, since skip and stop reach it through this pointer.
    m_wait = &wait;
    const bool completed = wait.exec() == 1;
    m_wait = nullptr;
    return completed;
}

void SubmissionRun::skip()
{
    // Either a wait or a request may be under way, so both are ended. A wait cut short makes
    // sendInTurn give up the retry, and the run goes on with the next engine.
    if (m_wait)
        m_wait->exit(0);
    HttpCli1.Abort();
}

void SubmissionRun::stop()
{
    if (m_wait)
        m_wait->exit(0);
    HttpCli1.Abort();
    // Ends no engine by itself: submitEngines reads it after the current turn and then leaves its
    // loop.
    FStopRequested = true;
}

// What is being done, with the time the engine's turn has taken so far.
void SubmissionRun::tell(const QString &activity)
{
    // Kept so that the timer can repeat it.
    m_progress.activity = activity;
    // Whole seconds, rounded down: 2900 ms shows as 2. Before any engine has started the clock is
    // not valid and 0 is shown.
    m_progress.seconds = m_engineTime.isValid() ? m_engineTime.elapsed() / 1000 : 0;
    Q_EMIT progressed(m_progress);
}

// The client's events only report the status text.

void SubmissionRun::HttpCli1Command(std::string &line)
{
    tell(text::toQString(line));
}

void SubmissionRun::HttpCli1HeaderBegin()
{
    tell(QCoreApplication::translate("Progress", "Receiving HTTP header"));
}

void SubmissionRun::HttpCli1SendBegin()
{
    tell(QCoreApplication::translate("Progress", "Sending HTTP request"));
}

void SubmissionRun::HttpCli1SendData()
{
    // The figure is the client's running count, as the block size that comes with the event is not
    // passed on.
    tell(QCoreApplication::translate("Progress", "Sending %1 bytes data").arg(HttpCli1.sentCount()));
}

void SubmissionRun::HttpCli1DocBegin()
{
    tell(QCoreApplication::translate("Progress", "Receiving HTTP response"));
}

void SubmissionRun::HttpCli1DocData()
{
    tell(QCoreApplication::translate("Progress", "Receiving %1 bytes data ").arg(HttpCli1.rcvdCount()));
}

void SubmissionRun::HttpCli1RequestDone()
{
    tell(QCoreApplication::translate("Progress", "Request done"));
}
