#pragma once

#include "catalogue/programfiles.h"
#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "platform/redaction.h"
#include "submit/enginerequest.h"
#include "submit/engineresult.h"
#include "submit/protocol.h"
#include "submit/runprogress.h"
#include "submit/siteinfo.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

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

// The submission run: each ticked engine of the catalogue has its turn through the protocol
// its section names; what it is sent is answered into Report/<section>.html, and the log
// file is written at the end. The run waits for each request while events keep being
// dispatched, so Skip and Stop reach it.
class SubmissionRun : public QObject, private EngineExchange
{
    Q_OBJECT

public:
    SubmissionRun(ProgramFiles files, NetworkSettings network, ProtocolFactory protocols, QObject *parent = nullptr);

    // Whether the last run ended through stop().
    bool stopped() const { return FStopRequested; }
    // A dry run reads what the engines need (a key file, the pages), and tells each request it
    // would send through requestPlanned; it sends no submission and writes no file.
    void setDryRun(bool dryRun) { m_dryRun = dryRun; }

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
    void submitEngines(const SubmissionSource &source);
    SubmissionProtocol &protocolOf(const TIniFile &catalogue, const std::string &section);
    void submitEngine(SubmissionProtocol &protocol, const EngineTurn &turn);
    void finishProtocols();
    bool waitBeforeRetry(int seconds);

    // What the protocols ask of the run.
    const NetworkSettings &network() const override { return m_network; }
    ApiAnswer call(const EngineRequest &request, const OwnRequest &own, const Redaction &secrets) override;
    void tell(const QString &activity) override;
    const PageList &pageList(const std::string &source) override;
    QByteArray fetchPageList(const std::string &address) override;
    void leftOut(const LeftOutAddress &address) override;
    void unreadable(const LeftOutAddress &sitemap) override;
    void hideSecrets(const Redaction &secrets) override;
    SendResult send(const EngineRequest &request, std::size_t number, const std::optional<OwnRequest> &own,
                    TooManyRequests tooMany) override;
    SendResult sendOnce(const EngineRequest &request, std::size_t number, const std::optional<OwnRequest> &own);
    void undoLastReply() override;
    // The reply of a request of the program's own, as the response file keeps it.
    QByteArray keptReply(const QByteArray &body, const OwnRequest &own) const;
    QString told(const Phrase &phrase, Wording wording) const;
    void taken(std::size_t addresses) override;

    void HttpCli1Command(std::string &line);
    void HttpCli1HeaderBegin();
    void HttpCli1SendBegin();
    void HttpCli1SendData();
    void HttpCli1DocBegin();
    void HttpCli1DocData();
    void HttpCli1RequestDone();

    const ProgramFiles m_files;
    const NetworkSettings m_network;
    const ProtocolFactory m_makeProtocol;
    // HttpCli1 and FStopRequested keep the names they have in the window the run came from.
    THttpCli HttpCli1;
    std::map<std::string, std::unique_ptr<SubmissionProtocol>> m_protocols; // of this run, by kind
    LogLines *m_log = nullptr;                                              // of this run, while it lasts
    std::optional<QFile> m_response; // the engine's response file, while it is sent to
    qint64 m_replyStart = 0;         // where the last reply begins in it
    QPointer<QEventLoop> m_wait;     // the wait before a retry, while it lasts
    Redaction m_secrets;             // of the run's engines, while it lasts
    // The page lists of the run, each read once, or why it could not be; the bytes of the site's
    // page source, which another kind of engine may read again (Google the sitemap itself).
    std::map<std::string, std::variant<PageList, std::string>> m_pageLists;
    std::map<std::string, QByteArray> m_sourceBytes;
    std::string m_pageSource;   // of the engine in turn
    RunProgress m_progress;     // of the engine in progress
    QElapsedTimer m_engineTime; // since its turn began
    QTimer m_everySecond;       // tells the time that goes by while a request waits
    QString m_keptLog;
    bool m_dryRun = false;
    bool FStopRequested = false;
};
