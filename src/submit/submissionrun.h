#pragma once

#include "catalogue/programfiles.h"
#include "platform/httpcli.h"
#include "platform/proxysettings.h"
#include "submit/keycheck.h"
#include "submit/siteinfo.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>

class QEventLoop;
struct EngineRequest;
class LogLines;

// What a run asks of its owner. It asks again each time it reaches an engine, so a change
// made during a run reaches the engines after it.
class SubmissionSource
{
public:
    virtual ~SubmissionSource() = default;

    // The automatic list: its length, the caption at a position, and whether it is ticked.
    virtual int engineCount() const = 0;
    virtual std::string engineCaption(int position) const = 0;
    virtual bool engineTicked(int position) const = 0;
    virtual SiteValues siteValues() const = 0;
};

// The submission run: each ticked engine of the catalogue that has an action and a method
// gets its form, its reply is kept as Report/<section>.html, and the log file is written at
// the end. The run waits for each request while events keep being dispatched, so Skip and
// Stop reach it.
class SubmissionRun : public QObject
{
    Q_OBJECT

public:
    explicit SubmissionRun(ProgramFiles files, QObject *parent = nullptr);

    THttpCli &http() { return HttpCli1; }
    // Chooses the proxy for each engine's address in place of the one set on http().
    void setProxyChoice(std::function<ProxySettings(const std::string &url)> choice)
    {
        m_proxyChoice = std::move(choice);
    }
    // Whether the last run ended through stop().
    bool stopped() const { return FStopRequested; }

    // Throws EFCreateError when a response file or the log file cannot be written; the run
    // ends there and writes no log file.
    void run(const SubmissionSource &source);
    // Ends the request in progress (or the wait before a retry) as failed; the run goes on
    // with the next engine.
    void skip();
    // Ends the request in progress (or the wait) as failed and the run after it.
    void stop();

Q_SIGNALS:
    void engineStarted(const QString &engineSection);
    void statusChanged(const QString &text);
    // "OK" with the response file, or "Failed" with the error text.
    void engineDone(const QString &engineSection, const QString &status, const QString &detail);

private:
    void submitEngine(const std::string &section, const EngineRequest &request, const SiteValues &site, LogLines &log);
    void useProxyFor(const std::string &url);
    bool send(const EngineRequest &request, const QString &path, std::string &errorText);
    bool waitBeforeRetry(int seconds);

    void HttpCli1Command(std::string &line);
    void HttpCli1HeaderBegin();
    void HttpCli1SendBegin();
    void HttpCli1SendData();
    void HttpCli1DocBegin();
    void HttpCli1DocData();
    void HttpCli1RequestDone();

    const ProgramFiles m_files;
    THttpCli HttpCli1;
    std::function<ProxySettings(const std::string &url)> m_proxyChoice;
    QPointer<QEventLoop> m_wait;        // the wait before a retry, while it lasts
    std::optional<KeyCheck> m_keyCheck; // of this run, once an IndexNow engine has come
    bool FStopRequested = false;
};
