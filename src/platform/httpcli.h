#pragma once

#include "platform/httpmessage.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class QEventLoop;
class QHostInfo;
class QIODevice;
class QTcpSocket;

// A failed request; what() holds the client's error text in UTF-8.
class EHttpException : public std::runtime_error
{
public:
    explicit EHttpException(const std::string &errorText);
};

// An HTTP/1.0 client: one new connection per request, the reply body streamed into the
// reply sink until the server closes. Get and Post wait for the request to end while
// events keep being dispatched, so that the window stays live and Abort can reach them.
class THttpCli : public QObject
{
    Q_OBJECT

public:
    enum class RequestType { Get, Post };

    explicit THttpCli(QObject *parent = nullptr);
    ~THttpCli() override;

    // Settings, read when a request (or a redirection of it) starts. Texts are code page bytes.
    std::string URL;
    std::string Proxy;              // empty: no proxy; else [scheme://]host[:port]
    std::string ProxyPort = "80";   // used when Proxy names no port
    std::string ContentTypePost = "application/x-www-form-urlencoded";
    QIODevice *RcvdStream = nullptr; // the reply sink
    QIODevice *SendStream = nullptr; // the body of a POST, from its current position

    std::function<void(std::string &line)> OnCommand;
    std::function<void()> OnHeaderBegin;
    std::function<void()> OnSendBegin;
    std::function<void(const char *data, qint64 length)> OnSendData;
    std::function<void()> OnDocBegin;
    std::function<void(const char *data, qint64 length)> OnDocData;
    std::function<void(RequestType type, int error)> OnRequestDone; // posted, after Get or Post returned

    // Throw EHttpException when the request fails.
    void Get();
    void Post();
    // Ends the request in progress as failed; no effect when none is in progress.
    void Abort();

    bool Busy() const { return m_phase != Phase::Idle; }
    const std::string &ErrorText() const { return m_errorText; }
    qint64 SentCount() const { return m_sentCount; }
    qint64 RcvdCount() const { return m_rcvdCount; }

    static constexpr int kMaxRedirections = 20;
    static constexpr qint64 kSendChunkSize = 8192;

private:
    enum class Phase { Idle, Resolving, Connecting, Tunnelling, Encrypting, Sending, ReceivingHeader, ReceivingBody };

    void request(RequestType type);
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
    void dropSocket();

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
    qint64 m_rcvdCount = 0;
    qint64 m_bodyLength = 0;
    int m_redirections = 0;
    bool m_finished = false;
    bool m_success = false;
    std::string m_errorText;
    int m_errorCode = 0;
    QPointer<QEventLoop> m_loop;
};
