#pragma once

#include "platform/httpmessage.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QEventLoop;
class QHostInfo;
class QIODevice;
class QTcpSocket;

// An HTTP/1.0 client: one new connection per request, the reply body streamed into the
// reply sink until the server closes. Get and Post wait for the request to end while
// events keep being dispatched, so that the window stays live and Abort can reach them.
// Texts are UTF-8; a server's reason phrase is read as UTF-8 when it is valid UTF-8, else
// in the Windows code page.
class THttpCli : public QObject
{
    Q_OBJECT

public:
    enum class RequestType { Get, Post };

    // Called as the request goes on; any of them may be empty.
    struct Events {
        std::function<void(std::string &line)> OnCommand; // each header line before it is sent
        std::function<void()> OnHeaderBegin;
        std::function<void()> OnSendBegin;
        std::function<void(const char *data, qint64 length)> OnSendData;
        std::function<void()> OnDocBegin;
        std::function<void(const char *data, qint64 length)> OnDocData;
        std::function<void(RequestType type, int error)> OnRequestDone; // posted, after Get or Post returned
    };

    // What the last request came to: the status code and reason phrase of the reply (0 and
    // empty when none arrived), the body bytes received (a failure's too), and the seconds
    // its Retry-After asked for.
    struct Outcome {
        int statusCode = 0;
        std::string reasonPhrase;
        qint64 bodyBytes = 0;
        std::optional<int> retryAfterSeconds;
    };

    explicit THttpCli(QObject *parent = nullptr);
    ~THttpCli() override;

    void setEvents(Events events) { m_events = std::move(events); }
    // server empty: no proxy; else [scheme://]host[:port], port used when server names none.
    void setProxy(std::string server, std::string port);
    const std::string &Proxy() const { return m_proxy; }
    const std::string &ProxyPort() const { return m_proxyPort; }

    // Empty, the default: requests as the form engines get them. Else the requests of the
    // program's own: they carry this User-Agent and a Host line with a port of the address's own.
    void setUserAgent(std::string userAgent) { m_userAgent = std::move(userAgent); }

    // A request that makes no progress for this long fails with "Connection timed out";
    // zero, the default, waits as long as it takes.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // The reply body goes to sink; a POST sends body from its start, as form data unless
    // contentType says otherwise. Both throw EHttpException when the request fails.
    void Get(const std::string &url, QIODevice &sink);
    void Post(const std::string &url, QIODevice &body, QIODevice &sink, const std::string &contentType = {});
    // Ends the request in progress as failed; no effect when none is in progress.
    void Abort();

    bool busy() const { return m_phase != Phase::Idle; }
    const std::string &errorText() const { return m_errorText; }
    const Outcome &lastOutcome() const { return m_outcome; }
    qint64 sentCount() const { return m_sentCount; }
    qint64 rcvdCount() const { return m_rcvdCount; }

    static constexpr int kMaxRedirections = 20;
    static constexpr qint64 kSendChunkSize = 8192;

private:
    enum class Phase { Idle, Resolving, Connecting, Tunnelling, Encrypting, Sending, ReceivingHeader, ReceivingBody };

    void request(RequestType type, const std::string &url, QIODevice *body, QIODevice &sink);
    void startAttempt();
    void lookedUp(const QHostInfo &info);
    void connectToNextAddress();
    void connected();
    void tunnelReplyArrived();
    void sendRequest();
    void sendNextChunk();
    void readyRead();
    void receive(std::string_view data);
    void remoteClosed();
    void socketFailed();
    void redirect(const std::string &location);
    void finish(bool success, std::string errorText = {}, int errorCode = 0);
    void noteProgress();
    bool isFailureReply() const;
    void finishReply();
    void dropSocket();

    Events m_events;
    std::string m_proxy;
    std::string m_proxyPort = "80";
    QIODevice *m_body = nullptr;
    std::string m_contentType;
    std::string m_userAgent;
    QIODevice *m_sink = nullptr;
    Phase m_phase = Phase::Idle;
    RequestType m_type = RequestType::Get;
    HttpAddress m_target;
    bool m_throughProxy = false;
    bool m_tunnel = false;
    std::string m_connectHost;
    quint16 m_connectPort = 0;
    QList<QHostAddress> m_addresses;
    int m_lookupId = -1;
    std::unique_ptr<QTcpSocket> m_socket;
    bool m_inConnectCall = false;
    HttpReplyHeader m_header;
    HttpReplyHeader m_tunnelHeader;
    qint64 m_sentCount = 0;
    bool m_bodyPending = false; // POST body bytes remain to be sent
    qint64 m_rcvdCount = 0;
    qint64 m_bodyLength = 0;
    int m_redirections = 0;
    bool m_finished = false;
    bool m_success = false;
    std::string m_errorText;
    int m_errorCode = 0;
    Outcome m_outcome;
    std::chrono::milliseconds m_timeout{0};
    QTimer m_idleTimer;
    QPointer<QEventLoop> m_loop;
};
