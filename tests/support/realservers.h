#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Real servers on loopback ports for integration tests, each with a configuration of its
// own in a temporary directory; stopped when the object goes.

// nginx with these places: /files/ (the files of filesDir(), /files/big among them, 1 MiB), /query (echoes the query),
// /connection (the number of the connection the request came on),
// /echo (echoes a POST body), /old (302 to /new), /new, /indexnowNNN (the IndexNow answers 200 and 202, which echo the
// query, and 400, 403, 422, 429), the key file of the key 0123456789abcdef0123456789abcdef, and anything else 404. It
// serves plain HTTP on httpPort() and HTTPS on httpsPort() with a certificate for 127.0.0.1 made at start.
class NginxServer
{
public:
    NginxServer();
    ~NginxServer();

    bool started() const { return m_started; }
    QString failure() const { return m_failure; }
    quint16 httpPort() const { return m_httpPort; }
    quint16 httpsPort() const { return m_httpsPort; }
    QString certificateFile() const { return m_dir.filePath(QStringLiteral("server.crt")); }
    QByteArray bigFile() const { return m_bigFile; }
    QString filesDir() const { return m_dir.filePath(QStringLiteral("www/files")); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_httpPort = 0;
    quint16 m_httpsPort = 0;
    QByteArray m_bigFile;
    bool m_started = false;
    QString m_failure;
};

// tinyproxy, which also tunnels CONNECT requests.
class TinyProxy
{
public:
    TinyProxy();
    ~TinyProxy();

    bool started() const { return m_started; }
    QString failure() const { return m_failure; }
    quint16 port() const { return m_port; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_started = false;
    QString m_failure;
};

// A loopback port that nothing listens on at the moment of the call.
quint16 freeLoopbackPort();
