#pragma once

#include "catalogue/programfiles.h"
#include "platform/httpcli.h"
#include "platform/proxysettings.h"
#include "platform/usersettings.h"
#include "submit/answerwords.h"
#include "submit/enginerequest.h"
#include "submit/indexnowbatch.h"
#include "submit/pagechanges.h"
#include "submit/pagesource.h"
#include "submit/runprogress.h"
#include "submit/siteinfo.h"
#include "submit/submissionrecord.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

#include <vector>

class QEventLoop;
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
    // The page source in it is ready to read: an address, or an absolute path.
    virtual SiteValues siteValues() const = 0;
};

// How an engine's submission ended.
struct EngineResult {
    QString engineSection;
    QString status;       // "OK" or "Failed"
    QString detail;       // the response file of an OK, the error text of a failure
    QString responseFile; // the reply kept, empty when nothing was kept
    // The HTTP status that decided the outcome: the failed request's, else 202 when the engine
    // still checks the key, else the last reply's; the key file's when the key check failed;
    // 0 when none came.
    int code = 0;
    std::size_t addresses = 0;         // how many of the site's addresses the engine took
    std::size_t batches = 0;           // the requests the engine was to get; 0 when it got none
    std::size_t failedBatch = 0;       // the request that failed, counted from 1; 0 when none did
    std::optional<PageCounts> changes; // when only changed pages were to be sent
    // What the engine did not get that it should have, though what it got went well; a run
    // with warnings did not do all it was asked to.
    QStringList warnings;
    double seconds = 0;
};

// What the engine's own answers came to, for their words.
Answer answerOf(const EngineResult &result);

// The submission run: each ticked engine of the catalogue that has an action and a method
// gets its form, its reply is kept as Report/<section>.html, and the log file is written at
// the end. An IndexNow engine gets nothing until the site's key file answers with the key;
// when the site has pages, it gets them in batches of JSON in place of its form. What each
// IndexNow engine took is kept in the site's record, from which a run may send only what
// changed. The run waits for each request while events keep being dispatched, so Skip and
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
    // How long the key check, a page list and an engine's answer may take as a whole.
    void setTimeLimits(TimeLimits limits) { m_limits = limits; }
    // Whether the last run ended through stop().
    bool stopped() const { return FStopRequested; }
    // A dry run reads the key file and the pages, and tells each request it would send
    // through requestPlanned; it sends no submission and writes no file.
    void setDryRun(bool dryRun) { m_dryRun = dryRun; }
    // Whether the IndexNow engines of the last run could be sent to: the key check passed and
    // the pages could be read (true when the run had no IndexNow engine).
    bool indexNowReady() const { return !m_indexNow || m_indexNow->ready; }

    // Throws EFCreateError when a response file or the log file cannot be written; the run
    // ends there and writes no log file.
    void run(const SubmissionSource &source);
    // Ends the request in progress (or the wait before a retry) as failed; the run goes on
    // with the next engine.
    void skip();
    // Ends the request in progress (or the wait) as failed and the run after it.
    void stop();

    // Where the log of the last run is kept (LogFile.html is replaced by the next run).
    const QString &keptLog() const { return m_keptLog; }

Q_SIGNALS:
    // The run has begun at this moment, which names its log.
    void started(const QDateTime &moment);
    void engineStarted(const QString &engineSection);
    // What is being done, told whenever it changes and every second.
    void progressed(const RunProgress &progress);
    void engineDone(const EngineResult &result);
    // An address of the site's pages that no engine gets, told once per run.
    void addressLeftOut(const QString &address, const QString &reason);
    // A sitemap of the site's sitemap index that could not be read, told once per run.
    void sitemapUnreadable(const QString &sitemap, const QString &reason);
    // What a dry run would send.
    void requestPlanned(const QString &engineSection, const EngineRequest &request);

private:
    // What IndexNow engines get in this run, found out before the first of them.
    struct IndexNowPlan {
        bool ready = false;
        std::string verdict; // why nothing can be sent, when not ready
        int verdictCode = 0; // the key file's HTTP status, when the key check said so
        // Batches go when the pages come from a page list; else the engine gets its form.
        PageListState list = PageListState::None;
        std::size_t unreadableSitemaps = 0;
        IndexNowPages selected;  // the pages, or the site's own address without a list
        SubmissionRecord record; // what each engine took before this run, and in it
        QString recordFile;
        std::string recordDamage; // what of the record could not be read
    };

    void submitEngines(const SubmissionSource &source, LogLines &log);
    void prepareIndexNow(const SiteValues &site, LogLines &log);
    void readPageList(const SiteValues &site, LogLines &log);
    void readRecord(IndexNowPlan &plan) const;
    void saveRecord();
    std::vector<EngineRequest> requestsFor(const EngineRequest &request, const PagesToSend &toSend,
                                           const SiteValues &site) const;
    void submitEngine(const std::string &section, const EngineRequest &request, const SiteValues &site, LogLines &log);
    QStringList warningsFor(const std::string &section, const PagesToSend &toSend) const;
    void noteTakenPages(const std::string &section, const PagesToSend &sent, std::size_t accepted);
    bool sendAll(const std::vector<EngineRequest> &requests, const QString &path, EngineResult &result,
                 std::string &errorText);
    std::optional<int> retryWait(const EngineRequest &request, std::string &errorText);
    void useProxyFor(const std::string &url);
    bool send(const EngineRequest &request, QFile &response, std::string &errorText);
    bool waitBeforeRetry(int seconds);
    void tell(const QString &activity);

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
    QPointer<QEventLoop> m_wait;            // the wait before a retry, while it lasts
    std::optional<IndexNowPlan> m_indexNow; // of this run, once an IndexNow engine has come
    TimeLimits m_limits;
    RunProgress m_progress;     // of the engine in progress
    QElapsedTimer m_engineTime; // since its turn began
    QTimer m_everySecond;       // tells the time that goes by while a request waits
    QString m_keptLog;
    bool m_dryRun = false;
    bool FStopRequested = false;
};
