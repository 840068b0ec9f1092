#include "submit/submissionrun.h"

#include "catalogue/captiontext.h"
#include "platform/errors.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "platform/urlencoder.h"
#include "submit/enginerequest.h"
#include "submit/indexnowbatch.h"
#include "submit/keycheck.h"
#include "submit/logfile.h"
#include "submit/loghistory.h"
#include "submit/placeholders.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

#include <utility>

SubmissionRun::SubmissionRun(ProgramFiles files, QObject *parent)
    : QObject(parent)
    , m_files(std::move(files))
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

Answer answerOf(const EngineResult &result)
{
    return {result.status == QStringLiteral("OK"),
            result.batches > 0 ? result.code : 0,
            result.addresses,
            std::max<std::size_t>(result.batches, 1),
            result.failedBatch,
            result.changes};
}

void SubmissionRun::run(const SubmissionSource &source)
{
    if (!m_dryRun)
        QDir().mkpath(m_files.reportDir());
    const SiteValues atStart = source.siteValues();
    const QDateTime start = QDateTime::currentDateTime();
    LogLines log(atStart.title, atStart.url, runMoment(start, QLocale::system()));
    FStopRequested = false;
    m_indexNow.reset();
    m_keptLog.clear();
    Q_EMIT started(start);
    try {
        submitEngines(source, log);
    } catch (...) {
        // What the engines took before the error stays known; the error is what the user hears of.
        try {
            saveRecord();
        } catch (...) {
        }
        throw;
    }
    if (m_dryRun)
        return;
    saveRecord();
    log.addFooter(kProductPage);
    log.saveToFile(m_files.logFile());
    m_keptLog = keptLogFile(m_files, start);
    log.saveToFile(m_keptLog);
    pruneKeptLogs(m_files);
}

void SubmissionRun::submitEngines(const SubmissionSource &source, LogLines &log)
{
    const TIniFile catalogue(m_files.catalogue());
    for (int position = 0; position < source.engineCount(); ++position) {
        if (!source.engineTicked(position))
            continue;
        const std::string section = GetEngineSection(source.engineCaption(position));
        const SiteValues site = source.siteValues();
        const auto request = buildEngineRequest(
            catalogue, section, site, [&] { return categoryOfEngine(site, position, m_files.categoryFile(section)); });
        if (!request)
            continue;
        submitEngine(section, *request, site, log);
        // Input that came during the request (Stop among it) is handled before the next engine.
        QCoreApplication::processEvents();
        if (FStopRequested)
            break;
    }
}

namespace {

// The longest wait a Retry-After may ask for before the one retry of a 429 or a 5xx.
constexpr int kLongestRetryWait = 60;
// The wait before the retry of a 5xx that asks for none.
constexpr int kServerErrorWait = 5;

// The most of an engine's answer its response file keeps, and what the file says of the rest.
constexpr qint64 kKeptAnswerLimit = 1024 * 1024;
constexpr QByteArrayView kLeftOutNote =
    "\n[Zentaporix kept the first 1 MiB of this answer and did not read the rest.]\n";

const std::string kJsonContentType = "application/json; charset=utf-8";

// What IndexNow's answers mean, after the server's own reason phrase.
std::string indexNowMeaning(int statusCode)
{
    switch (statusCode) {
    case 400:
        return "invalid format";
    case 403:
        return "the key is not valid (no key file on the site, or it does not hold the key)";
    case 422:
        return "addresses not on the key's host";
    case 429:
        return "too many requests, seen as spam";
    default:
        return {};
    }
}

bool isPassingServerError(int statusCode)
{
    return statusCode == 500 || statusCode == 502 || statusCode == 503 || statusCode == 504;
}

} // namespace

// IndexNow engines reject everything while the site does not serve its key: the key file is
// read once, before the first of them, then the pages; when either fails they get nothing.
void SubmissionRun::prepareIndexNow(const SiteValues &site, LogLines &log)
{
    IndexNowPlan &plan = m_indexNow.emplace();
    tell(QStringLiteral("Checking the IndexNow key file"));
    useProxyFor(keyFileAddress(site));
    const KeyCheck check = checkIndexNowKey(HttpCli1, site, m_limits.answers);
    if (!check.passed) {
        plan.verdict = check.verdict;
        plan.verdictCode = check.statusCode;
        return;
    }
    if (site.pagesSource.empty())
        plan.selected = selectIndexNowPages(site, {});
    else
        readPageList(site, log);
    if (plan.verdict.empty())
        readRecord(plan);
}

// The site's pages; a sitemap of its index that cannot be read leaves the others to send, a
// list without an address is no list.
void SubmissionRun::readPageList(const SiteValues &site, LogLines &log)
{
    IndexNowPlan &plan = *m_indexNow;
    tell(QStringLiteral("Reading the pages"));
    PageList pages;
    try {
        pages =
            readPages(site.pagesSource,
                      fetchThrough(HttpCli1, m_limits.pageLists, [this](const std::string &url) { useProxyFor(url); }));
    } catch (const PageListError &error) {
        plan.verdict = error.what();
        return;
    }
    for (const LeftOutAddress &sitemap : pages.unreadable) {
        log.addUnreadable(sitemap.address, sitemap.reason);
        Q_EMIT sitemapUnreadable(text::toQString(sitemap.address), text::toQString(sitemap.reason));
    }
    plan.unreadableSitemaps = pages.unreadable.size();
    plan.list = pages.unreadable.empty() ? PageListState::Whole : PageListState::Partial;
    if (pages.addresses.empty()) {
        plan.verdict = pages.unreadable.empty() ? "The page list " + site.pagesSource + " holds no address"
                                                : "No sitemap of " + site.pagesSource + " could be read";
        return;
    }
    plan.selected = selectIndexNowPages(site, pages.addresses, pages.lastModified);
    pages.leftOut.insert(pages.leftOut.end(), plan.selected.leftOut.begin(), plan.selected.leftOut.end());
    for (const LeftOutAddress &address : pages.leftOut) {
        log.addLeftOut(address.address, address.reason);
        Q_EMIT addressLeftOut(text::toQString(address.address), text::toQString(address.reason));
    }
    if (plan.selected.addresses.empty())
        plan.verdict = "No page of " + site.pagesSource + " lies on the key's host " + plan.selected.host;
}

// An IndexNow engine gets its pages in batches when the site has a page list, else its form,
// which names the key file when it does not lie at the root.
std::vector<EngineRequest> SubmissionRun::requestsFor(const EngineRequest &request, const PagesToSend &toSend,
                                                      const SiteValues &site) const
{
    if (!request.indexNow)
        return {request};
    if (m_indexNow->list == PageListState::None) {
        EngineRequest form = request;
        if (!site.indexNowKeyLocation.empty()) {
            const std::string field = "keyLocation=" + urlEncode(keyFileAddress(site));
            std::string &data = form.method == EngineRequest::Method::Get ? form.url : form.body;
            data += data.ends_with('?') || data.empty() ? field : "&" + field;
        }
        return {form};
    }
    std::vector<EngineRequest> batches;
    for (const IndexNowBatch &batch : indexNowBatches(m_indexNow->selected, toSend.addresses)) {
        EngineRequest &post = batches.emplace_back(request);
        post.method = EngineRequest::Method::Post;
        post.url = request.action;
        post.body = batch.body;
        post.contentType = kJsonContentType;
        post.addresses = batch.addresses;
    }
    return batches;
}

void SubmissionRun::readRecord(IndexNowPlan &plan) const
{
    plan.recordFile = m_files.recordFile(plan.selected.host);
    try {
        plan.record = SubmissionRecord::read(plan.recordFile);
    } catch (const RecordError &error) {
        plan.verdict = error.what();
        return;
    }
    plan.recordDamage = plan.record.damage(plan.recordFile);
    plan.ready = true;
}

// What the engines took goes into the record once, at the end of the run, merged with what
// another run may have written meanwhile.
void SubmissionRun::saveRecord()
{
    if (m_indexNow && m_indexNow->ready && !m_dryRun)
        m_indexNow->record.save(m_indexNow->recordFile, m_indexNow->selected.host);
}

void SubmissionRun::submitEngine(const std::string &section, const EngineRequest &request, const SiteValues &site,
                                 LogLines &log)
{
    EngineResult result;
    result.engineSection = text::toQString(section);
    Q_EMIT engineStarted(result.engineSection);
    m_engineTime.start();
    m_progress = {};
    m_progress.engineSection = result.engineSection;
    m_everySecond.start();
    // Whatever comes after the engine's turn is no longer its own.
    const auto stopTelling = qScopeGuard([this] {
        m_everySecond.stop();
        m_progress = {};
    });
    const QString path = m_files.responseFile(section);
    if (!ProgramFiles::isSafeName(section))
        throw EFCreateError(path);
    if (request.indexNow && !m_indexNow)
        prepareIndexNow(site, log);
    PagesToSend toSend;
    if (request.indexNow && m_indexNow->ready) {
        toSend = pagesToSend(m_indexNow->selected, m_indexNow->record.takenBy(section), site.changedPagesOnly,
                             m_indexNow->list);
        if (site.changedPagesOnly && !m_indexNow->selected.addresses.empty())
            result.changes = toSend.counts;
        result.warnings = warningsFor(section, toSend);
    }
    const bool unready = request.indexNow && !m_indexNow->ready;
    const bool nothingChanged = result.changes && toSend.addresses.empty();
    std::string errorText;
    bool success = false;
    if (unready || nothingChanged) {
        // No reply of an earlier run stays to be taken for this one's.
        errorText = unready ? m_indexNow->verdict : std::string();
        result.code = unready ? m_indexNow->verdictCode : 0;
        success = nothingChanged;
        QFile unsent(path);
        if (!m_dryRun && !unsent.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EFCreateError(path);
    } else if (m_dryRun) {
        for (const EngineRequest &planned : requestsFor(request, toSend, site))
            Q_EMIT requestPlanned(result.engineSection, planned);
        return;
    } else {
        success = sendAll(requestsFor(request, toSend, site), path, result, errorText);
        if (request.indexNow)
            noteTakenPages(section, toSend, result.addresses);
    }

    result.status = success ? QStringLiteral("OK") : QStringLiteral("Failed");
    result.detail = nothingChanged ? QStringLiteral("nothing changed") : success ? path : text::toQString(errorText);
    if ((success && !nothingChanged) || QFileInfo(path).size() > 0)
        result.responseFile = path;
    result.seconds = static_cast<double>(m_engineTime.elapsed()) / 1000;
    const std::string status =
        statusWords(answerOf(result), text::fromQString(result.warnings.join(QStringLiteral("; "))));
    if (nothingChanged)
        log.addNothingChanged(section, status);
    else if (success)
        log.addSuccess(section, text::fromQString(path), status);
    else
        log.addFailure(section, errorText, status);
    Q_EMIT engineDone(result);
}

// What an engine should have had and did not: pages of sitemaps that could not be read, and
// removed pages held back.
QStringList SubmissionRun::warningsFor(const std::string &section, const PagesToSend &toSend) const
{
    QStringList warnings;
    if (!m_indexNow->recordDamage.empty())
        warnings << text::toQString(m_indexNow->recordDamage);
    if (const std::size_t unreadable = m_indexNow->unreadableSitemaps; unreadable > 0)
        warnings << (unreadable == 1 ? QStringLiteral("1 sitemap could not be read")
                                     : QStringLiteral("%1 sitemaps could not be read").arg(unreadable));
    const std::size_t heldBack = toSend.counts.heldBack;
    if (heldBack > 0 && m_indexNow->list == PageListState::Partial) {
        warnings << QStringLiteral("%1 removed from the pages held back until every sitemap can be read")
                        .arg(text::toQString(addressCount(heldBack)));
    } else if (heldBack > 0) {
        const QString engine = text::toQString(section);
        warnings << QStringLiteral("%1 removed from the pages held back: that is more than half of what %2 took. "
                                   "If the site did shrink, forget what %2 took (Start over, or zentaporix "
                                   "--forget) and run again")
                        .arg(text::toQString(addressCount(heldBack)), engine);
    }
    return warnings;
}

// What the engine accepted is noted in the record, which counts for the rest of the run and is
// saved at its end.
void SubmissionRun::noteTakenPages(const std::string &section, const PagesToSend &sent, std::size_t accepted)
{
    noteTaken(m_indexNow->record, section, sent, accepted, QDateTime::currentMSecsSinceEpoch());
}

// The requests in turn, each reply (a failure's explanation too) added to the response file;
// the first that fails ends the engine's submission.
bool SubmissionRun::sendAll(const std::vector<EngineRequest> &requests, const QString &path, EngineResult &result,
                            std::string &errorText)
{
    QFile response(path);
    // Unbuffered: a reply of any size goes straight to the disk.
    if (!response.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw EFCreateError(path);
    result.batches = requests.size();
    m_progress.batches = requests.size();
    for (const EngineRequest &request : requests)
        m_progress.addresses += request.addresses;
    bool keyPending = false;
    for (const EngineRequest &request : requests) {
        ++m_progress.batch;
        tell(m_progress.activity);
        const qint64 start = response.pos();
        bool sent = send(request, response, errorText);
        if (!sent) {
            if (const auto wait = retryWait(request, errorText); wait && waitBeforeRetry(*wait)) {
                // The retry's reply takes the place of the refusal's.
                response.resize(start);
                response.seek(start);
                sent = send(request, response, errorText);
            }
        }
        const int code = HttpCli1.lastOutcome().statusCode;
        // A 202 of any batch tells that the engine still checks the key.
        keyPending = keyPending || code == 202;
        result.code = sent && keyPending ? 202 : code;
        if (!sent) {
            result.failedBatch = m_progress.batch;
            const std::string meaning = request.indexNow ? indexNowMeaning(code) : std::string();
            if (!meaning.empty())
                errorText += ": " + meaning;
            return false;
        }
        result.addresses += request.addresses;
        m_progress.taken = result.addresses;
    }
    return true;
}

// How long to wait before the one retry of a refused request: a 429 that says how long, and
// for an IndexNow engine a passing server error, after its Retry-After or a few seconds.
// Nothing when the request is not to be retried; a wait too long is told in the error text.
std::optional<int> SubmissionRun::retryWait(const EngineRequest &request, std::string &errorText)
{
    const THttpCli::Outcome &outcome = HttpCli1.lastOutcome();
    std::optional<int> wait;
    if (outcome.statusCode == 429)
        wait = outcome.retryAfterSeconds;
    else if (request.indexNow && isPassingServerError(outcome.statusCode))
        wait = outcome.retryAfterSeconds.value_or(kServerErrorWait);
    if (wait && *wait > kLongestRetryWait) {
        errorText += " (retry after " + std::to_string(*wait) + " seconds)";
        return std::nullopt;
    }
    return wait;
}

void SubmissionRun::useProxyFor(const std::string &url)
{
    if (!m_proxyChoice)
        return;
    const ProxySettings proxy = m_proxyChoice(url);
    HttpCli1.setProxy(proxy.server, proxy.port);
}

// One request, its reply written to the response file. IndexNow engines get the requests of
// the program's own, their answers kept up to a limit; the others get their form as the
// program has always sent it.
bool SubmissionRun::send(const EngineRequest &request, QFile &response, std::string &errorText)
{
    useProxyFor(request.url);
    errorText.clear();
    std::optional<OwnRequest> own;
    if (request.indexNow)
        own = OwnRequest{programUserAgent(), "engine", kKeptAnswerLimit, m_limits.answers};
    bool sent = false;
    try {
        switch (request.method) {
        case EngineRequest::Method::Get:
            HttpCli1.Get(request.url, response, own);
            sent = true;
            break;
        case EngineRequest::Method::Post: {
            QBuffer body;
            body.setData(request.body.data(), static_cast<qsizetype>(request.body.size()));
            body.open(QIODevice::ReadOnly);
            HttpCli1.Post(request.url, body, response, request.contentType, own);
            sent = true;
            break;
        }
        case EngineRequest::Method::Unsupported:
            return false;
        }
    } catch (const EHttpException &) {
        errorText = HttpCli1.errorText();
    }
    if (HttpCli1.lastOutcome().bodyCut)
        response.write(kLeftOutNote.data(), kLeftOutNote.size());
    return sent;
}

// Waits as the engine asked; Skip and Stop end the wait. True when the wait ran its course.
bool SubmissionRun::waitBeforeRetry(int seconds)
{
    QEventLoop wait;
    // Said once the reports of the request that asked for the wait have been shown.
    QTimer::singleShot(0, &wait,
                       [this, seconds] { tell(QStringLiteral("Waiting as the engine asked: %1 s").arg(seconds)); });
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
    m_progress.activity = activity;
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
    tell(QStringLiteral("Receiving HTTP header"));
}

void SubmissionRun::HttpCli1SendBegin()
{
    tell(QStringLiteral("Sending HTTP request"));
}

void SubmissionRun::HttpCli1SendData()
{
    tell(QStringLiteral("Sending %1 bytes data").arg(HttpCli1.sentCount()));
}

void SubmissionRun::HttpCli1DocBegin()
{
    tell(QStringLiteral("Receiving HTTP response"));
}

void SubmissionRun::HttpCli1DocData()
{
    tell(QStringLiteral("Receiving %1 bytes data ").arg(HttpCli1.rcvdCount()));
}

void SubmissionRun::HttpCli1RequestDone()
{
    tell(QStringLiteral("Request done"));
}
