#include "submit/submissionrun.h"

#include "catalogue/captiontext.h"
#include "platform/errors.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "submit/apicall.h"
#include "submit/logfile.h"
#include "submit/loghistory.h"
#include "submit/placeholders.h"
#include "submit/sending.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

namespace {

// What the response file keeps of an answer that may hold a secret where none can be looked for.
constexpr QByteArrayView kNotShownNote = "[This answer is not shown: it may hold a secret.]\n";

// "1 MiB", "256 KiB".
std::string sizeWords(qint64 bytes)
{
    constexpr qint64 kibibyte = 1024;
    if (bytes % (kibibyte * kibibyte) == 0)
        return std::to_string(bytes / kibibyte / kibibyte) + " MiB";
    if (bytes % kibibyte == 0)
        return std::to_string(bytes / kibibyte) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// What the response file says of an answer that was not read to its end.
QByteArray leftOutNote(qint64 limit)
{
    return QByteArray::fromStdString("\n[Zentaporix kept the first " + sizeWords(limit)
                                     + " of this answer and did not read the rest.]\n");
}

// Whether the request carries a secret of the run: in its Authorization, its address or its body.
bool carriesSecret(const EngineRequest &request, const OwnRequest &own, const Redaction &secrets)
{
    return own.carriesCredential() || secrets.finds(request.url) || secrets.finds(request.body);
}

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
    connect(&m_everySecond, &QTimer::timeout, this, [this] { tell(m_progress.activity); });
}

void SubmissionRun::run(const SubmissionSource &source)
{
    if (!m_dryRun)
        QDir().mkpath(m_files.reportDir());
    const SiteValues atStart = source.siteValues();
    const QDateTime start = QDateTime::currentDateTime();
    LogLines log(atStart.title, atStart.url, runMoment(start, QLocale::system()));
    FStopRequested = false;
    m_protocols.clear();
    m_keptLog.clear();
    m_log = &log;
    // The protocols hold the run's credentials: they go with the run.
    const auto endOfRun = qScopeGuard([this] {
        m_log = nullptr;
        m_protocols.clear();
        m_secrets.clear();
        m_pageLists.clear();
        m_sourceBytes.clear();
    });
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
    finishProtocols();
    log.addFooter(kProductPage);
    log.saveToFile(m_files.logFile());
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
        const auto turn = protocol.turn(
            catalogue, section, site, [&] { return categoryOfEngine(site, position, m_files.categoryFile(section)); });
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
        m_everySecond.stop();
        m_progress = {};
        m_response.reset();
    });
    m_pageSource = turn.site.pagesSource;
    const QString path = m_files.responseFile(turn.section);
    if (!ProgramFiles::isSafeName(turn.section))
        throw EFCreateError(path);
    const EnginePlan plan = protocol.plan(turn, *this);
    result.changes = plan.changes;
    for (const Phrase &warning : plan.warnings) {
        result.warnings << told(warning, Wording::English);
        result.windowWarnings << told(warning, Wording::Window);
    }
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
    if (!plan.refusal.empty()) {
        result.status = EngineStatus::Failed;
        delivery.errorText = text::fromQString(told(plan.refusal, Wording::English));
        result.code = plan.refusalCode;
    } else if (plan.requests.empty()) {
        result.status = EngineStatus::NothingToSend;
    } else {
        result.batches = plan.requests.size();
        m_progress.batches = plan.requests.size();
        for (const EngineRequest &request : plan.requests)
            m_progress.addresses += request.addresses;
        delivery = protocol.send(turn, plan, *this);
        result.status = delivery.delivered ? EngineStatus::Ok : EngineStatus::Failed;
        result.code = delivery.code;
        result.addresses = delivery.taken;
        result.failedBatch = delivery.failedBatch;
        for (const Phrase &note : delivery.notes) {
            result.notes << told(note, Wording::English);
            result.windowNotes << told(note, Wording::Window);
        }
        result.facts = delivery.facts;
        delivery.errorText = m_secrets.apply(delivery.errorText);
    }
    m_response.reset();
    const bool nothingToSend = result.status == EngineStatus::NothingToSend;
    const bool succeeded = result.status == EngineStatus::Ok;
    const Phrase nothingChanged = Phrase::of(QT_TRANSLATE_NOOP("RunWords", "nothing changed"));
    result.detail = nothingToSend ? text::toQString(nothingChanged.in(Wording::English))
        : succeeded               ? path
                                  : text::toQString(delivery.errorText);
    result.windowDetail = nothingToSend ? text::toQString(nothingChanged.in(Wording::Window))
        : !plan.refusal.empty()         ? told(plan.refusal, Wording::Window)
                                        : result.detail;
    if (succeeded || QFileInfo(path).size() > 0)
        result.responseFile = path;
    result.seconds = static_cast<double>(m_engineTime.elapsed()) / 1000;
    const std::string status = resultWords(result);
    if (nothingToSend)
        m_log->addNothingChanged(turn.section, status);
    else if (succeeded)
        m_log->addSuccess(turn.section, text::fromQString(path), status);
    else
        m_log->addFailure(turn.section, delivery.errorText, status);
    Q_EMIT engineDone(result);
}

const PageList &SubmissionRun::pageList(const std::string &source)
{
    auto known = m_pageLists.find(source);
    if (known == m_pageLists.end()) {
        std::variant<PageList, std::string> read;
        try {
            read = readPages(source, [this](const std::string &address) { return fetchPageList(address); });
        } catch (const PageListError &error) {
            read = std::string(error.what());
        }
        known = m_pageLists.emplace(source, std::move(read)).first;
    }
    if (const std::string *problem = std::get_if<std::string>(&known->second))
        throw PageListError(*problem);
    return std::get<PageList>(known->second);
}

QByteArray SubmissionRun::fetchPageList(const std::string &address)
{
    if (const auto known = m_sourceBytes.find(address); known != m_sourceBytes.end())
        return known->second;
    QByteArray bytes = fetchThrough(HttpCli1, m_network)(address);
    if (address == m_pageSource)
        m_sourceBytes.emplace(address, bytes);
    return bytes;
}

QString SubmissionRun::told(const Phrase &phrase, Wording wording) const
{
    return text::toQString(m_secrets.apply(phrase.in(wording)));
}

void SubmissionRun::leftOut(const LeftOutAddress &address)
{
    const std::string reason = m_secrets.apply(address.reason);
    m_log->addLeftOut(address.address, reason);
    Q_EMIT addressLeftOut(text::toQString(address.address), text::toQString(reason));
}

void SubmissionRun::unreadable(const LeftOutAddress &sitemap)
{
    const std::string reason = m_secrets.apply(sitemap.reason);
    m_log->addUnreadable(sitemap.address, reason);
    Q_EMIT sitemapUnreadable(text::toQString(sitemap.address), text::toQString(reason));
}

ApiAnswer SubmissionRun::call(const EngineRequest &request, const OwnRequest &own, const Redaction &secrets)
{
    Redaction hidden = m_secrets;
    hidden.hideAll(secrets);
    return callApi(HttpCli1, m_network, request, own, hidden);
}

void SubmissionRun::hideSecrets(const Redaction &secrets)
{
    m_secrets.hideAll(secrets);
}

SendResult SubmissionRun::send(const EngineRequest &request, std::size_t number, const std::optional<OwnRequest> &own,
                               TooManyRequests tooMany)
{
    SendResult result = sendOnce(request, number, own);
    if (result.ok)
        return result;
    const auto wait = retryWait(HttpCli1.lastOutcome(), own.has_value(), tooMany, result.errorText);
    if (!wait || !waitBeforeRetry(*wait))
        return result;
    undoLastReply();
    return sendOnce(request, number, own);
}

// One request, its reply written to the response file: a form engine's as it comes, one of the
// program's own once it has ended, with the run's secrets hidden.
SendResult SubmissionRun::sendOnce(const EngineRequest &request, std::size_t number,
                                   const std::optional<OwnRequest> &asked)
{
    if (m_progress.batch != number) {
        m_progress.batch = number;
        tell(m_progress.activity);
    }
    std::optional<OwnRequest> own = asked;
    if (own) {
        own->credentialed = carriesSecret(request, *own, m_secrets);
        const std::size_t blank = own->authorization.find(' ');
        if (blank != std::string::npos)
            m_secrets.hide(own->authorization.substr(blank + 1), "[token]");
    }
    m_network.prepare(HttpCli1, request.url);
    SendResult result;
    m_replyStart = m_response->pos();
    QBuffer ownReply;
    ownReply.open(QIODevice::WriteOnly);
    QIODevice &sink = own ? static_cast<QIODevice &>(ownReply) : *m_response;
    try {
        switch (request.method) {
        case EngineRequest::Method::Get:
            HttpCli1.Get(request.url, sink, own);
            result.ok = true;
            break;
        case EngineRequest::Method::Post:
        case EngineRequest::Method::Put: {
            // Only the program's own requests are PUTs.
            if (request.method == EngineRequest::Method::Put && !own)
                return result;
            QBuffer body;
            body.setData(request.body.data(), static_cast<qsizetype>(request.body.size()));
            body.open(QIODevice::ReadOnly);
            if (request.method == EngineRequest::Method::Put)
                HttpCli1.Put(request.url, body, sink, request.contentType, *own);
            else
                HttpCli1.Post(request.url, body, sink, request.contentType, own);
            result.ok = true;
            break;
        }
        case EngineRequest::Method::Unsupported:
            return result;
        }
    } catch (const EHttpException &) {
        result.errorText = own && own->credentialed ? credentialedErrorText(HttpCli1, m_secrets) : HttpCli1.errorText();
    }
    result.status = HttpCli1.lastOutcome().statusCode;
    if (own) {
        result.reply = keptReply(ownReply.data(), *own);
        m_response->write(result.reply);
    }
    return result;
}

QByteArray SubmissionRun::keptReply(const QByteArray &body, const OwnRequest &own) const
{
    const THttpCli::Outcome &outcome = HttpCli1.lastOutcome();
    if (own.credentialed && (outcome.bodyCut || outcome.bodyEncoded || body.startsWith("\x1f\x8b")))
        return kNotShownNote.toByteArray();
    QByteArray kept = m_secrets.apply(body);
    if (outcome.bodyCut)
        kept += leftOutNote(own.bodyLimit);
    return kept;
}

void SubmissionRun::undoLastReply()
{
    m_response->resize(m_replyStart);
    m_response->seek(m_replyStart);
}

void SubmissionRun::taken(std::size_t addresses)
{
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
    QTimer::singleShot(std::chrono::seconds(seconds), &wait, [&wait] { wait.exit(1); });
    m_wait = &wait;
    const bool completed = wait.exec() == 1;
    m_wait = nullptr;
    return completed;
}

void SubmissionRun::skip()
{
    if (m_wait)
        m_wait->exit(0);
    HttpCli1.Abort();
}

void SubmissionRun::stop()
{
    if (m_wait)
        m_wait->exit(0);
    HttpCli1.Abort();
    FStopRequested = true;
}

// What is being done, with the time the engine's turn has taken so far.
void SubmissionRun::tell(const QString &activity)
{
    m_progress.activity = text::toQString(m_secrets.apply(text::fromQString(activity)));
    m_progress.seconds = m_engineTime.isValid() ? m_engineTime.elapsed() / 1000 : 0;
    Q_EMIT progressed(m_progress);
}

// The client's events only report the status text.

// Says where the request goes, never what it carries: a header or a query may hold a credential.
void SubmissionRun::HttpCli1Command(std::string &)
{
    const HttpAddress &target = HttpCli1.target();
    const std::string where = target.host + target.path.substr(0, target.path.find('?'));
    const QString activity =
        QCoreApplication::translate("Progress", "Sending the request to %1").arg(text::toQString(where));
    if (activity != m_progress.activity)
        tell(activity);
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
