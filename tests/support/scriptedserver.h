#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// An HTTP server on a loopback port for one test: it records the raw bytes of every
// request and plays back the replies it was given, one per connection, in order.
class ScriptedServer : public QObject
{
    Q_OBJECT

public:
    struct Reply {
        QByteArray head = "HTTP/1.0 200 OK\r\n\r\n"; // sent as it stands
        QList<QByteArray> bodyChunks = {};
        int chunkDelayMs = 0;
        bool silent = false;          // sends nothing and keeps the connection open
        bool closeAtOnce = false;     // closes as soon as the request has arrived
        bool endAtFirstBytes = false; // closes as soon as any bytes arrive (a TLS handshake's first)
        bool reset = false;           // closes with a reset rather than an orderly close
        bool endless = false;         // after the chunks, sends body bytes for as long as the client reads
        // Answers once the request's header has arrived, and closes once the whole body has,
        // as a server that answers before it has read the body does.
        bool beforeBody = false;
    };

    // On a port of its own, or on the port given (which may be taken: see listening()).
    explicit ScriptedServer(quint16 port = 0, QObject *parent = nullptr);

    bool listening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QByteArray url(const QByteArray &pathAndQuery) const;

    // Replies for the next connections; when none is left, "200 OK" with an empty body.
    QList<Reply> replies;
    // The raw bytes of each connection's request, header and body.
    QList<QByteArray> requests;
    // Called when a request has arrived, before its reply.
    std::function<void()> onRequest;
    // When set, makes each reply from its whole request, in place of the replies above.
    std::function<Reply(const QByteArray &request)> answer;

private:
    void accept();
    void play(QTcpSocket *socket, const Reply &reply);

    QTcpServer m_server;
};

// A request is whole when its header has ended and as many body bytes as its
// Content-Length names have followed.
bool isWholeRequest(const QByteArray &bytes);

Q_DECLARE_METATYPE(ScriptedServer::Reply)
