#include "submit/submissionrun.h"

#include "catalogue/captiontext.h"
#include "platform/errors.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "submit/enginerequest.h"
#include "submit/logfile.h"
#include "submit/placeholders.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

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
        submitEngine(section, *request, log);
        // Input that came during the request (Stop among it) is handled before the next engine.
        QCoreApplication::processEvents();
        if (FStopRequested)
            break;
    }
    log.addFooter(kProductPage);
    log.saveToFile(m_files.logFile());
}

void SubmissionRun::submitEngine(const std::string &section, const EngineRequest &request, LogLines &log)
{
    const QString sectionText = text::toQString(section);
    Q_EMIT engineStarted(sectionText);
    const QString path = m_files.responseFile(section);
    QFile response(path);
    // Unbuffered: a reply of any size goes straight to the disk.
    if (!ProgramFiles::isSafeName(section)
        || !response.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw EFCreateError(path);
    if (m_proxyChoice) {
        const ProxySettings proxy = m_proxyChoice(request.url);
        HttpCli1.setProxy(proxy.server, proxy.port);
    }
    bool success = true;
    std::string errorText;
    try {
        switch (request.method) {
        case EngineRequest::Method::Get:
            HttpCli1.Get(request.url, response);
            break;
        case EngineRequest::Method::Post: {
            QBuffer body;
            body.setData(request.body.data(), static_cast<qsizetype>(request.body.size()));
            body.open(QIODevice::ReadOnly);
            HttpCli1.Post(request.url, body, response);
            break;
        }
        case EngineRequest::Method::Unsupported:
            success = false;
            break;
        }
    } catch (const EHttpException &) {
        success = false;
        errorText = HttpCli1.errorText();
    }
    response.close();

    if (success)
        log.addSuccess(section, text::fromQString(path));
    else
        log.addFailure(section, errorText);
    Q_EMIT engineDone(sectionText, success ? QStringLiteral("OK") : QStringLiteral("Failed"),
                      success ? path : text::toQString(errorText));
}

void SubmissionRun::skip()
{
    HttpCli1.Abort();
}

void SubmissionRun::stop()
{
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
