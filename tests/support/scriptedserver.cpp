/*
 * Plays scripted HTTP answers over loopback sockets, driven by the event loop. Each accepted
 * connection gets a slot in requests and a reply; its bytes gather in the slot until the request
 * is whole, and then play sends the head and hands the body to a ChunkPlayer. Replies that end at
 * the first bytes or answer before the body are dealt with while the bytes still arrive.
 */
#include "scriptedserver.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace {

void end(QTcpSocket *socket, bool reset)
{
    if (!reset) {
        socket->disconnectFromHost();
        return;
    }
    // No time to linger: the close becomes a reset.
    const linger noLinger{1, 0};
    ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
    socket->abort();
}

// Sends the body chunks one after another, then closes, or with an endless reply goes on
// sending for as long as the client reads; it lives and dies with its socket.
class ChunkPlayer : public QObject
{
public:
    ChunkPlayer(QTcpSocket *socket, const ScriptedServer::Reply &reply)
        : QObject(socket)
        , m_socket(socket)
        , m_chunks(reply.bodyChunks)
        , m_delayMs(reply.chunkDelayMs)
        , m_reset(reply.reset)
        , m_endless(reply.endless)
    {
    }

    void sendNext()
    {
        if (!m_chunks.isEmpty()) {
            m_socket->write(m_chunks.takeFirst());
            // The timer is bound to this player, so it does not fire once the socket has taken the
            // player with it. With two chunks and a delay of 10 ms, they are written at about 0
            // and 10 ms and the connection ends at about 20.
            QTimer::singleShot(m_delayMs, this, &ChunkPlayer::sendNext);
        } else if (m_endless) {
            connect(m_socket, &QTcpSocket::bytesWritten, this, &ChunkPlayer::fill);
            fill();
        } else {
            end(m_socket, m_reset);
        }
    }

private:
    void fill()
    {
        static const QByteArray filler(64 * 1024, 'x');
        // Keeps up to 256 KiB queued and returns; bytesWritten calls this again as the client
        // reads, so an endless body neither blocks the loop nor fills memory.
        while (m_socket->bytesToWrite() < 4 * filler.size())
            m_socket->write(filler);
    }

    QTcpSocket *m_socket;
    QList<QByteArray> m_chunks;
    int m_delayMs;
    bool m_reset;
    bool m_endless;
};

} // namespace

bool isWholeRequest(const QByteArray &bytes)
{
    const auto headerEnd = bytes.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    static const QRegularExpression contentLength(QStringLiteral("\r\nContent-Length: (\\d+)\r\n"));
    // The two extra bytes keep the line break of the last header, which the pattern needs when
    // Content-Length comes last. Without a match the body counts as empty.
    const auto match = contentLength.match(QString::fromLatin1(bytes.left(headerEnd + 2)));
    const qsizetype bodyLength = match.hasMatch() ? match.captured(1).toLongLong() : 0;
    return bytes.size() >= headerEnd + 4 + bodyLength;
}

ScriptedServer::ScriptedServer(quint16 port, QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedServer::accept);
    // Only a failure on a port of the system's choice is fatal; a given port that is taken leaves
    // listening() false.
    if (!m_server.listen(QHostAddress::LocalHost, port) && port == 0)
        qFatal("the scripted server cannot listen: %s", qPrintable(m_server.errorString()));
}

QByteArray ScriptedServer::url(const QByteArray &pathAndQuery) const
{
    return "http://127.0.0.1:" + QByteArray::number(port()) + pathAndQuery;
}

void ScriptedServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Chosen on acceptance, so replies follow the order of connections, not that in which
        // requests become whole. With answer set, none is used up.
        const Reply reply = answer || replies.isEmpty() ? Reply{} : replies.takeFirst();
        // An index stays valid when later connections make the list grow, where a reference might
        // not.
        const qsizetype index = requests.size();
        requests.append(QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, reply, index] {
            if (isWholeRequest(requests[index]))
                return;
            // Noted before the new bytes are added, so that the early answer is written once, on
            // the read that completes the header.
            const bool headerHadArrived = requests[index].contains("\r\n\r\n");
            requests[index] += socket->readAll();
            if (reply.endAtFirstBytes)
                return end(socket, reply.reset);
            if (reply.beforeBody) {
                if (!headerHadArrived && requests[index].contains("\r\n\r\n"))
                    socket->write(reply.head + reply.bodyChunks.join());
                if (isWholeRequest(requests[index]))
                    socket->disconnectFromHost();
                return;
            }
            if (!isWholeRequest(requests[index]))
                return;
            // A copy runs, so that the callback may replace or clear itself.
            if (const auto callback = onRequest)
                callback();
            play(socket, answer ? answer(requests[index]) : reply);
        });
        // Deleting the socket also deletes its ChunkPlayer.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ScriptedServer::play(QTcpSocket *socket, const Reply &reply)
{
    if (reply.silent)
        return;
    if (reply.closeAtOnce)
        return end(socket, reply.reset);
    socket->write(reply.head);
    auto *player = new ChunkPlayer(socket, reply);
    player->sendNext();
}
