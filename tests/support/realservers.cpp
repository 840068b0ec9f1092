/*
 * Starts real nginx and tinyproxy processes on loopback for tests to talk to. Each constructor
 * finds its program, takes free ports, writes a configuration into its own directory, launches the
 * process and waits until the ports accept connections. A step that fails leaves its reason in
 * m_failure and m_started unset or false, rather than aborting, so the outcome has to be checked
 * before use. The destructors stop whatever was started.
 */
#include "realservers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

bool writeFile(const QString &name, const QByteArray &content)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Polls with real connections, because a started process is not yet a listening one. The loop also
// ends when the process exits, so a rejected configuration fails at once instead of using up the
// ten seconds.
bool waitUntilListening(quint16 port, QProcess &process)
{
    process.waitForStarted();
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        // A fresh socket for each try, so no state of a refused attempt carries over.
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(200))
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Asks politely first, then kills after five seconds. A process that never started, as after an
// early return in a constructor, is left alone.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

// Listening without a port number lets the system pick a free one. The listener closes on return,
// so that the server started next can bind that port; it is not reserved in between.
quint16 freeLoopbackPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

NginxServer::NginxServer()
{
    // Given a list of folders, findExecutable searches those alone and not PATH; openssl below is
    // looked up in PATH.
    const QString nginx = QStandardPaths::findExecutable(QStringLiteral("nginx"), {QStringLiteral("/usr/sbin")});
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (nginx.isEmpty() || openssl.isEmpty()) {
        m_failure = QStringLiteral("nginx and openssl are needed (./dev.sh test installs them)");
        return;
    }
    const QString dir = m_dir.path();
    QProcess certificate;
    // The address stands in subjectAltName because clients match an IP address against that entry.
    // -nodes leaves the key without a passphrase, which nginx could not ask for here.
    certificate.start(openssl,
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                       QStringLiteral("-keyout"), dir + QStringLiteral("/server.key"), QStringLiteral("-out"),
                       dir + QStringLiteral("/server.crt")});
    if (!certificate.waitForFinished(60000) || certificate.exitCode() != 0) {
        m_failure = QStringLiteral("openssl could not make a certificate: ")
            + QString::fromLocal8Bit(certificate.readAllStandardError());
        return;
    }

    // One MiB of the repeating alphabet: byte 25 is 'z', byte 26 is 'a' again, and the last,
    // 1048575, is 'v' (remainder 21). A lost or shifted piece thus shows up in a comparison,
    // unless its length is a multiple of 26.
    m_bigFile.resize(1024 * 1024);
    for (qsizetype i = 0; i < m_bigFile.size(); ++i)
        m_bigFile[i] = static_cast<char>('a' + i % 26);
    m_httpPort = freeLoopbackPort();
    m_httpsPort = freeLoopbackPort();
    // /echo needs a second server: nginx fills $request_body when it reads the body for
    // proxy_pass, so the body travels there in the X-Body header and comes back as the answer. The
    // 64k buffer keeps it in memory, as the variable is empty for a body spilled to a file.
    const quint16 echoPort = freeLoopbackPort();
    // "user" keeps the workers under the user that starts nginx, also where that user is a
    // mapped root in a namespace of its own and "nobody" does not exist.
    const QByteArray config = QStringLiteral(R"(daemon off;
user root root;
pid %1/nginx.pid;
error_log %1/error.log;
events {}
http {
    access_log off;
    client_body_temp_path %1;
    proxy_temp_path %1;
    fastcgi_temp_path %1;
    uwsgi_temp_path %1;
    scgi_temp_path %1;
    default_type application/octet-stream;
    server {
        listen 127.0.0.1:%2;
        listen 127.0.0.1:%3 ssl;
        ssl_certificate %1/server.crt;
        ssl_certificate_key %1/server.key;
        root %1/www;
        location = /query { return 200 "$args"; }
        location = /connection { return 200 "$connection"; }
        location = /old { return 302 /new; }
        location = /new { return 200 "new place"; }
        location = /indexnow200 { return 200 "$args"; }
        location = /indexnow202 { return 202 "$args"; }
        location = /indexnow400 { return 400; }
        location = /indexnow403 { return 403; }
        location = /indexnow422 { return 422; }
        location = /indexnow429 { return 429; }
        location = /0123456789abcdef0123456789abcdef.txt { return 200 "0123456789abcdef0123456789abcdef\n"; }
        location = /echo {
            client_body_buffer_size 64k;
            proxy_set_header X-Body $request_body;
            proxy_pass http://127.0.0.1:%4;
        }
        location /files/ { }
    }
    server {
        listen 127.0.0.1:%4;
        location / { return 200 "$http_x_body"; }
    }
}
)")
                                  .arg(dir)
                                  .arg(m_httpPort)
                                  .arg(m_httpsPort)
                                  .arg(echoPort)
                                  .toUtf8();
    QDir(dir).mkpath(QStringLiteral("www/files"));
    if (!writeFile(dir + QStringLiteral("/nginx.conf"), config)
        || !writeFile(dir + QStringLiteral("/www/files/big"), m_bigFile)) {
        m_failure = QStringLiteral("cannot write the nginx files");
        return;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // "daemon off" in the configuration keeps nginx the direct child, so that the state checks and
    // the stop reach the real server.
    m_process.start(nginx, {QStringLiteral("-c"), dir + QStringLiteral("/nginx.conf"), QStringLiteral("-p"), dir});
    // Only the TCP connection is probed on the HTTPS port, without a TLS handshake.
    m_started = waitUntilListening(m_httpPort, m_process) && waitUntilListening(m_httpsPort, m_process);
    if (!m_started)
        m_failure = QStringLiteral("nginx did not start");
}

NginxServer::~NginxServer()
{
    // Runs before the members are destroyed, so nginx is stopped while m_dir still exists.
    stop(m_process);
}

TinyProxy::TinyProxy()
{
    const QString tinyproxy = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"),
                                                             {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    if (tinyproxy.isEmpty()) {
        m_failure = QStringLiteral("tinyproxy is needed (./dev.sh test installs it)");
        return;
    }
    m_port = freeLoopbackPort();
    const QByteArray config = QStringLiteral("Port %1\nListen 127.0.0.1\nAllow 127.0.0.1\nTimeout 30\nMaxClients 20\n"
                                             "LogLevel Critical\nPidFile \"%2/tinyproxy.pid\"\n")
                                  .arg(m_port)
                                  .arg(m_dir.path())
                                  .toUtf8();
    if (!writeFile(m_dir.filePath(QStringLiteral("tinyproxy.conf")), config)) {
        m_failure = QStringLiteral("cannot write the tinyproxy configuration");
        return;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -d keeps tinyproxy in the foreground; a daemon would detach and the child would look
    // finished.
    m_process.start(tinyproxy,
                    {QStringLiteral("-d"), QStringLiteral("-c"), m_dir.filePath(QStringLiteral("tinyproxy.conf"))});
    m_started = waitUntilListening(m_port, m_process);
    if (!m_started)
        m_failure = QStringLiteral("tinyproxy did not start");
}

TinyProxy::~TinyProxy()
{
    stop(m_process);
}
