#pragma once

#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "platform/redaction.h"
#include "submit/protocol.h"
#include "submit/runprogress.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

class QEventLoop;

// What the run does for a protocol while an engine has its turn: its requests go through the
// run's client into the engine's response file, with the one retry rule; the page list is read
// once a run; the run's secrets are hidden in everything kept or told; and what is being done is
// told as it goes, never a header or a query.
class TurnExchange : public QObject, public EngineExchange
{
    Q_OBJECT

public:
    explicit TurnExchange(NetworkSettings network, QObject *parent = nullptr);

    // An engine's turn begins, its time and its progress with it.
    void beginTurn(const QString &engineSection, const std::string &pageSource);
    // The engine's response file, opened empty; false when it cannot be.
    bool openResponseFile(const QString &path);
    // The requests the engine is to get, for the progress.
    void willSend(const std::vector<EngineRequest> &requests);
    void closeResponseFile();
    double turnSeconds() const;
    // Whatever comes after the engine's turn is no longer its own.
    void endTurn();
    // The run's secrets and page lists go with it.
    void endRun();

    // The text, and a phrase in the reader's words, with the run's secrets hidden.
    std::string hidden(const std::string &text) const;
    Phrase hidden(const Phrase &phrase) const { return m_secrets.apply(phrase); }
    // Ends the request in progress, or the wait before a retry, as failed.
    void interrupt();

    // What the protocols ask of the run.
    const NetworkSettings &network() const override { return m_network; }
    ApiAnswer call(const EngineRequest &request, const OwnRequest &own, const Redaction &secrets) override;
    void tell(const QString &activity) override;
    bool pause(std::int64_t milliseconds) override;
    const PageList &pageList(const std::string &source) override;
    QByteArray fetchPageList(const std::string &address) override;
    const PageCheck &checkPage(const std::string &address, const KeptCheck *before) override;
    const RobotsTxt &robotsOf(const std::string &address) override;
    void checkPages(const std::vector<std::pair<std::string, const KeptCheck *>> &pages) override;
    void leftOut(const LeftOutAddress &address) override;
    void unreadable(const LeftOutAddress &sitemap) override;
    void hideSecrets(const Redaction &secrets) override;
    SendResult send(const EngineRequest &request, std::size_t number, const std::optional<OwnRequest> &own,
                    TooManyRequests tooMany) override;
    void undoLastReply() override;
    void taken(std::size_t addresses) override;

Q_SIGNALS:
    // What is being done, told whenever it changes and every second.
    void progressed(const RunProgress &progress);
    // An address no engine gets, a sitemap that could not be read, with the secrets hidden.
    void addressLeftOut(const LeftOutAddress &address);
    void sitemapUnreadable(const LeftOutAddress &sitemap);

private:
    SendResult sendOnce(const EngineRequest &request, std::size_t number, const std::optional<OwnRequest> &own);
    // The reply of a request of the program's own, as the response file keeps it.
    QByteArray keptReply(const QByteArray &body, const OwnRequest &own) const;
    bool waitBeforeRetry(int seconds);

    void HttpCli1Command(std::string &line);
    void HttpCli1HeaderBegin();
    void HttpCli1SendBegin();
    void HttpCli1SendData();
    void HttpCli1DocBegin();
    void HttpCli1DocData();
    void HttpCli1RequestDone();

    const NetworkSettings m_network;
    // HttpCli1 keeps the name it has in the window the run came from.
    THttpCli HttpCli1;
    std::optional<QFile> m_response; // the engine's response file, while it is sent to
    qint64 m_replyStart = 0;         // where the last reply begins in it
    QPointer<QEventLoop> m_wait;     // the wait before a retry, while it lasts
    Redaction m_secrets;             // of the run's engines, while it lasts
    // The page lists of the run, each read once, or why it could not be; the bytes of the site's
    // page source, which another kind of engine may read again (Google the sitemap itself).
    std::map<std::string, std::variant<PageList, std::string>> m_pageLists;
    // The checks of the run's pages, each made once, and what makes them.
    std::optional<PageChecker> m_checker;
    PageChecker &checker();
    std::unordered_map<std::string, PageCheck> m_checks;
    std::atomic<bool> m_stopChecks{false}; // Skip or Stop came while pages were checked at once
    std::map<std::string, QByteArray> m_sourceBytes;
    std::string m_pageSource;   // of the engine in turn
    RunProgress m_progress;     // of the engine in progress
    QElapsedTimer m_engineTime; // since its turn began
    QTimer m_everySecond;       // tells the time that goes by while a request waits
};
