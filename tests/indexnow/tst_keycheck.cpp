/*
 * Checks where a site's key file is looked for and what is said about the file found there. The
 * address is tested as pure text; the verdicts come from real requests to a scripted local server,
 * each row setting the reply and the expected English message. The number of requests that reached
 * the server is compared as well, because a missing key or an unusable address must end the check
 * before anything is sent.
 */
#include "indexnow/keycheck.h"
#include "realservers.h"
#include "scriptedserver.h"
#include "testclient.h"

#include <QTest>

// The check of the site's IndexNow key file, before anything goes to an IndexNow engine.
class TestKeyCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyFileAddress_data();
    void keyFileAddress();
    void verdicts_data();
    void verdicts();
    void addressesThatNoRequestCarries();
};

// Without a key location the address is made of the site's scheme, host and port, then the key and
// .txt; path, query and fragment are dropped, so /menu?day=1#top leaves no trace. A given location
// is used instead, with a non-ASCII host in xn-- form and a non-ASCII path in escaped UTF-8.
void TestKeyCheck::keyFileAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("keyLocation");
    QTest::addColumn<QByteArray>("address");

    QTest::newRow("root of the site") << QStringLiteral("https://www.pizza.example/menu?day=1#top") << QString()
                                      << QByteArray("https://www.pizza.example/abcdefgh.txt");
    QTest::newRow("port kept") << QStringLiteral("http://127.0.0.1:8080/") << QString()
                               << QByteArray("http://127.0.0.1:8080/abcdefgh.txt");
    QTest::newRow("host in its ASCII form")
        << QStringLiteral("https://\u043F\u0440\u0438\u043C\u0435\u0440.\u0440\u0444/\u0446\u0435\u043D\u044B")
        << QString() << QByteArray("https://xn--e1afmkfd.xn--p1ai/abcdefgh.txt");
    QTest::newRow("where the site file says, in Unicode")
        << QStringLiteral("https://www.pizza.example/")
        << QStringLiteral(
               "https://\u043F\u0440\u0438\u043C\u0435\u0440.\u0440\u0444/\u043A\u043B\u044E\u0447\u0438/k.txt")
        << QByteArray("https://xn--e1afmkfd.xn--p1ai/%D0%BA%D0%BB%D1%8E%D1%87%D0%B8/k.txt");
    QTest::newRow("where the site file says")
        << QStringLiteral("https://www.pizza.example/") << QStringLiteral("https://www.pizza.example/shop/keys/k.txt")
        << QByteArray("https://www.pizza.example/shop/keys/k.txt");
}

void TestKeyCheck::keyFileAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, keyLocation);
    QFETCH(QByteArray, address);

    SiteInfo site;
    site.url = url.toStdString();
    site.indexNowKeyLocation = keyLocation.toStdString();
    site.indexNowKey = "abcdefgh";
    // The leading :: is needed: inside the class the plain name means this test method, which
    // hides the free function.
    QCOMPARE(QByteArray::fromStdString(::keyFileAddress(site)), address);
}

void TestKeyCheck::verdicts_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("verdict"); // %1: the key file's address

    // There is no Content-Length, so the body ends where the connection closes, and rows can have
    // bodies of any size under the same head.
    const QByteArray ok = "HTTP/1.0 200 OK\r\n\r\n";
    QTest::newRow("the key, with a line end") << QByteArray("abcdefgh12") << ok << QByteArray("abcdefgh12\r\n") << true
                                              << QStringLiteral("Key file %1 holds the key");
    QTest::newRow("not there") << QByteArray("abcdefgh12") << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n")
                               << QByteArray() << false
                               << QStringLiteral("Key file %1 not found (HTTP 404): upload it to the site's root");
    QTest::newRow("another key") << QByteArray("abcdefgh12") << ok << QByteArray("otherkey99") << false
                                 << QStringLiteral("Key file %1 does not hold the key");
    // The file must hold the key and nothing else but white space around it; finding the key
    // somewhere in the text is not enough.
    QTest::newRow("the key within more text") << QByteArray("abcdefgh12") << ok << QByteArray("key: abcdefgh12")
                                              << false << QStringLiteral("Key file %1 does not hold the key");
    QTest::newRow("server error") << QByteArray("abcdefgh12") << QByteArray("HTTP/1.0 500 Oops\r\n\r\n") << QByteArray()
                                  << false
                                  << QStringLiteral(
                                         "Key file %1 cannot be read (HTTP 500): upload it to the site's root");
    // No address can be made without a key, so this verdict names none and the server must see no
    // request.
    QTest::newRow("no key") << QByteArray() << ok << QByteArray() << false
                            << QStringLiteral("No IndexNow key: Tools, IndexNow key...");
    QTest::newRow("gone is not found too")
        << QByteArray("abcdefgh12") << QByteArray("HTTP/1.0 410 Gone\r\n\r\n") << QByteArray() << false
        << QStringLiteral("Key file %1 not found (HTTP 410): upload it to the site's root");
    // The key's 10 bytes and 1014 spaces make exactly 1024, the largest size accepted. The next
    // row has one space more, 1025 bytes, and fails for its size although the key is in it.
    QTest::newRow("the key in 1 KiB") << QByteArray("abcdefgh12") << ok << "abcdefgh12" + QByteArray(1014, ' ') << true
                                      << QStringLiteral("Key file %1 holds the key");
    QTest::newRow("more than 1 KiB") << QByteArray("abcdefgh12") << ok << "abcdefgh12" + QByteArray(1015, ' ') << false
                                     << QStringLiteral("Key file %1 is larger than 1 KiB: it must hold the key alone");
    QTest::newRow("closed without an answer")
        << QByteArray("abcdefgh12") << QByteArray() << QByteArray() << false
        << QStringLiteral("Key file %1 cannot be read: The site closed the connection without an answer");
}

void TestKeyCheck::verdicts()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(bool, passed);
    QFETCH(QString, verdict);

    ScriptedServer server;
    server.replies = {{.head = head, .bodyChunks = {body}}};
    SiteInfo site;
    // The site lies in /shop/, yet the verdict is expected to name the key file at the server's
    // root.
    site.url = server.url("/shop/").toStdString();
    site.indexNowKey = key.toStdString();
    TestClient http;
    const NetworkSettings network = testNetwork();
    const KeyCheck check = checkIndexNowKey(callerThrough(http, network), site, network);
    QCOMPARE(check.passed, passed);
    QCOMPARE(QString::fromStdString(check.verdict.in(Wording::English)),
             verdict.arg(QString::fromLatin1(server.url("/" + key + ".txt"))));
    // One request for each check, whatever the answer: a failed read is not tried again.
    QCOMPARE(server.requests.size(), key.isEmpty() ? 0 : 1);
}

// A site address or key location that would put a line break into the request is refused
// before anything is sent.
void TestKeyCheck::addressesThatNoRequestCarries()
{
    ScriptedServer server;
    SiteInfo site;
    site.indexNowKey = "abcdefgh12";
    site.url = server.url("/").toStdString();
    // The pointer to member puts the same bad address first into the site's URL, then into the key
    // location. Each pass changes a fresh copy, so in the second the URL is good and the location
    // alone causes the refusal.
    for (std::string SiteInfo::*given : {&SiteInfo::url, &SiteInfo::indexNowKeyLocation}) {
        SiteInfo hostile = site;
        hostile.*given = server.url("/k.txt\r\nX-Injected: yes").toStdString();
        TestClient http;
        const NetworkSettings network = testNetwork();
        const KeyCheck check = checkIndexNowKey(callerThrough(http, network), hostile, network);
        QVERIFY(!check.passed);
        // The verdict shows the line break as %0D%0A and the space as %20, so the message itself
        // stays on one line.
        QCOMPARE(QByteArray::fromStdString(check.verdict.in(Wording::English)),
                 "The key file's address cannot be made from " + server.url("/k.txt%0D%0AX-Injected:%20yes")
                     + ": it holds a control character");
    }
    // The server outlives both passes, so this covers the two refusals together.
    QCOMPARE(server.requests.size(), 0);
}

QTEST_GUILESS_MAIN(TestKeyCheck)
#include "tst_keycheck.moc"
