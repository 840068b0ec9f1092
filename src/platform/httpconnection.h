#pragma once

#include "platform/httpmessage.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include <memory>
#include <string>

class QHostInfo;
class QTcpSocket;

// Where a request's bytes go: a connection to the server of its address, or to the proxy
// (through a tunnel for https), resolved, connected and encrypted as https asks; the address's
// IPv4 addresses are tried first, then the others, one after another. A connection kept from
// the last request serves the next one to the same origin.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    explicit HttpConnection(QObject *parent = nullptr);
    ~HttpConnection() override;

    // server empty: no proxy; else [scheme://]host[:port], port used when server names none.
    void setProxy(std::string server, std::string port);

    // Opens a connection for a request to target: ready() once the request may go, or failed().
    // With reuse, the connection kept from the last request serves when it is open to the same
    // origin, and ready() comes before open returns; a kept one that cannot serve is closed.
    void open(const HttpAddress &target, bool reuse);
    // The open connection stays for the next request to the same origin.
    void keep();
    // Closes the connection being opened or open; the kept one stays.
    void close();

    QTcpSocket *socket() const { return m_socket.get(); }
    bool throughProxy() const { return m_throughProxy; }
    bool tunnelled() const { return m_tunnel; }
    // The request goes on the connection the last one kept.
    bool reused() const { return m_reused; }

Q_SIGNALS:
    void ready();
    void failed(const std::string &errorText, int errorCode);
    // Any step of the connection or of the request on it: bytes came or went.
    void progressed();
    // Once ready.
    void readyRead();
    void bytesWritten();
    void closed();
    void broken(QAbstractSocket::SocketError error, const QString &systemText);

private:
    enum class Phase { Idle, Resolving, Connecting, Tunnelling, Encrypting, Open };

    void lookedUp(const QHostInfo &info);
    void connectToNextAddress();
    void connected();
    void tunnelReplyArrived();
    void encrypted();
    void becomeOpen();
    void socketReadyRead();
    void socketBytesWritten();
    void remoteClosed();
    void socketFailed();
    void fail(std::string errorText, int errorCode);
    bool reuseKeptSocket(bool reuse);
    void watchSocket();
    void dropSocket();
    std::string origin() const;

    std::string m_proxy;
    std::string m_proxyPort = "80";
    HttpAddress m_target;
    Phase m_phase = Phase::Idle;
    bool m_throughProxy = false;
    bool m_tunnel = false;
    std::string m_connectHost;
    quint16 m_connectPort = 0;
    QList<QHostAddress> m_addresses;
    int m_lookupId = -1;
    bool m_inConnectCall = false;
    HttpReplyHeader m_tunnelHeader;
    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<QTcpSocket> m_keptSocket; // idle, open to m_keptOrigin
    std::string m_keptOrigin;
    bool m_reused = false;
};
