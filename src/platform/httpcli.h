#pragma once

#include "platform/httpconnection.h"
#include "platform/httpmessage.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

class QEventLoop;
class QIODevice;

// How a request of the program's own (key file, page list, IndexNow, the webmaster APIs)
// differs from a form engine's, whose request and reading stay as they always were: it names
// the program and the port it goes to, it counts as answered only once a whole status line
// has come, and it reads at most so many body bytes for at most so long.
struct OwnRequest {
    std::string userAgent;
    std::string peer = "engine";            // who answers, as the error texts name it
    qint64 bodyLimit = 0;                   // the most body bytes kept, the rest never read; 0: all
    std::chrono::milliseconds timeLimit{0}; // for the whole request, however it goes; 0: none
    // The Authorization header's value (a bearer token), sent to the address's own origin
    // only: a redirection elsewhere ends the request. It never appears in an error text.
    std::string authorization;
    // Asks the server to keep the connection open for the next request to the same origin
    // (Connection: keep-alive); a direct connection only, never through a proxy.
    bool keepAlive = false;
    // It carries a credential (in its Authorization, its address or its body): it is never
    // redirected to another origin, and it goes over plain http only to this machine, unless
    // clear text is allowed (an engine that documents only http).
    bool credentialed = false;
    bool clearTextAllowed = false;
    // More header lines, "Name: value" (a conditional GET's If-None-Match).
    std::vector<std::string> headerFields;
    // A 3xx is followed; when not, it is the request's answer (a failure, as any other than 2xx).
    bool followRedirections = true;

    bool carriesCredential() const { return credentialed || !authorization.empty(); }
};

// An HTTP/1.0 request at a time over the client's connection: the head, the body sent in
// pieces, the reply's header and its body streamed into the reply sink until the server closes,
// redirections followed; an own request that asks for it may keep the connection for the next
// one to the same origin, when the server agrees and tells the body's length. Get and Post
// wait for the request to end while events keep being dispatched, so that the window stays
// live and Abort can reach them. Texts are UTF-8; a server's reason phrase is read as UTF-8
// when it is valid UTF-8, else in the Windows code page.
class THttpCli : public QObject
{
    Q_OBJECT

public:
    enum class RequestType { Get, Post, Put };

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
    // empty when none arrived), the body bytes received (a failure's too), the length the
    // reply announced, the seconds its Retry-After asked for, and whether the body went past
    // the limit of an own request (which kept only the limit), and whether it was compressed.
    struct Outcome {
        int statusCode = 0;
        std::string reasonPhrase;
        qint64 bodyBytes = 0;
        std::optional<std::uint64_t> contentLength;
        std::optional<int> retryAfterSeconds;
        bool bodyCut = false;
        bool bodyEncoded = false;                                      // compressed, as its Content-Encoding said
        std::vector<std::pair<std::string, std::string>> headerFields; // of the last reply, as they came
    };

    explicit THttpCli(QObject *parent = nullptr);
    ~THttpCli() override;

    void setEvents(Events events) { m_events = std::move(events); }
    // server empty: no proxy; else [scheme://]host[:port], port used when server names none.
    void setProxy(std::string server, std::string port) { m_connection.setProxy(std::move(server), std::move(port)); }

    // A request that makes no progress for this long fails with "Connection timed out";
    // zero, the default, waits as long as it takes.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // The reply body goes to sink; a POST sends body from its start, as form data unless
    // contentType says otherwise. Without `own`, a form engine's request. Both throw
    // EHttpException when the request fails.
    void Get(const std::string &url, QIODevice &sink, const std::optional<OwnRequest> &own = std::nullopt);
    void Post(const std::string &url, QIODevice &body, QIODevice &sink, const std::string &contentType = {},
              const std::optional<OwnRequest> &own = std::nullopt);
    // A PUT of the body, a request of the program's own.
    void Put(const std::string &url, QIODevice &body, QIODevice &sink, const std::string &contentType,
             const OwnRequest &own);
    // Ends the request in progress as failed; no effect when none is in progress.
    void Abort();

    bool busy() const { return m_phase != Phase::Idle; }
    // Where the request in progress goes: after a redirection, its new address.
    const HttpAddress &target() const { return m_target; }
    const std::string &errorText() const { return m_errorText; }
    const Outcome &lastOutcome() const { return m_outcome; }
    qint64 sentCount() const { return m_sentCount; }
    qint64 rcvdCount() const { return m_rcvdCount; }

    static constexpr int kMaxRedirections = 20;
    static constexpr qint64 kSendChunkSize = 8192;

private:
    enum class Phase { Idle, Connecting, Sending, ReceivingHeader, ReceivingBody };

    void request(RequestType type, const std::string &url, QIODevice *body, QIODevice &sink,
                 const std::optional<OwnRequest> &own);
    void startAttempt();
    void sendRequest();
    void sendNextChunk();
    void readyRead();
    void receive(std::string_view data);
    void remoteClosed();
    void socketFailed(QAbstractSocket::SocketError error, const QString &systemText);
    void redirect(const std::string &location);
    void finish(bool success, std::string errorText = {}, int errorCode = 0);
    void noteProgress();
    bool isFailureReply() const;
    void finishReply();
    void endedWithoutAnswer();
    bool retryOnNewConnection();
    bool replyEnded() const;
    bool connectionKept() const;
    bool isRedirection() const;

    Events m_events;
    HttpConnection m_connection;
    QIODevice *m_body = nullptr;
    std::string m_contentType;
    std::optional<OwnRequest> m_own;
    QIODevice *m_sink = nullptr;
    Phase m_phase = Phase::Idle;
    RequestType m_type = RequestType::Get;
    HttpAddress m_target;
    bool m_keepSocket = false; // the reply ended where its length said, and the server keeps it
    HttpReplyHeader m_header;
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
    bool m_bodyCut = false;
    std::chrono::milliseconds m_timeout{0};
    QTimer m_idleTimer;
    QTimer m_timeLimit;
    QPointer<QEventLoop> m_loop;
};
