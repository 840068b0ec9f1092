#include "submit/submissionrun.h"

#include "catalogue/captiontext.h"
#include "platform/errors.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "submit/enginerequest.h"
#include "submit/keycheck.h"
#include "submit/logfile.h"
#include "submit/placeholders.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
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
}

void SubmissionRun::run(const SubmissionSource &source)
{
    QDir().mkpath(m_files.reportDir());
    const SiteValues atStart = source.siteValues();
    LogLines log(atStart.title, atStart.url, runMoment(QDateTime::currentDateTime(), QLocale::system()));
    FStopRequested = false;
    m_keyCheck.reset();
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
    log.addFooter(kProductPage);
    log.saveToFile(m_files.logFile());
}

namespace {

// The longest wait a Retry-After may ask for before the one retry of a 429.
constexpr int kLongestRetryWait = 60;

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

} // namespace

void SubmissionRun::submitEngine(const std::string &section, const EngineRequest &request, const SiteValues &site,
                                 LogLines &log)
{
    const QString sectionText = text::toQString(section);
    Q_EMIT engineStarted(sectionText);
    const QString path = m_files.responseFile(section);
    if (!ProgramFiles::isSafeName(section))
        throw EFCreateError(path);
    // IndexNow engines reject everything while the site does not serve its key: the key file
    // is read once, before the first of them, and a failed check sends them nothing.
    if (request.indexNow && !m_keyCheck) {
        Q_EMIT statusChanged(QStringLiteral("Checking the IndexNow key file"));
        useProxyFor(keyFileAddress(site));
        m_keyCheck = checkIndexNowKey(HttpCli1, site);
    }
    std::string errorText;
    bool success = false;
    if (request.indexNow && !m_keyCheck->passed) {
        errorText = m_keyCheck->verdict;
        QFile unsent(path);
        if (!unsent.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EFCreateError(path);
    } else {
        useProxyFor(request.url);
        success = send(request, path, errorText);
    }
    const THttpCli::Outcome outcome = HttpCli1.lastOutcome();
    if (!success && outcome.statusCode == 429 && outcome.retryAfterSeconds) {
        if (*outcome.retryAfterSeconds <= kLongestRetryWait && waitBeforeRetry(*outcome.retryAfterSeconds))
            success = send(request, path, errorText);
        else if (*outcome.retryAfterSeconds > kLongestRetryWait)
            errorText += " (retry after " + std::to_string(*outcome.retryAfterSeconds) + " seconds)";
    }
    const std::string meaning =
        request.indexNow && m_keyCheck->passed ? indexNowMeaning(HttpCli1.lastOutcome().statusCode) : std::string();
    if (!success && !meaning.empty())
        errorText += ": " + meaning;

    if (success)
        log.addSuccess(section, text::fromQString(path));
    else
        log.addFailure(section, errorText);
    Q_EMIT engineDone(sectionText, success ? QStringLiteral("OK") : QStringLiteral("Failed"),
                      success ? path : text::toQString(errorText));
}

void SubmissionRun::useProxyFor(const std::string &url)
{
    if (!m_proxyChoice)
        return;
    const ProxySettings proxy = m_proxyChoice(url);
    HttpCli1.setProxy(proxy.server, proxy.port);
}

// One request, its reply (a failure's explanation too) kept in the response file.
bool SubmissionRun::send(const EngineRequest &request, const QString &path, std::string &errorText)
{
    QFile response(path);
    // Unbuffered: a reply of any size goes straight to the disk.
    if (!response.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw EFCreateError(path);
    errorText.clear();
    try {
        switch (request.method) {
        case EngineRequest::Method::Get:
            HttpCli1.Get(request.url, response);
            return true;
        case EngineRequest::Method::Post: {
            QBuffer body;
            body.setData(request.body.data(), static_cast<qsizetype>(request.body.size()));
            body.open(QIODevice::ReadOnly);
            HttpCli1.Post(request.url, body, response);
            return true;
        }
        case EngineRequest::Method::Unsupported:
            return false;
        }
    } catch (const EHttpException &) {
        errorText = HttpCli1.errorText();
    }
    return false;
}

// Waits as the engine asked; Skip and Stop end the wait. True when the wait ran its course.
bool SubmissionRun::waitBeforeRetry(int seconds)
{
    QEventLoop wait;
    // Said once the reports of the request that asked for the wait have been shown.
    QTimer::singleShot(0, &wait, [this, seconds] {
        Q_EMIT statusChanged(QStringLiteral("Waiting as the engine asked: %1 s").arg(seconds));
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

// The client's events only report the status text.

void SubmissionRun::HttpCli1Command(std::string &line)
{
    Q_EMIT statusChanged(text::toQString(line));
}

void SubmissionRun::HttpCli1HeaderBegin()
{
    Q_EMIT statusChanged(QStringLiteral("Receiving HTTP header"));
}

void SubmissionRun::HttpCli1SendBegin()
{
    Q_EMIT statusChanged(QStringLiteral("Sending HTTP request"));
}

void SubmissionRun::HttpCli1SendData()
{
    Q_EMIT statusChanged(QStringLiteral("Sending %1 bytes data").arg(HttpCli1.sentCount()));
}

void SubmissionRun::HttpCli1DocBegin()
{
    Q_EMIT statusChanged(QStringLiteral("Receiving HTTP response"));
}

void SubmissionRun::HttpCli1DocData()
{
    Q_EMIT statusChanged(QStringLiteral("Receiving %1 bytes data ").arg(HttpCli1.rcvdCount()));
}

void SubmissionRun::HttpCli1RequestDone()
{
    Q_EMIT statusChanged(QStringLiteral("Request done"));
}
