#include "platform/httpconnection.h"

#include "platform/socketerrors.h"
#include "platform/text.h"

#include <QHostInfo>
#include <QSslSocket>

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t kReadChunkSize = 64 * 1024;

QString hostForConnecting(const std::string &host)
{
    QString name = text::toQString(host);
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace

HttpConnection::HttpConnection(QObject *parent)
    : QObject(parent)
{
}

HttpConnection::~HttpConnection()
{
    close();
}

void HttpConnection::setProxy(std::string server, std::string port)
{
    m_proxy = std::move(server);
    m_proxyPort = std::move(port);
}

void HttpConnection::open(const HttpAddress &target, bool reuse)
{
    close();
    m_target = target;
    m_reused = false;
    m_tunnelHeader = {};
    m_phase = Phase::Resolving;
    m_throughProxy = !m_proxy.empty();
    m_tunnel = m_throughProxy && m_target.isHttps();
    const auto endpoint = m_throughProxy ? proxyEndpoint(m_proxy, m_proxyPort) : targetEndpoint(m_target);
    if (!endpoint)
        return fail(m_throughProxy ? "Invalid proxy port" : "Invalid port in the address", 0);
    m_connectHost = endpoint->host;
    m_connectPort = endpoint->port;
    if (reuseKeptSocket(reuse))
        return;

    const QString host = hostForConnecting(m_connectHost);
    QHostAddress literal;
    if (literal.setAddress(host)) {
        m_addresses = {literal};
        connectToNextAddress();
        return;
    }
    if (host.isEmpty())
        return fail("can't resolve hostname to IP address", 11001);
    m_lookupId = QHostInfo::lookupHost(host, this, &HttpConnection::lookedUp);
}

void HttpConnection::keep()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_keptSocket = std::move(m_socket);
    m_keptOrigin = origin();
    close();
}

void HttpConnection::close()
{
    if (m_lookupId != -1) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
    }
    dropSocket();
    m_addresses.clear();
    m_phase = Phase::Idle;
}

void HttpConnection::fail(std::string errorText, int errorCode)
{
    close();
    Q_EMIT failed(errorText, errorCode);
}

void HttpConnection::lookedUp(const QHostInfo &info)
{
    if (info.lookupId() != m_lookupId || m_phase != Phase::Resolving)
        return;
    m_lookupId = -1;
    Q_EMIT progressed();
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
        return fail("can't resolve hostname to IP address", 11001);
    m_addresses = info.addresses();
    std::stable_partition(m_addresses.begin(), m_addresses.end(), [](const QHostAddress &address) {
        return address.protocol() == QAbstractSocket::IPv4Protocol;
    });
    connectToNextAddress();
}

void HttpConnection::connectToNextAddress()
{
    dropSocket();
    m_phase = Phase::Connecting;
    const QHostAddress address = m_addresses.takeFirst();
    if (m_target.isHttps())
        m_socket = std::make_unique<QSslSocket>();
    else
        m_socket = std::make_unique<QTcpSocket>();
    QTcpSocket *socket = m_socket.get();
    watchSocket();

    m_inConnectCall = true;
    if (m_target.isHttps() && !m_tunnel) {
        static_cast<QSslSocket *>(socket)->connectToHostEncrypted(address.toString(), m_connectPort,
                                                                  hostForConnecting(m_target.host));
    } else {
        socket->connectToHost(address, m_connectPort);
    }
    m_inConnectCall = false;
}

void HttpConnection::watchSocket()
{
    QTcpSocket *socket = m_socket.get();
    connect(socket, &QTcpSocket::connected, this, &HttpConnection::connected);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::socketReadyRead);
    connect(socket, &QTcpSocket::bytesWritten, this, &HttpConnection::socketBytesWritten);
    connect(socket, &QTcpSocket::disconnected, this, &HttpConnection::remoteClosed);
    connect(socket, &QTcpSocket::errorOccurred, this, &HttpConnection::socketFailed);
    if (auto *ssl = qobject_cast<QSslSocket *>(socket))
        connect(ssl, &QSslSocket::encrypted, this, &HttpConnection::encrypted);
}

std::string HttpConnection::origin() const
{
    return m_target.scheme + "://" + m_connectHost + ":" + std::to_string(m_connectPort);
}

bool HttpConnection::reuseKeptSocket(bool reuse)
{
    std::unique_ptr<QTcpSocket> kept = std::move(m_keptSocket);
    if (!kept || !reuse || m_throughProxy || m_keptOrigin != origin()
        || kept->state() != QAbstractSocket::ConnectedState || kept->bytesAvailable() > 0)
        return false;
    m_socket = std::move(kept);
    watchSocket();
    m_reused = true;
    becomeOpen();
    return true;
}

void HttpConnection::connected()
{
    if (m_phase != Phase::Connecting)
        return;
    Q_EMIT progressed();
    // A body goes in pieces as the socket takes them: without this, each piece would wait
    // for the server's delayed acknowledgement of the one before.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (m_tunnel) {
        m_phase = Phase::Tunnelling;
        const std::string authority =
            m_target.host + ":" + (m_target.portText.empty() ? std::string("443") : m_target.portText);
        const std::string connectRequest = "CONNECT " + authority + " HTTP/1.0\r\nHost: " + authority + "\r\n\r\n";
        m_socket->write(connectRequest.data(), static_cast<qint64>(connectRequest.size()));
    } else if (m_target.isHttps()) {
        m_phase = Phase::Encrypting;
    } else {
        becomeOpen();
    }
}

void HttpConnection::tunnelReplyArrived()
{
    std::array<char, kReadChunkSize> buffer;
    while (m_phase == Phase::Tunnelling && m_socket->bytesAvailable() > 0) {
        const qint64 length = m_socket->read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (length <= 0)
            return;
        m_tunnelHeader.feed({buffer.data(), static_cast<std::size_t>(length)});
        if (m_tunnelHeader.state() == HttpReplyHeader::State::TooLarge)
            return fail("Reply header too large", 0);
        if (m_tunnelHeader.state() != HttpReplyHeader::State::Complete)
            continue;
        const int status = m_tunnelHeader.statusCode();
        if (status < 200 || status > 299)
            return fail(m_tunnelHeader.reasonPhrase().empty() ? "Proxy refused the tunnel"
                                                              : text::fromForeignBytes(m_tunnelHeader.reasonPhrase()),
                        status);
        m_phase = Phase::Encrypting;
        auto *ssl = static_cast<QSslSocket *>(m_socket.get());
        ssl->setPeerVerifyName(hostForConnecting(m_target.host));
        ssl->startClientEncryption();
    }
}

void HttpConnection::encrypted()
{
    if (m_phase == Phase::Encrypting)
        becomeOpen();
}

void HttpConnection::becomeOpen()
{
    m_phase = Phase::Open;
    Q_EMIT ready();
}

void HttpConnection::socketReadyRead()
{
    Q_EMIT progressed();
    if (m_phase == Phase::Tunnelling)
        tunnelReplyArrived();
    else if (m_phase == Phase::Open)
        Q_EMIT readyRead();
}

void HttpConnection::socketBytesWritten()
{
    Q_EMIT progressed();
    if (m_phase == Phase::Open)
        Q_EMIT bytesWritten();
}

void HttpConnection::remoteClosed()
{
    switch (m_phase) {
    case Phase::Idle:
        return;
    case Phase::Open:
        Q_EMIT closed();
        return;
    case Phase::Tunnelling:
        return fail("The proxy closed the connection", 10054);
    default:
        // The connection ended before the request could go out: during the TLS handshake.
        return fail(winsockError(QAbstractSocket::RemoteHostClosedError, {}).withCode(), 10054);
    }
}

void HttpConnection::socketFailed()
{
    if (!m_socket || m_phase == Phase::Idle)
        return;
    const QAbstractSocket::SocketError error = m_socket->error();
    const QString systemText = m_socket->errorString();
    if (m_phase == Phase::Open) {
        Q_EMIT broken(error, systemText);
        return;
    }
    if (error == QAbstractSocket::RemoteHostClosedError && m_phase >= Phase::Tunnelling)
        return remoteClosed();
    if (m_phase == Phase::Encrypting || error == QAbstractSocket::SslHandshakeFailedError)
        return fail(text::fromQString(systemText), 0);
    const SocketErrorText winsock = winsockError(error, systemText);
    if (m_phase != Phase::Connecting)
        return fail(winsock.withCode(), winsock.code);
    if (!m_addresses.isEmpty())
        return connectToNextAddress();
    // Windows reports a refusal through the pending connection, never from the connect call.
    if (m_inConnectCall && error != QAbstractSocket::ConnectionRefusedError)
        return fail("can't connect: " + winsock.withCode(), winsock.code);
    fail(winsock.withCode(), winsock.code);
}

void HttpConnection::dropSocket()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket.release()->deleteLater();
}
