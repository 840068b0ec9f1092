#pragma once

#include "catalogue/programfiles.h"
#include "platform/networksettings.h"
#include "submit/enginerequest.h"
#include "submit/engineresult.h"
#include "submit/protocol.h"
#include "submit/runprogress.h"
#include "submit/siteinfo.h"
#include "submit/turnexchange.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
class SubmissionRun : public QObject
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
    void addressLeftOut(const QString &address, const Phrase &reason);
    // A sitemap of the site's sitemap index that could not be read, told once per run.
    void sitemapUnreadable(const QString &sitemap, const Phrase &reason);
    // What a dry run would send.
    void requestPlanned(const QString &engineSection, const EngineRequest &request);

private:
    void submitEngines(const SubmissionSource &source);
    SubmissionProtocol &protocolOf(const TIniFile &catalogue, const std::string &section);
    void submitEngine(SubmissionProtocol &protocol, const EngineTurn &turn);
    void finishProtocols();
    void recordPages(const SiteValues &site, std::int64_t start, const QString &keptLog, LogLines &log) const;

    const ProgramFiles m_files;
    const ProtocolFactory m_makeProtocol;
    TurnExchange m_exchange; // what each engine's turn does on the network
    std::map<std::string, std::unique_ptr<SubmissionProtocol>> m_protocols; // of this run, by kind
    LogLines *m_log = nullptr;                                              // of this run, while it lasts
    QString m_keptLog;
    std::vector<std::string> m_sections; // the engines that had a turn in this run
    bool m_dryRun = false;
    // FStopRequested keeps the name it has in the window the run came from.
    bool FStopRequested = false;
};
