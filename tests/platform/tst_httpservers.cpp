/*
 * Sends real requests over the loopback interface to an nginx and a tinyproxy that are started
 * once for all tests. The tests go through exchange(), which turns a finished request or an
 * EHttpException into a plain result they can compare. Trust in the server's certificate is set
 * through Qt's process-wide default TLS configuration, so a test that changes it has to put the
 * original back before the next one runs.
 */
#include "platform/errors.h"
#include "realservers.h"
#include "testclient.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>

namespace {

struct Exchange {
    bool success = false;
    // The exception's text; stays empty on success.
    QByteArray errorText;
    QByteArray body;
};

// A null postData means GET; a pointer to an empty array would still be a POST. Only
// EHttpException is turned into a result, and any other exception goes on to the caller.
Exchange exchange(THttpCli &http, const QByteArray &url, const QByteArray *postData = nullptr,
                  const std::optional<OwnRequest> &own = std::nullopt)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QBuffer body;
    Exchange result;
    try {
        if (postData) {
            // The data must be set before the buffer is opened, because QBuffer ignores setData
            // while open.
            body.setData(*postData);
            body.open(QIODevice::ReadOnly);
            http.Post(url.toStdString(), body, sink, {}, own);
        } else {
            http.Get(url.toStdString(), sink, own);
        }
        result.success = true;
    } catch (const EHttpException &error) {
        result.errorText = error.what();
    }
    // Taken after a failure too, so the result holds whatever was written before the error.
    result.body = sink.data();
    return result;
}

} // namespace

// The client against a real nginx, directly and through a real tinyproxy.
class TestHttpServers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void plainHttp_data();
    void plainHttp();
    void postBodyIsEchoed_data();
    void postBodyIsEchoed();
    void https_data();
    void https();
    void untrustedCertificateFails();
    void keptAliveRequestsShareAConnection_data();
    void keptAliveRequestsShareAConnection();

private:
    std::unique_ptr<NginxServer> m_nginx;
    std::unique_ptr<TinyProxy> m_proxy;
    // The default configuration as it was before any test touched it.
    QSslConfiguration m_originalTls;

    QByteArray http(const char *path) const
    {
        return "http://127.0.0.1:" + QByteArray::number(m_nginx->httpPort()) + path;
    }
    QByteArray https(const char *path) const
    {
        return "https://127.0.0.1:" + QByteArray::number(m_nginx->httpsPort()) + path;
    }
    // An empty proxy string means a direct connection. The proxy's port is only known at run time,
    // so it is put into the address.
    void useProxy(THttpCli &client, bool proxy) const
    {
        client.setProxy(proxy ? "127.0.0.1:" + std::to_string(m_proxy->port()) : std::string(), "80");
    }
};

// If a server does not start, the failed check makes Qt Test skip the test functions, so they can
// use both pointers without a null check.
void TestHttpServers::initTestCase()
{
    m_nginx = std::make_unique<NginxServer>();
    QVERIFY2(m_nginx->started(), qPrintable(m_nginx->failure()));
    m_proxy = std::make_unique<TinyProxy>();
    QVERIFY2(m_proxy->started(), qPrintable(m_proxy->failure()));
    m_originalTls = QSslConfiguration::defaultConfiguration();
}

void TestHttpServers::cleanupTestCase()
{
    QSslConfiguration::setDefaultConfiguration(m_originalTls);
    // The proxy goes first, while the server it forwards to is still there.
    m_proxy.reset();
    m_nginx.reset();
}

void TestHttpServers::plainHttp_data()
{
    QTest::addColumn<bool>("throughProxy");
    QTest::newRow("direct") << false;
    QTest::newRow("through tinyproxy") << true;
}

void TestHttpServers::plainHttp()
{
    QFETCH(bool, throughProxy);
    TestClient client;
    useProxy(client, throughProxy);

    // The server answers with the query string it received, so the escapes must arrive exactly as
    // written, neither decoded nor encoded a second time.
    const Exchange query = exchange(client, http("/query?url=http%3A%2F%2FS%2F&kw=red%2C+green"));
    QVERIFY2(query.success, query.errorText.constData());
    QCOMPARE(query.body, QByteArray("url=http%3A%2F%2FS%2F&kw=red%2C+green"));

    // The body is that of the redirect's target, which shows that the client followed it by
    // itself.
    const Exchange redirected = exchange(client, http("/old"));
    QVERIFY2(redirected.success, redirected.errorText.constData());
    QCOMPARE(redirected.body, QByteArray("new place"));

    // For an error status the exception text is the server's reason phrase.
    QCOMPARE(exchange(client, http("/missing")).errorText, QByteArray("Not Found"));

    const Exchange big = exchange(client, http("/files/big"));
    QVERIFY2(big.success, big.errorText.constData());
    // The size is compared first because a short transfer then shows two numbers; the contents are
    // only checked for equality, which keeps a large file out of the log.
    QCOMPARE(big.body.size(), m_nginx->bigFile().size());
    QVERIFY(big.body == m_nginx->bigFile());
}

void TestHttpServers::postBodyIsEchoed_data()
{
    plainHttp_data();
}

void TestHttpServers::postBodyIsEchoed()
{
    QFETCH(bool, throughProxy);
    TestClient client;
    useProxy(client, throughProxy);
    const QByteArray data = "url=http%3A%2F%2FS%2F&title=Pizza+%E9t%E9&kw=";
    const Exchange echoed = exchange(client, http("/echo"), &data);
    QVERIFY2(echoed.success, echoed.errorText.constData());
    QCOMPARE(echoed.body, data);
}

void TestHttpServers::https_data()
{
    plainHttp_data();
}

void TestHttpServers::https()
{
    QFETCH(bool, throughProxy);
    // Starts from a copy of the original, so the added certificate does not pile up or leak into
    // other tests.
    QSslConfiguration trusting = m_originalTls;
    trusting.addCaCertificates(QSslCertificate::fromPath(m_nginx->certificateFile()));
    QSslConfiguration::setDefaultConfiguration(trusting);
    TestClient client;
    useProxy(client, throughProxy);

    const Exchange query = exchange(client, https("/query?key=0123abcd"));
    // Restored before the checks: a failed one returns at once and would leave the certificate
    // trusted for untrustedCertificateFails.
    QSslConfiguration::setDefaultConfiguration(m_originalTls);
    QVERIFY2(query.success, query.errorText.constData());
    QCOMPARE(query.body, QByteArray("key=0123abcd"));
}

// Relies on the original TLS configuration being in force, as the server's certificate is unknown
// to it.
void TestHttpServers::untrustedCertificateFails()
{
    TestClient client;
    const Exchange refused = exchange(client, https("/query?x=1"));
    QVERIFY(!refused.success);
    // OpenSSL versions spell this message differently, so both forms are accepted.
    QVERIFY2(refused.errorText.contains("self-signed") || refused.errorText.contains("self signed"),
             refused.errorText.constData());
}

void TestHttpServers::keptAliveRequestsShareAConnection_data()
{
    QTest::addColumn<bool>("secure");
    QTest::addColumn<bool>("throughProxy");
    QTest::newRow("http") << false << false;
    QTest::newRow("https") << true << false;
    QTest::newRow("through tinyproxy: a connection each") << false << true;
}

// Own requests that ask for it go one after the other on one connection, a POST's body
// included; through a proxy each has a connection of its own.
void TestHttpServers::keptAliveRequestsShareAConnection()
{
    QFETCH(bool, secure);
    QFETCH(bool, throughProxy);
    QSslConfiguration trusting = m_originalTls;
    trusting.addCaCertificates(QSslCertificate::fromPath(m_nginx->certificateFile()));
    QSslConfiguration::setDefaultConfiguration(trusting);
    // Several checks below can leave the function early, and the guard restores the configuration
    // on each of those ways out.
    const auto restore = qScopeGuard([this] { QSslConfiguration::setDefaultConfiguration(m_originalTls); });
    TestClient client;
    useProxy(client, throughProxy);
    OwnRequest own = testNetwork().ownRequest("engine", 0, kTestTimeLimit);
    own.keepAlive = true;
    // The answer to this address differs from one connection to another, so equal bodies mean that
    // the connection was reused.
    const QByteArray connection = secure ? https("/connection") : http("/connection");

    const Exchange first = exchange(client, connection, nullptr, own);
    QVERIFY2(first.success, first.errorText.constData());
    // Puts a POST between the two probes. If part of its body or answer were left on the
    // connection, the last request would fail or read the wrong reply. The https row skips it
    // because /echo is asked for over http, which is another port and so another connection.
    if (!secure) {
        const QByteArray data = "url=https%3A%2F%2Fwww.pekarna.example%2F";
        const Exchange echoed = exchange(client, http("/echo"), &data, own);
        QVERIFY2(echoed.success, echoed.errorText.constData());
        QCOMPARE(echoed.body, data);
    }
    const Exchange last = exchange(client, connection, nullptr, own);
    QVERIFY2(last.success, last.errorText.constData());
    // Direct requests must match, and requests through the proxy must differ.
    QCOMPARE(last.body == first.body, !throughProxy);
}

QTEST_GUILESS_MAIN(TestHttpServers)
#include "tst_httpservers.moc"
