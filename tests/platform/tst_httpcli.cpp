/*
 * Sends real requests through the HTTP client to servers scripted in the same process. A test
 * queues replies, makes a request through the Client helper, and then compares three things: the
 * bytes the server received, the body that reached the sink, and the error the client reported. A
 * request without an OwnRequest is a form engine's; one with it follows stricter rules on status
 * lines, redirections, credentials and time. Both kinds run through the same helper, so several
 * tests set the two readings of one reply side by side. Server ports are chosen at run time, so
 * addresses come from the server object.
 */
#include "loopbackonly.h"
#include "platform/errors.h"
#include "realservers.h"
#include "scriptedserver.h"
#include "testclient.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTest>

#include <QTimer>
#include <functional>

namespace {

// A request of the program's own to the peer, with what change makes of the rest.
OwnRequest ownRequest(const char *peer, const std::function<void(OwnRequest &)> &change = {})
{
    // The change runs last, so it can override the user agent and the peer as well as add to them.
    // The peer is the word the client puts into its messages: \"engine\" leads to \"The engine
    // closed the connection without an answer\".
    OwnRequest own;
    own.userAgent = "Zentaporix/1.0";
    own.peer = peer;
    if (change)
        change(own);
    return own;
}

// The error text stays empty on success. The body is filled in either case, since a failed request
// may have stored an explanation or the part that arrived before the failure.
struct Outcome {
    bool success = false;
    QByteArray errorText;
    QByteArray body;
};

// A client writing into a buffer, as the run writes into a response file.
struct Client {
    TestClient http;
    QBuffer sink;
    QBuffer body;
    std::optional<OwnRequest> own; // nothing: a form engine's requests

    // The sink is opened once and never emptied, so the bodies of successive requests through one
    // Client add up. A test that sends two requests and checks the body has to expect both.
    Client() { sink.open(QIODevice::WriteOnly); }

    Outcome get(const QByteArray &url)
    {
        return run([this, &url] { http.Get(url.toStdString(), sink, own); });
    }

    Outcome post(const QByteArray &url, const QByteArray &data)
    {
        // QBuffer takes new data only while it is closed. That is why the body is closed again
        // after each request, also after one that failed: run turns the client's exception into an
        // outcome, so the close is still reached.
        body.setData(data);
        body.open(QIODevice::ReadOnly);
        auto outcome = run([this, &url] { http.Post(url.toStdString(), body, sink, {}, own); });
        body.close();
        return outcome;
    }

    // Only EHttpException counts as a failed request. Another exception passes through and fails
    // the test itself instead of showing up as an error text.
    Outcome run(const std::function<void()> &request)
    {
        Outcome outcome;
        try {
            request();
            outcome.success = true;
        } catch (const EHttpException &error) {
            outcome.errorText = error.what();
        }
        outcome.body = sink.data();
        return outcome;
    }
};

} // namespace

class TestHttpCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExampleGet();
    void workedExamplePost();
    void bodyGoesOnAfterAnEarlyAnswer();
    void emptyFormData();
    void hostNameIsResolved();
    void replies_data();
    void replies();
    void bodyStreamsInChunks();
    void redirectionToPathOnSameServer();
    void redirectionToSecondServerRepeatsPost();
    void redirectionLimit();
    void unsupportedRedirection_data();
    void unsupportedRedirection();
    void unresolvableHost();
    void refusedPort();
    void abort_data();
    void abort();
    void abortWithNothingInProgress();
    void eventsInOrder();
    void requestDoneArrivesAfterReturn();
    void proxy_data();
    void proxy();
    void unusableProxyPort();
    void headerBound();
    void failureEndsAtItsLength();
    void connectionEndsInEveryPhase_data();
    void connectionEndsInEveryPhase();
    void proxyAnswersTheTunnel_data();
    void proxyAnswersTheTunnel();
    void ownRequestNeedsAStatusLine_data();
    void ownRequestNeedsAStatusLine();
    void ownRequestKeepsItsLimit();
    void aConditionalRequestSeesTheRedirectionItself();
    void ownRequestEndsInTime();
    void aKeptConnectionClosedMeanwhileIsReplaced();
    void aKeptConnectionServesItsOriginOnly();
    void slowButSteadyReplyIsNotCutOff();
    void aCredentialStaysWithItsOrigin_data();
    void aCredentialStaysWithItsOrigin();
    void addressesThatNoRequestCarries_data();
    void addressesThatNoRequestCarries();
    // Last: once the application has quit, no later test could wait for events.
    void requestGoesOnWhenTheApplicationQuits();
};

void TestHttpCli::workedExampleGet()
{
    ScriptedServer server;
    Client client;
    // The query must arrive byte for byte, with its escapes and plus sign neither decoded nor
    // encoded again. The Host line carries no port although the server listens on one chosen at
    // run time, and no further header lines are sent.
    const Outcome outcome = client.get(server.url("/cgi-bin/add?url=http%3A%2F%2FS%2F&kw=red%2C+green"));
    QVERIFY(outcome.success);
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests[0],
             QByteArray("GET /cgi-bin/add?url=http%3A%2F%2FS%2F&kw=red%2C+green HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"));
}

void TestHttpCli::workedExamplePost()
{
    ScriptedServer server;
    Client client;
    const QByteArray data = "url=http%3A%2F%2FS%2F&kw=red%2C+green";
    // Ties the literal Content-Length below to the data: 22 bytes up to and including the
    // ampersand and 15 after it. Whoever changes the data has to change both numbers.
    QCOMPARE(data.size(), 37);
    QVERIFY(client.post(server.url("/cgi-bin/add"), data).success);
    QCOMPARE(server.requests[0],
             QByteArray("POST /cgi-bin/add HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                        "Host: 127.0.0.1\r\nContent-Length: 37\r\n\r\n")
                 + data);
}

void TestHttpCli::bodyGoesOnAfterAnEarlyAnswer()
{
    ScriptedServer server;
    ScriptedServer::Reply early{.head = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\n", .bodyChunks = {"ok"}};
    // The server answers before it has read the body. The client must neither take the early
    // answer as the end of the request nor stop sending, so the check below looks for the whole
    // mebibyte at the server, not just for a success.
    early.beforeBody = true;
    server.replies = {early};
    Client client;
    client.http.setTimeout(std::chrono::seconds(20));
    const QByteArray data(1024 * 1024, 'x');

    const Outcome outcome = client.post(server.url("/indexnow"), data);
    QVERIFY2(outcome.success, outcome.errorText.constData());
    QCOMPARE(outcome.body, QByteArray("ok"));
    QVERIFY(server.requests[0].endsWith(data));
}

void TestHttpCli::emptyFormData()
{
    ScriptedServer server;
    Client client;
    // The question mark stays in the request line even with nothing behind it. An empty POST still
    // sends its content type and a Content-Length of 0, so the server knows that no body follows.
    QVERIFY(client.get(server.url("/add?")).success);
    QVERIFY(client.post(server.url("/add"), {}).success);
    QCOMPARE(server.requests[0], QByteArray("GET /add? HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"));
    QCOMPARE(server.requests[1],
             QByteArray("POST /add HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                        "Host: 127.0.0.1\r\nContent-Length: 0\r\n\r\n"));
}

void TestHttpCli::hostNameIsResolved()
{
    ScriptedServer server;
    Client client;
    // The name is looked up for the connection, but the Host line keeps it as it was written in
    // the address, again without the port.
    QVERIFY(client.get("http://localhost:" + QByteArray::number(server.port()) + "/x").success);
    QCOMPARE(server.requests[0], QByteArray("GET /x HTTP/1.0\r\nHost: localhost\r\n\r\n"));
}

// Each row gives the raw reply header and body, then what the client must make of them. The stored
// column is separate from the body because the sink, not the script, is what the program sees; the
// two agree here, for failures as well.
void TestHttpCli::replies_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QByteArray>("errorText");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("statusCode");

    QTest::newRow("200 with body") << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n")
                                   << QByteArray("<p>thanks</p>") << true << QByteArray() << QByteArray("<p>thanks</p>")
                                   << 200;
    QTest::newRow("404 keeps its explanation") << QByteArray("HTTP/1.1 404 Not Found\r\n\r\n") << QByteArray("missing")
                                               << false << QByteArray("Not Found") << QByteArray("missing") << 404;
    // With no reason phrase to quote, the client builds the text from the status code, so a
    // failure never has an empty message.
    QTest::newRow("no reason phrase") << QByteArray("HTTP/1.0 422\r\n\r\n") << QByteArray("why") << false
                                      << QByteArray("HTTP 422") << QByteArray("why") << 422;
    QTest::newRow("500") << QByteArray("HTTP/1.0 500 Internal Server Error\r\n\r\n") << QByteArray() << false
                         << QByteArray("Internal Server Error") << QByteArray() << 500;
    QTest::newRow("reason phrase with markup")
        << QByteArray("HTTP/1.0 403 <b>No</b> & \"never\"\r\n\r\n") << QByteArray() << false
        << QByteArray("<b>No</b> & \"never\"") << QByteArray() << 403;
    QTest::newRow("204") << QByteArray("HTTP/1.0 204 No Content\r\n\r\n") << QByteArray() << true << QByteArray()
                         << QByteArray() << 204;
    // A 3xx without a Location has nowhere to lead, so it counts as a final answer and its body is
    // kept. With a Location the body of the redirecting reply is dropped.
    QTest::newRow("302 without Location") << QByteArray("HTTP/1.0 302 Found\r\n\r\n") << QByteArray("moved") << true
                                          << QByteArray() << QByteArray("moved") << 302;
    QTest::newRow("399 is the last success") << QByteArray("HTTP/1.0 399 Odd\r\n\r\n") << QByteArray("kept") << true
                                             << QByteArray() << QByteArray("kept") << 399;
    // Together with the 399 row this fixes the boundary for form engine requests: the status
    // decides success, and 400 is the first value that fails.
    QTest::newRow("400 is the first failure") << QByteArray("HTTP/1.0 400 Bad Request\r\n\r\n") << QByteArray("kept")
                                              << false << QByteArray("Bad Request") << QByteArray("kept") << 400;
    QTest::newRow("UTF-8 reason phrase") << QByteArray("HTTP/1.0 404 Nenalezeno \xC5\x99\r\n\r\n") << QByteArray()
                                         << false << QByteArray("Nenalezeno \xC5\x99") << QByteArray() << 404;
    // The byte E9 followed by a line end is not valid UTF-8, so the client reads it as a code page
    // character and reports it as the UTF-8 pair C3 A9. The row before holds valid UTF-8, which
    // must pass unchanged.
    QTest::newRow("code page reason phrase") << QByteArray("HTTP/1.0 404 Introuvable \xE9\r\n\r\n") << QByteArray()
                                             << false << QByteArray("Introuvable \xC3\xA9") << QByteArray() << 404;
    // For a successful reply the stated length does not cut the body: two bytes are announced, six
    // arrive and six are stored.
    QTest::newRow("body longer than Content-Length")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\n") << QByteArray("abcdef") << true << QByteArray()
        << QByteArray("abcdef") << 200;
    QTest::newRow("LF line ends") << QByteArray("HTTP/1.0 200 OK\nServer: x\n\n") << QByteArray("b") << true
                                  << QByteArray() << QByteArray("b") << 200;
    // A connection that closes without sending anything is a success with status 0 for a form
    // engine. The program's own requests read the same event as a failure.
    QTest::newRow("no header at all") << QByteArray() << QByteArray() << true << QByteArray() << QByteArray() << 0;
}

void TestHttpCli::replies()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(bool, success);
    QFETCH(QByteArray, errorText);
    QFETCH(QByteArray, stored);
    QFETCH(int, statusCode);

    ScriptedServer server;
    server.replies = {{.head = head, .bodyChunks = {body}}};
    Client client;
    const Outcome outcome = client.get(server.url("/add?x=1"));
    QCOMPARE(outcome.success, success);
    QCOMPARE(outcome.errorText, errorText);
    // The error can be read in two ways, from the exception and from the client afterwards, and
    // both must agree. On success both are empty.
    QCOMPARE(QByteArray::fromStdString(client.http.errorText()), errorText);
    QCOMPARE(outcome.body, stored);
    QCOMPARE(client.http.lastOutcome().statusCode, statusCode);
    QCOMPARE(client.http.lastOutcome().bodyBytes, stored.size());
    // Rows whose text starts with \"HTTP \" are left out, because there the client made up the
    // message and the server sent no reason phrase to compare it with.
    if (statusCode >= 400 && !errorText.startsWith("HTTP "))
        QCOMPARE(QByteArray::fromStdString(client.http.lastOutcome().reasonPhrase), errorText);
}

void TestHttpCli::bodyStreamsInChunks()
{
    ScriptedServer server;
    ScriptedServer::Reply reply;
    // The three sizes add up to 30000 + 1 + 70000 = 100001, which is what rcvdCount must show: it
    // counts the body only, not the header. The single byte between two large chunks reveals a
    // lost or repeated piece at the joins.
    reply.bodyChunks = {QByteArray(30000, 'a'), QByteArray(1, 'b'), QByteArray(70000, 'c')};
    reply.chunkDelayMs = 5;
    server.replies = {reply};
    Client client;
    const Outcome outcome = client.get(server.url("/"));
    QVERIFY(outcome.success);
    QCOMPARE(outcome.body, QByteArray(30000, 'a') + 'b' + QByteArray(70000, 'c'));
    QCOMPARE(client.http.rcvdCount(), 100001);
}

void TestHttpCli::redirectionToPathOnSameServer()
{
    ScriptedServer server;
    // Only the last reply's body may reach the sink. Were the first one stored too, the result
    // would begin with \"first body\".
    server.replies = {{.head = "HTTP/1.0 302 Found\r\nLocation: /second?y=2\r\n\r\n", .bodyChunks = {"first body"}},
                      {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"second body"}}};
    Client client;
    const Outcome outcome = client.get(server.url("/first?x=1"));
    QVERIFY(outcome.success);
    QCOMPARE(outcome.body, QByteArray("second body"));
    QCOMPARE(server.requests.size(), 2);
    QCOMPARE(server.requests[1], QByteArray("GET /second?y=2 HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"));
}

void TestHttpCli::redirectionToSecondServerRepeatsPost()
{
    ScriptedServer first;
    ScriptedServer second;
    // The 404 with an unusual phrase proves that the reported error comes from the second server.
    // The request there must still be a POST with its five bytes of data, so the client has to
    // send the body again from its start and not turn the request into a GET.
    second.replies = {{.head = "HTTP/1.0 404 Gone Elsewhere\r\n\r\n"}};
    first.replies = {{.head = "HTTP/1.0 301 Moved\r\nLocation: " + second.url("/new") + "\r\n\r\n"}};
    Client client;
    const Outcome outcome = client.post(first.url("/old"), "q=a+b");
    QCOMPARE(outcome.errorText, QByteArray("Gone Elsewhere"));
    QCOMPARE(second.requests.size(), 1);
    QCOMPARE(second.requests[0],
             QByteArray("POST /new HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                        "Host: 127.0.0.1\r\nContent-Length: 5\r\n\r\nq=a+b"));
}

void TestHttpCli::redirectionLimit()
{
    ScriptedServer server;
    // More redirections are queued than the client may follow, so it is the limit that ends the
    // request and not the end of the script. The first request and twenty followed ones make 21;
    // the redirection in the 21st reply raises the error.
    for (int i = 0; i < 25; ++i)
        server.replies.append({.head = "HTTP/1.0 302 Again\r\nLocation: /again\r\n\r\n"});
    Client client;
    const Outcome outcome = client.get(server.url("/"));
    QCOMPARE(outcome.errorText, QByteArray("Too many redirections"));
    // The product promises twenty redirections.
    QCOMPARE(server.requests.size(), 1 + 20);
}

void TestHttpCli::unsupportedRedirection_data()
{
    // A Location is followed when it is an http address or a path that starts with a slash. These
    // rows are neither, and the single request counted in the test shows that the client stops at
    // the first reply.
    QTest::addColumn<QByteArray>("location");
    QTest::newRow("another scheme") << QByteArray("ftp://files.example/x");
    QTest::newRow("relative path") << QByteArray("next.html");
    QTest::newRow("local file") << QByteArray("file:///etc/passwd");
}

void TestHttpCli::unsupportedRedirection()
{
    QFETCH(QByteArray, location);
    ScriptedServer server;
    server.replies = {{.head = "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\n\r\n"}};
    Client client;
    QCOMPARE(client.get(server.url("/")).errorText, QByteArray("Unsupported redirection"));
    QCOMPARE(server.requests.size(), 1);
}

void TestHttpCli::unresolvableHost()
{
    if (!onlyLoopback())
        QSKIP("a name lookup would leave this machine; run the tests in a network namespace with loopback only");
    Client client;
    // The .invalid domain is reserved and never resolves, so the lookup is certain to fail. The
    // check above keeps it from being sent to a name server on a machine with a network.
    QCOMPARE(client.get("http://engine.invalid/add?x=1").errorText, QByteArray("can't resolve hostname to IP address"));
}

void TestHttpCli::refusedPort()
{
    Client client;
    const Outcome outcome = client.get("http://127.0.0.1:" + QByteArray::number(freeLoopbackPort()) + "/");
    QCOMPARE(outcome.errorText, QByteArray("Connection refused (Error #10061)"));
}

void TestHttpCli::abort_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QString>("moment");

    // The first two rows abort at the same moment and differ only in the host: a name has to be
    // looked up first, while a numeric address goes straight to connecting.
    QTest::newRow("during name resolution") << QByteArray("localhost") << QStringLiteral("start");
    QTest::newRow("during connect") << QByteArray("127.0.0.1") << QStringLiteral("start");
    QTest::newRow("waiting for the reply") << QByteArray("127.0.0.1") << QStringLiteral("request");
    QTest::newRow("while the body streams") << QByteArray("127.0.0.1") << QStringLiteral("body");
}

void TestHttpCli::abort()
{
    QFETCH(QByteArray, host);
    QFETCH(QString, moment);

    ScriptedServer server;
    ScriptedServer::Reply reply;
    reply.silent = moment == QStringLiteral("request");
    reply.bodyChunks = {"first ", "second ", "third"};
    reply.chunkDelayMs = 50;
    server.replies = {reply};
    Client client;
    // Each abort reaches only the request it is meant for, and dies with the client.
    if (moment == QStringLiteral("start")) {
        // A timer of zero fires as soon as the event loop runs, which is when the request below
        // starts to wait. Passing the client as the context object cancels the timer if the client
        // is destroyed first.
        QTimer::singleShot(0, &client.http, [&client] { client.http.Abort(); });
    } else if (moment == QStringLiteral("request")) {
        server.onRequest = [&server, &client] {
            server.onRequest = nullptr;
            QTimer::singleShot(10, &client.http, [&client] { client.http.Abort(); });
        };
    } else {
        THttpCli::Events events;
        // The events stay set for the second request further down, which receives data as well.
        // The flag kept inside the lambda lets only the first piece of data abort, so that later
        // request can finish.
        events.OnDocData = [&client, aborted = false](const char *, qint64) mutable {
            if (!std::exchange(aborted, true))
                client.http.Abort();
        };
        client.http.setEvents(events);
    }

    const Outcome outcome = client.get("http://" + host + ":" + QByteArray::number(server.port()) + "/");
    QCOMPARE(outcome.errorText, QByteArray("Connection aborted on request"));
    // An aborted request must leave the client ready for use. It is no longer busy, what had
    // arrived stays in the sink, and a new request on the same client succeeds.
    QVERIFY(!client.http.busy());
    if (moment == QStringLiteral("body"))
        QCOMPARE(outcome.body, QByteArray("first "));
    QCOMPARE(client.get(server.url("/after")).success, true);
}

void TestHttpCli::abortWithNothingInProgress()
{
    ScriptedServer server;
    Client client;
    // An abort with nothing in progress is not remembered: the request after it runs normally. The
    // one after the request must do no harm either.
    client.http.Abort();
    QVERIFY(client.get(server.url("/")).success);
    client.http.Abort();
    QCOMPARE(server.requests.size(), 1);
}

void TestHttpCli::eventsInOrder()
{
    ScriptedServer server;
    ScriptedServer::Reply reply;
    reply.head = "HTTP/1.0 200 OK\r\n\r\n";
    reply.bodyChunks = {"abc", "defgh"};
    // The pause keeps the two chunks apart on their way. Without it they could arrive together and
    // show up as a single DocData of 8 instead of 3 and then 5.
    reply.chunkDelayMs = 20;
    server.replies = {reply};
    Client client;
    QStringList events;
    THttpCli::Events recorded;
    recorded.OnHeaderBegin = [&] { events << QStringLiteral("HeaderBegin"); };
    recorded.OnCommand = [&](std::string &line) {
        events << QStringLiteral("Command ") + QString::fromStdString(line);
    };
    recorded.OnSendBegin = [&] { events << QStringLiteral("SendBegin"); };
    // The running totals are read inside the handlers, so this also checks that the counters
    // already include the piece being reported when its event arrives.
    recorded.OnSendData = [&](const char *, qint64 length) {
        events << QStringLiteral("SendData %1 %2").arg(length).arg(client.http.sentCount());
    };
    recorded.OnDocBegin = [&] { events << QStringLiteral("DocBegin"); };
    recorded.OnDocData = [&](const char *, qint64 length) {
        events << QStringLiteral("DocData %1 %2").arg(length).arg(client.http.rcvdCount());
    };
    client.http.setEvents(recorded);

    // The body goes out in blocks of at most 8192 bytes: 20000 gives 8192, 8192 and a rest of
    // 3616, with totals of 8192, 16384 and 20000. The empty Command is the line that ends the
    // request header, and the second HeaderBegin belongs to the reply.
    const Outcome outcome = client.post(server.url("/p"), QByteArray(20000, 'x'));
    QVERIFY2(outcome.success, outcome.errorText.constData());

    const QStringList expected{
        QStringLiteral("HeaderBegin"),
        QStringLiteral("Command POST /p HTTP/1.0"),
        QStringLiteral("Command Content-Type: application/x-www-form-urlencoded"),
        QStringLiteral("Command Host: 127.0.0.1"),
        QStringLiteral("Command Content-Length: 20000"),
        QStringLiteral("Command "),
        QStringLiteral("SendBegin"),
        QStringLiteral("SendData 8192 8192"),
        QStringLiteral("SendData 8192 16384"),
        QStringLiteral("SendData 3616 20000"),
        QStringLiteral("HeaderBegin"),
        QStringLiteral("DocBegin"),
        QStringLiteral("DocData 3 3"),
        QStringLiteral("DocData 5 8"),
    };
    QCOMPARE(events, expected);
}

void TestHttpCli::requestDoneArrivesAfterReturn()
{
    ScriptedServer server;
    server.replies = {{.head = "HTTP/1.0 404 Not Found\r\n\r\n"}};
    Client client;
    QList<int> done;
    THttpCli::Events events;
    // The event is delivered through the event loop after the request has returned. The list is
    // therefore still empty, or still one entry long, right after each call, and the entry appears
    // only while QTRY_COMPARE lets events run. The value is the status code for a failed request
    // and 0 for a success.
    events.OnRequestDone = [&done](THttpCli::RequestType, int error) { done.append(error); };
    client.http.setEvents(events);
    QVERIFY(!client.get(server.url("/")).success);
    QVERIFY(done.isEmpty());
    QTRY_COMPARE(done, QList<int>{404});
    QVERIFY(client.get(server.url("/")).success);
    QVERIFY(done.size() == 1);
    QTRY_COMPARE(done, (QList<int>{404, 0}));
}

void TestHttpCli::proxy_data()
{
    QTest::addColumn<QString>("proxyForm");

    QTest::newRow("proxy names its port") << QStringLiteral("own port");
    QTest::newRow("ProxyPort") << QStringLiteral("ProxyPort");
    QTest::newRow("proxy with scheme") << QStringLiteral("scheme");
}

void TestHttpCli::proxy()
{
    QFETCH(QString, proxyForm);

    ScriptedServer proxy;
    Client client;
    const std::string port = std::to_string(proxy.port());
    // A port written in the proxy's own address wins over the separate port argument. The wrong
    // \"1\" here and the \"80\" in the last form would otherwise lead the request away from the
    // test's proxy.
    if (proxyForm == QStringLiteral("own port"))
        client.http.setProxy("127.0.0.1:" + port, "1");
    else if (proxyForm == QStringLiteral("ProxyPort"))
        client.http.setProxy("127.0.0.1", port);
    else
        client.http.setProxy("http://127.0.0.1:" + port, "80");
    // The target is never looked up: only the proxy is asked.
    QVERIFY(client.get("http://engine.invalid:8080/add?x=1").success);
    // Through a proxy the request line carries the whole address. A port in the address appears
    // there but not in the Host line, as the 8080 of the first request shows.
    QVERIFY(client.post("http://engine.invalid/add", "x=1").success);
    QCOMPARE(proxy.requests[0],
             QByteArray("GET http://engine.invalid:8080/add?x=1 HTTP/1.0\r\nHost: engine.invalid\r\n\r\n"));
    QCOMPARE(proxy.requests[1],
             QByteArray("POST http://engine.invalid/add HTTP/1.0\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\n"
                        "Host: engine.invalid\r\nContent-Length: 3\r\n\r\nx=1"));

    // An empty proxy address switches back to direct connections even though a port is still
    // given. The proxy's count staying at 2 shows that the third request went past it.
    client.http.setProxy({}, "80");
    ScriptedServer direct;
    QVERIFY(client.get(direct.url("/d")).success);
    QCOMPARE(proxy.requests.size(), 2);
    QCOMPARE(direct.requests.size(), 1);
}

void TestHttpCli::unusableProxyPort()
{
    Client client;
    // The port is text and is not refused when it is set: the failure comes from the request that
    // tries to use it.
    client.http.setProxy("127.0.0.1", "no-such-service");
    QCOMPARE(client.get("http://engine.invalid/").errorText, QByteArray("Invalid proxy port"));
}

void TestHttpCli::headerBound()
{
    ScriptedServer server;
    // One field of 70000 bytes goes beyond the header bound. The request must fail before any of
    // the body is stored, so the sink stays empty although the server has a body to send.
    server.replies = {
        {.head = "HTTP/1.0 200 OK\r\nX-Long: " + QByteArray(70000, 'v') + "\r\n\r\n", .bodyChunks = {"body"}}};
    Client client;
    const Outcome outcome = client.get(server.url("/"));
    QCOMPARE(outcome.errorText, QByteArray("Reply header too large"));
    QCOMPARE(outcome.body, QByteArray());
}

void TestHttpCli::failureEndsAtItsLength()
{
    ScriptedServer server;
    // \"explained\" is exactly the nine bytes announced. A failed reply ends there, unlike a
    // successful one, which is read past its Content-Length. A client that waited for more would
    // sit through the minute before the second chunk.
    server.replies = {{.head = "HTTP/1.0 403 Forbidden\r\nContent-Length: 9\r\n\r\n",
                       .bodyChunks = {"explained", "never"},
                       .chunkDelayMs = 60000}};
    Client client;
    const Outcome outcome = client.get(server.url("/"));
    QCOMPARE(outcome.errorText, QByteArray("Forbidden"));
    QCOMPARE(outcome.body, QByteArray("explained"));
}

void TestHttpCli::connectionEndsInEveryPhase_data()
{
    QTest::addColumn<bool>("https");
    QTest::addColumn<bool>("throughProxy");
    QTest::addColumn<ScriptedServer::Reply>("reply");
    QTest::addColumn<QByteArray>("errorText");

    const QByteArray timedOut = "Connection timed out (Error #10060)";
    const QByteArray reset = "Connection reset by peer (Error #10054)";
    // The replies are built from each other: the reset at the handshake is the closing one with a
    // reset instead of an orderly end. During a handshake both must give the same error text,
    // since the client can't go on in either case.
    ScriptedServer::Reply closeAtHello;
    closeAtHello.endAtFirstBytes = true;
    ScriptedServer::Reply resetAtHello = closeAtHello;
    resetAtHello.reset = true;
    ScriptedServer::Reply silent;
    silent.silent = true;
    // The first chunk arrives, then nothing for a minute. That is far beyond the test's timeout of
    // 300 milliseconds, so the silence in the middle of the body has to end the request.
    ScriptedServer::Reply stallInBody{
        .head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"first ", "never"}, .chunkDelayMs = 60000};
    ScriptedServer::Reply closeAtOnce;
    closeAtOnce.closeAtOnce = true;

    QTest::newRow("TLS handshake, closed") << true << false << closeAtHello << reset;
    QTest::newRow("TLS handshake, reset") << true << false << resetAtHello << reset;
    QTest::newRow("TLS handshake, stalled") << true << false << silent << timedOut;
    QTest::newRow("reply header, stalled") << false << false << silent << timedOut;
    QTest::newRow("reply body, stalled") << false << false << stallInBody << timedOut;
    QTest::newRow("CONNECT through a proxy, closed")
        << true << true << closeAtOnce << QByteArray("The proxy closed the connection");
    QTest::newRow("CONNECT through a proxy, stalled") << true << true << silent << timedOut;
}

void TestHttpCli::connectionEndsInEveryPhase()
{
    QFETCH(bool, https);
    QFETCH(bool, throughProxy);
    QFETCH(ScriptedServer::Reply, reply);
    QFETCH(QByteArray, errorText);

    ScriptedServer server;
    server.replies = {reply};
    Client client;
    client.http.setTimeout(std::chrono::milliseconds(300));
    const QByteArray address = "127.0.0.1:" + QByteArray::number(server.port());
    // Through the proxy the target is a name that can't be resolved, so the test also fails if the
    // client looks it up itself instead of leaving that to the proxy.
    if (throughProxy)
        client.http.setProxy(address.toStdString(), "80");
    const Outcome outcome =
        client.get((https ? "https://" : "http://") + (throughProxy ? "engine.invalid" : address) + "/add");
    QCOMPARE(outcome.errorText, errorText);
    // Whichever phase the connection ended in, the client must be free for the next request.
    QVERIFY(!client.http.busy());
}

// The proxy's answer to CONNECT is judged more strictly than a page's: only the 200 row goes on to
// TLS. A 302 is a refusal here, reported with its reason phrase, while the same status on a plain
// request without a Location is a success.
void TestHttpCli::proxyAnswersTheTunnel_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("errorText");

    QTest::newRow("403 refuses") << QByteArray("HTTP/1.0 403 Forbidden") << QByteArray("Forbidden");
    QTest::newRow("407 refuses") << QByteArray("HTTP/1.1 407 Proxy Authentication Required")
                                 << QByteArray("Proxy Authentication Required");
    QTest::newRow("502 refuses") << QByteArray("HTTP/1.0 502 Bad Gateway") << QByteArray("Bad Gateway");
    QTest::newRow("302 refuses") << QByteArray("HTTP/1.0 302 Found") << QByteArray("Found");
    // An open tunnel leads to the TLS handshake, which this proxy ends at once.
    QTest::newRow("200 opens it") << QByteArray("HTTP/1.0 200 Connection established")
                                  << QByteArray("Connection reset by peer (Error #10054)");
}

void TestHttpCli::proxyAnswersTheTunnel()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, errorText);

    ScriptedServer proxy;
    proxy.replies = {{.head = answer + "\r\n\r\n"}};
    Client client;
    client.http.setProxy("127.0.0.1:" + std::to_string(proxy.port()), "80");
    QCOMPARE(client.get("https://engine.invalid/add").errorText, errorText);
    QCOMPARE(proxy.requests.size(), 1);
    // The address names no port, so CONNECT must spell out the https default of 443. The count of
    // one shows that a refused tunnel is not tried again.
    QVERIFY(proxy.requests[0].startsWith("CONNECT engine.invalid:443 HTTP/1.0\r\n"));
}

// Each row lists two expected errors for the same reply, one for the program's own request and one
// for a form engine's. They differ only in the first three rows, where no complete status line
// arrived.
void TestHttpCli::ownRequestNeedsAStatusLine_data()
{
    QTest::addColumn<ScriptedServer::Reply>("reply");
    QTest::addColumn<QByteArray>("ownError"); // empty: a success
    QTest::addColumn<QByteArray>("formError");

    const QByteArray noAnswer = "The engine closed the connection without an answer";
    ScriptedServer::Reply closed;
    closed.closeAtOnce = true;
    ScriptedServer::Reply reset = closed;
    reset.reset = true;
    // This line is cut before its end, so it is not a status line yet. The next reply is cut too,
    // but only after a complete first line, and that is enough for an own request to succeed.
    ScriptedServer::Reply halfStatusLine{.head = "HTTP/1.0 20"};
    ScriptedServer::Reply headerCut{.head = "HTTP/1.0 202 Accepted\r\nServer: x"};
    // The reset comes once the client has read what came before it.
    ScriptedServer::Reply bodyReset{
        .head = "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n", .bodyChunks = {"part"}, .chunkDelayMs = 200};
    bodyReset.reset = true;
    ScriptedServer::Reply refusedAndCut{
        .head = "HTTP/1.0 422 Unprocessable Entity\r\n\r\n", .bodyChunks = {"why"}, .chunkDelayMs = 200};
    refusedAndCut.reset = true;

    QTest::newRow("closed before any answer") << closed << noAnswer << QByteArray();
    QTest::newRow("reset before any answer") << reset << noAnswer << QByteArray();
    QTest::newRow("closed inside the status line") << halfStatusLine << noAnswer << QByteArray();
    QTest::newRow("a 2xx status line, then the header cut") << headerCut << QByteArray() << QByteArray();
    QTest::newRow("a 2xx answer whose body is cut") << bodyReset << QByteArray() << QByteArray();
    QTest::newRow("a refusal whose body is cut")
        << refusedAndCut << QByteArray("Unprocessable Entity") << QByteArray("Unprocessable Entity");
}

// Only a whole status line answers the program's own requests; a form engine's keep the old
// reading of a connection that closes.
void TestHttpCli::ownRequestNeedsAStatusLine()
{
    QFETCH(ScriptedServer::Reply, reply);
    QFETCH(QByteArray, ownError);
    QFETCH(QByteArray, formError);

    // Server and client are made anew for each of the two readings, so both get the scripted reply
    // as their first and nothing carries over.
    for (const bool own : {true, false}) {
        ScriptedServer server;
        server.replies = {reply};
        Client client;
        if (own)
            client.own = ownRequest("engine");
        const Outcome outcome = client.post(server.url("/indexnow"), "{}");
        QCOMPARE(outcome.errorText, own ? ownError : formError);
        QCOMPARE(outcome.success, (own ? ownError : formError).isEmpty());
    }
}

// An endless answer: the body's limit is kept, no more is read, the status tells the outcome.
void TestHttpCli::ownRequestKeepsItsLimit()
{
    ScriptedServer server;
    ScriptedServer::Reply endless{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"start"}};
    endless.endless = true;
    server.replies = {endless};
    Client client;
    // The reply never ends by itself, so only the limit can finish the request. The sink must hold
    // exactly 100000 bytes, the request still counts as a success because of its 200, and bodyCut
    // is how the caller learns that the body is incomplete.
    client.own = ownRequest("engine", [](OwnRequest &own) { own.bodyLimit = 100000; });
    const Outcome outcome = client.get(server.url("/indexnow"));
    QVERIFY(outcome.success);
    QCOMPARE(outcome.body.size(), 100000);
    QVERIFY(outcome.body.startsWith("startxxx"));
    QVERIFY(client.http.lastOutcome().bodyCut);
}

// A page check asks with header lines of its own, takes a 3xx as the answer rather than follow
// it, and reads every header field of the reply.
void TestHttpCli::aConditionalRequestSeesTheRedirectionItself()
{
    ScriptedServer server;
    server.replies = {{.head = "HTTP/1.0 301 Moved Permanently\r\nLocation: /new\r\nX-Robots-Tag: noindex\r\n"
                               "X-Robots-Tag: bingbot: none\r\nContent-Length: 0\r\n\r\n"}};
    Client client;
    // Both settings belong to own requests only. With redirections not followed, the 301 ends the
    // request as a failure, and the caller reads the status and the target from lastOutcome
    // instead.
    client.own = ownRequest("site", [](OwnRequest &own) {
        own.headerFields = {"If-None-Match: \"v1\""};
        own.followRedirections = false;
    });
    const Outcome outcome = client.get(server.url("/old"));
    QVERIFY(!outcome.success);
    QCOMPARE(server.requests.size(), 1);
    QVERIFY(server.requests.at(0).contains("\r\nIf-None-Match: \"v1\"\r\n"));
    QCOMPARE(client.http.lastOutcome().statusCode, 301);
    // Fields are kept as a list of pairs, so a name that occurs twice keeps both values. The
    // second value has a colon of its own, so a line may be split only at its first colon:
    // \"X-Robots-Tag\" and \"bingbot: none\".
    const auto &fields = client.http.lastOutcome().headerFields;
    QCOMPARE(
        std::count(fields.begin(), fields.end(), std::pair<std::string, std::string>("X-Robots-Tag", "bingbot: none")),
        1);
    QVERIFY(std::find(fields.begin(), fields.end(), std::pair<std::string, std::string>("Location", "/new"))
            != fields.end());
}

// The server said it keeps the connection, then closed it while it was idle: the next POST
// goes whole on a new connection.
void TestHttpCli::aKeptConnectionClosedMeanwhileIsReplaced()
{
    ScriptedServer server;
    const ScriptedServer::Reply kept{
        .head = "HTTP/1.0 202 Accepted\r\nConnection: keep-alive\r\nContent-Length: 2\r\n\r\n", .bodyChunks = {"ok"}};
    server.replies = {kept, kept};
    Client client;
    client.own = ownRequest("engine", [](OwnRequest &own) { own.keepAlive = true; });
    // The first request leaves a connection that the client believes it can use again. The second
    // must notice that it is gone and still deliver its body once and in full.
    QVERIFY(client.post(server.url("/queue"), R"({"url":"a"})").success);
    const Outcome second = client.post(server.url("/queue"), R"({"url":"b"})");
    QVERIFY2(second.success, second.errorText.constData());
    // The sink holds the answers of both requests, two bytes each. The count of two requests shows
    // that the replacement did not send anything twice.
    QCOMPARE(second.body, QByteArray("okok"));
    QCOMPARE(server.requests.size(), 2);
    QVERIFY(server.requests.at(0).contains("\r\nConnection: keep-alive\r\n"));
    QVERIFY(server.requests.at(1).endsWith(R"({"url":"b"})"));
}

// A connection kept open to one server never carries a request to another port of the same host:
// its token goes where it is meant to.
void TestHttpCli::aKeptConnectionServesItsOriginOnly()
{
    ScriptedServer bing;
    ScriptedServer yandex;
    bing.replies = {
        {.head = "HTTP/1.0 200 OK\r\nConnection: keep-alive\r\nContent-Length: 2\r\n\r\n", .bodyChunks = {"ok"}}};
    Client client;
    client.own = ownRequest("engine", [](OwnRequest &own) { own.keepAlive = true; });
    QVERIFY(client.get(bing.url("/quota")).success);
    client.own->authorization = "OAuth y0_token";
    QVERIFY(client.get(yandex.url("/v4/user")).success);
    QCOMPARE(bing.requests.size(), 1);
    QCOMPARE(yandex.requests.size(), 1);
    QVERIFY(yandex.requests.constFirst().contains("Authorization: OAuth y0_token\r\n"));
}

// A server that sends a byte now and then is never silent for long, yet the request ends.
void TestHttpCli::ownRequestEndsInTime()
{
    ScriptedServer server;
    // Fifty bytes at 200 milliseconds each take about ten seconds. The gaps stay far below the
    // five seconds allowed for silence, so only the limit of one second on the whole request can
    // end it. The message names the peer given to ownRequest.
    server.replies = {
        {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = QList<QByteArray>(50, "x"), .chunkDelayMs = 200}};
    Client client;
    client.http.setTimeout(std::chrono::seconds(5));
    client.own = ownRequest("site", [](OwnRequest &own) { own.timeLimit = std::chrono::seconds(1); });
    const Outcome outcome = client.get(server.url("/sitemap.txt"));
    QCOMPARE(outcome.errorText, QByteArray("The site did not answer in full within 1 second"));
    QVERIFY(!client.http.busy());
}

// The time limit of a form engine's request is on silence, not on the whole download.
void TestHttpCli::slowButSteadyReplyIsNotCutOff()
{
    ScriptedServer server;
    // Twenty chunks, 100 milliseconds apart, take about two seconds, several times the timeout of
    // 300 milliseconds. The request succeeds only if every piece that arrives starts the wait for
    // silence anew.
    server.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n",
                       .bodyChunks = QList<QByteArray>(20, QByteArray(100, 'x')),
                       .chunkDelayMs = 100}};
    Client client;
    client.http.setTimeout(std::chrono::milliseconds(300));
    const Outcome outcome = client.get(server.url("/sitemap.xml"));
    QVERIFY2(outcome.success, outcome.errorText.constData());
    QCOMPARE(outcome.body.size(), 2000);
}

void TestHttpCli::aCredentialStaysWithItsOrigin_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("errorText");
    // These two columns count the requests each server receives. They matter as much as the error
    // text, because a message alone would not show whether the credential had already been sent.
    QTest::addColumn<int>("firstSees");
    QTest::addColumn<int>("elsewhereSees");

    QTest::newRow("a redirection to another origin")
        << QByteArray("elsewhere")
        << QByteArray("Redirected to another address (HTTP 307): a request "
                      "that carries a credential goes nowhere else")
        << 1 << 0;
    // Following a redirection within the origin is allowed, so the first server sees two requests,
    // /api and then /api2.
    QTest::newRow("a redirection on its origin") << QByteArray("same") << QByteArray() << 2 << 0;
    QTest::newRow("plain http beyond this machine")
        << QByteArray("clear")
        << QByteArray("The address http://api.example is not encrypted (http): no credential is "
                      "sent there")
        << 0 << 0;
    QTest::newRow("plain http where the engine documents only that")
        << QByteArray("clear allowed") << QByteArray() << 1 << 0;
    QTest::newRow("a token with a line break")
        << QByteArray("line break") << QByteArray("The credential holds a character that no request may carry") << 0
        << 0;
}

// A request that carries a key or a token goes to its own address and nowhere else: not where a
// redirection points, not in clear beyond this machine (the proxy here stands for the network:
// it would see the request), and never with a header line of its own making.
void TestHttpCli::aCredentialStaysWithItsOrigin()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, errorText);
    QFETCH(int, firstSees);
    QFETCH(int, elsewhereSees);
    ScriptedServer first;
    ScriptedServer elsewhere;
    Client client;
    client.own = ownRequest("engine", [](OwnRequest &own) { own.authorization = "Bearer ya29.token"; });
    // This address is plain http too, but on the loopback address, where a credential may go
    // unencrypted. The rows that stay here therefore need no clearTextAllowed.
    QByteArray url = first.url("/api");
    if (kind == "elsewhere")
        first.replies = {
            {.head = "HTTP/1.0 307 Temporary Redirect\r\nLocation: " + elsewhere.url("/api") + "\r\n\r\n"}};
    if (kind == "same")
        first.replies = {{.head = "HTTP/1.0 307 Temporary Redirect\r\nLocation: /api2\r\n\r\n"}};
    // Covers both rows on unencrypted addresses. The first server becomes the proxy, so a request
    // that does go out is counted there, and only the exact kind \"clear allowed\" lifts the ban.
    if (kind.startsWith("clear")) {
        client.http.setProxy("127.0.0.1", std::to_string(first.port()));
        url = "http://api.example/api";
        client.own->clearTextAllowed = kind == "clear allowed";
    }
    // If this value were written out as it stands, the part after the line break would become a
    // header line of its own. The request must be refused before anything is sent, so the server
    // counts none.
    if (kind == "line break")
        client.own->authorization = "Bearer ya29.token\r\nX-Injected: yes";
    const Outcome outcome = client.post(url, "refresh_token=1%2F%2Fsecret");
    QCOMPARE(outcome.errorText, errorText);
    QCOMPARE(first.requests.size(), firstSees);
    QCOMPARE(elsewhere.requests.size(), elsewhereSees);
}

// A line break is refused for both kinds of request, as it would add a header line. A blank is
// refused only in an own request; a form engine's address goes out with the blank in it.
void TestHttpCli::addressesThatNoRequestCarries_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("sent");

    QTest::newRow("a line break, form engine") << QByteArray("/a\r\nX-Injected: yes") << false << false;
    QTest::newRow("a line break, own request") << QByteArray("/a\r\nX-Injected: yes") << true << false;
    QTest::newRow("a blank, own request") << QByteArray("/a b") << true << false;
    QTest::newRow("a blank, form engine, as it always was") << QByteArray("/a b") << false << true;
}

void TestHttpCli::addressesThatNoRequestCarries()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, own);
    QFETCH(bool, sent);

    ScriptedServer server;
    Client client;
    if (own)
        client.own = ownRequest("engine");
    const Outcome outcome = client.get(server.url(path));
    // The sent column serves as the expected success as well: an address that may go out gets the
    // server's normal reply, and one that is refused fails without reaching the server.
    QCOMPARE(outcome.success, sent);
    // The request has ended when the client returns: one sent has reached the server by then.
    if (!sent)
        QCOMPARE(outcome.errorText, QByteArray("The address holds a character that no address may hold"));
    QCOMPARE(server.requests.size(), sent ? 1 : 0);
}

void TestHttpCli::requestGoesOnWhenTheApplicationQuits()
{
    ScriptedServer server;
    server.replies = {{.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {"one ", "two"}, .chunkDelayMs = 200}};
    // The quit is asked for 50 milliseconds after the request arrives, while the second chunk is
    // still at least 200 milliseconds away. The client's wait must outlast the application's exit,
    // or the body would end after \"one \".
    server.onRequest = [] { QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(0); }); };
    Client client;
    const Outcome outcome = client.get(server.url("/"));
    QVERIFY(outcome.success);
    QCOMPARE(outcome.body, QByteArray("one two"));
}

// The guiless main creates a QCoreApplication, which gives sockets and timers their event loop
// without needing a display. The moc file is included because the class with Q_OBJECT is declared
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHttpCli)
#include "tst_httpcli.moc"
