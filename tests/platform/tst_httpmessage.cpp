#include "platform/httpmessage.h"
#include "platform/urlencoder.h"

#include <QTest>

namespace {

// Copies by length and decodes nothing, so a zero byte or a byte such as 0xE9 reaches the
// comparison unchanged.
QByteArray bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

// Puts the line end after each entry, so the entries themselves must come without one. An expected
// header ending in a blank line therefore needs an empty last entry: {"Host: H", ""} becomes
// "Host: H\r\n\r\n".
QByteArray joined(const std::vector<std::string> &lines)
{
    QByteArray all;
    // The order of the list is kept, so the comparison also fixes the order of the header fields.
    for (const auto &line : lines)
        all += bytes(line) + "\r\n";
    return all;
}

} // namespace

// Qt Test calls the private slots by itself, in the order declared. A slot whose name ends in
// _data is not a test but the table for the slot without that ending, so the two names must change
// together.
class TestHttpMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void urlEncoding_data();
    void urlEncoding();
    void addresses_data();
    void addresses();
    void endpoints_data();
    void endpoints();
    void requestLines_data();
    void requestLines();
    void replyHeader_data();
    void replyHeader();
    // Has no table: it reads one fixed reply in a loop of its own.
    void replyHeaderInPieces();
    void replyHeaderBounds_data();
    void replyHeaderBounds();
    void retryAfter_data();
    void retryAfter();
};

void TestHttpMessage::urlEncoding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("letters and digits unchanged") << QByteArray("AZaz09") << QByteArray("AZaz09");
    QTest::newRow("space, ampersand") << QByteArray("a b&c") << QByteArray("a+b%26c");
    // Stricter than RFC 3986, which lets - _ . ~ stand as they are: here letters and digits pass,
    // a space becomes +, and these marks are escaped as well.
    QTest::newRow("unreserved marks encoded too")
        << QByteArray("site-name_1.0*~") << QByteArray("site%2Dname%5F1%2E0%2A%7E");
    QTest::newRow("address") << QByteArray("http://S/") << QByteArray("http%3A%2F%2FS%2F");
    QTest::newRow("keyword list") << QByteArray("red, green") << QByteArray("red%2C+green");
    // Each byte is escaped by its own value, with no conversion to UTF-8: 0xE9 gives %E9, not the
    // two bytes that é would take in UTF-8.
    QTest::newRow("code page bytes in upper-case hex") << QByteArray("\xE9\x80\xFF") << QByteArray("%E9%80%FF");
    QTest::newRow("= and % of the text") << QByteArray("a=1%") << QByteArray("a%3D1%25");
    QTest::newRow("control bytes") << QByteArray("\r\n\t", 3) << QByteArray("%0D%0A%09");
    // The length must be given, because a QByteArray built from the literal alone would stop at
    // the zero and be empty.
    QTest::newRow("zero byte") << QByteArray("\0", 1) << QByteArray("%00");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestHttpMessage::urlEncoding()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoded);
    // A new encoder for each row, so no input is left over from the row before.
    TNMURL encoder;
    encoder.InputString = text.toStdString();
    QCOMPARE(bytes(encoder.encode()), encoded);
}

void TestHttpMessage::addresses_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<QByteArray>("host");
    // Kept as text and empty when the address names no port; the scheme's default is not filled in
    // at this stage but when an endpoint is chosen.
    QTest::addColumn<QByteArray>("port");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("absolute");

    QTest::newRow("full") << QByteArray("http://h.example:8080/cgi-bin/add?x=1") << QByteArray("http")
                          << QByteArray("h.example") << QByteArray("8080") << QByteArray("/cgi-bin/add?x=1")
                          << QByteArray("http://h.example:8080/cgi-bin/add?x=1");
    QTest::newRow("no path") << QByteArray("http://h.example") << QByteArray("http") << QByteArray("h.example")
                             << QByteArray() << QByteArray("/") << QByteArray("http://h.example/");
    // The host ends at the question mark as well as at a slash, and the path gains the slash it
    // lacks: "?url=a" becomes "/?url=a".
    QTest::newRow("query right after the host")
        << QByteArray("http://h.example?url=a") << QByteArray("http") << QByteArray("h.example") << QByteArray()
        << QByteArray("/?url=a") << QByteArray("http://h.example/?url=a");
    QTest::newRow("no scheme") << QByteArray("h.example/add") << QByteArray("http") << QByteArray("h.example")
                               << QByteArray() << QByteArray("/add") << QByteArray("http://h.example/add");
    // The scheme is turned to lower case, so later code can compare it with "https" directly.
    QTest::newRow("https in capitals") << QByteArray("HTTPS://h.example/") << QByteArray("https")
                                       << QByteArray("h.example") << QByteArray() << QByteArray("/")
                                       << QByteArray("https://h.example/");
    // The colons inside the brackets belong to the host; only the one after "]" starts the port.
    // The brackets stay part of the host.
    QTest::newRow("IPv6 with port") << QByteArray("http://[::1]:81/a") << QByteArray("http") << QByteArray("[::1]")
                                    << QByteArray("81") << QByteArray("/a") << QByteArray("http://[::1]:81/a");
    // A bare host and port must not be taken for a scheme and a path: "proxy.example" before the
    // colon stays the host, and http is assumed.
    QTest::newRow("proxy host and port") << QByteArray("proxy.example:3128") << QByteArray("http")
                                         << QByteArray("proxy.example") << QByteArray("3128") << QByteArray("/")
                                         << QByteArray("http://proxy.example:3128/");
}

void TestHttpMessage::addresses()
{
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, scheme);
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, port);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, absolute);

    const HttpAddress parsed = parseHttpAddress(address.toStdString());
    QCOMPARE(bytes(parsed.scheme), scheme);
    QCOMPARE(bytes(parsed.host), host);
    QCOMPARE(bytes(parsed.portText), port);
    QCOMPARE(bytes(parsed.path), path);
    QCOMPARE(bytes(parsed.absolute()), absolute);
}

void TestHttpMessage::endpoints_data()
{
    QTest::addColumn<QByteArray>("proxy");
    QTest::addColumn<QByteArray>("proxyPort");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("host");
    // When this is 0 the host column is not compared, as there is no endpoint to take it from.
    QTest::addColumn<int>("port"); // 0: no usable port

    const QByteArray target = "http://engine.example/add";
    // The proxy port is set but the proxy is empty, so the row goes the direct way and gets 80
    // from the http scheme.
    QTest::newRow("direct, default port")
        << QByteArray() << QByteArray("3128") << target << QByteArray("engine.example") << 80;
    QTest::newRow("direct https, default port")
        << QByteArray() << QByteArray() << QByteArray("https://engine.example/") << QByteArray("engine.example") << 443;
    QTest::newRow("direct, named port") << QByteArray() << QByteArray() << QByteArray("http://engine.example:8081/")
                                        << QByteArray("engine.example") << 8081;
    // A port that cannot be read gives no endpoint at all, rather than a silent fall back to 80.
    QTest::newRow("direct, port no number")
        << QByteArray() << QByteArray() << QByteArray("http://engine.example:x/") << QByteArray() << 0;
    // A port within the proxy's address wins over the separate setting: 3128 is used, not 8080.
    QTest::newRow("proxy names its port, ProxyPort ignored")
        << QByteArray("proxy.example:3128") << QByteArray("8080") << target << QByteArray("proxy.example") << 3128;
    QTest::newRow("proxy with scheme and port")
        << QByteArray("http://proxy.example:3129") << QByteArray() << target << QByteArray("proxy.example") << 3129;
    QTest::newRow("ProxyPort") << QByteArray("proxy.example") << QByteArray("8080") << target
                               << QByteArray("proxy.example") << 8080;
    QTest::newRow("neither names a port")
        << QByteArray("proxy.example") << QByteArray() << target << QByteArray("proxy.example") << 80;
    // The separate port setting may also be a service name; "http" resolves to 80.
    QTest::newRow("service name") << QByteArray("proxy.example") << QByteArray("http") << target
                                  << QByteArray("proxy.example") << 80;
    QTest::newRow("no number nor service")
        << QByteArray("proxy.example") << QByteArray("nonsense-port") << target << QByteArray() << 0;
    // 70000 is above 65535, the highest TCP port. It must be refused, not cut to 16 bits, which
    // would give 4464.
    QTest::newRow("port out of range") << QByteArray("proxy.example:70000") << QByteArray() << target << QByteArray()
                                       << 0;
}

void TestHttpMessage::endpoints()
{
    QFETCH(QByteArray, proxy);
    QFETCH(QByteArray, proxyPort);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, host);
    QFETCH(int, port);

    // An empty proxy means a direct connection. Only the proxy way looks at proxyPort, and only
    // the direct way parses the target.
    const auto endpoint = proxy.isEmpty() ? targetEndpoint(parseHttpAddress(target.toStdString()))
                                          : proxyEndpoint(proxy.toStdString(), proxyPort.toStdString());
    // Compared before the endpoint is opened, so a row fails both when an endpoint is missing and
    // when one appears that should not.
    QCOMPARE(endpoint.has_value(), port != 0);
    if (endpoint) {
        QCOMPARE(bytes(endpoint->host), host);
        QCOMPARE(int(endpoint->port), port);
    }
}

void TestHttpMessage::requestLines_data()
{
    // Stored as an int and cast back in the check, so the enum need not be made known to Qt's
    // meta-type system for the table.
    QTest::addColumn<int>("method"); // an HttpMethod
    QTest::addColumn<bool>("throughProxy");
    QTest::addColumn<QByteArray>("address");
    // The length of a body that is not itself part of the test. It shows up as Content-Length for
    // POST and PUT, while the GET rows expect no such field.
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("userAgent");
    QTest::addColumn<QByteArray>("authorization");
    QTest::addColumn<QByteArray>("header");

    // Without a user agent the Host field leaves out the port, even though the address names 8080.
    // Rows with a user agent expect it there.
    QTest::newRow("GET") << int(HttpMethod::Get) << false << QByteArray("http://H:8080/cgi-bin/add?url=x") << 0
                         << QByteArray() << QByteArray()
                         << QByteArray("GET /cgi-bin/add?url=x HTTP/1.0\r\nHost: H\r\n\r\n");
    QTest::newRow("POST") << int(HttpMethod::Post) << false << QByteArray("http://H/cgi-bin/add") << 37 << QByteArray()
                          << QByteArray()
                          << QByteArray(
                                 "POST /cgi-bin/add HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                 "Host: H\r\nContent-Length: 37\r\n\r\n");
    // A proxy needs the whole address in the request line to know where to go; the path alone is
    // enough for a direct request.
    QTest::newRow("GET through a proxy") << int(HttpMethod::Get) << true << QByteArray("http://H:8080/add?q=1") << 0
                                         << QByteArray() << QByteArray()
                                         << QByteArray("GET http://H:8080/add?q=1 HTTP/1.0\r\nHost: H\r\n\r\n");
    const QByteArray agent = "Zentaporix/1.0 (+https://z.example/)";
    QTest::newRow("own GET names itself and its port")
        << int(HttpMethod::Get) << false << QByteArray("http://H:8080/k.txt") << 0 << agent << QByteArray()
        << "GET /k.txt HTTP/1.0\r\nHost: H:8080\r\nUser-Agent: " + agent + "\r\n\r\n";
    // A port equal to the scheme's default is dropped from Host even when the address spells it
    // out: http with 80 gives "Host: H", while 8080 in the row above stays.
    QTest::newRow("own GET at the scheme's own port")
        << int(HttpMethod::Get) << false << QByteArray("http://H:80/k.txt") << 0 << agent << QByteArray()
        << "GET /k.txt HTTP/1.0\r\nHost: H\r\nUser-Agent: " + agent + "\r\n\r\n";
    QTest::newRow("own https at 443 and at another port")
        << int(HttpMethod::Get) << false << QByteArray("https://H:8443/k.txt") << 0 << agent << QByteArray()
        << "GET /k.txt HTTP/1.0\r\nHost: H:8443\r\nUser-Agent: " + agent + "\r\n\r\n";
    QTest::newRow("own POST through a proxy")
        << int(HttpMethod::Post) << true << QByteArray("http://H:81/indexnow") << 2 << agent << QByteArray()
        << "POST http://H:81/indexnow HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Host: H:81\r\nContent-Length: 2\r\nUser-Agent: "
            + agent + "\r\n\r\n";
    // A PUT without a body still states "Content-Length: 0", and the authorization value goes out
    // as given, in the last field before the blank line.
    QTest::newRow("own PUT with a bearer token")
        << int(HttpMethod::Put) << false << QByteArray("https://api.example/v3/sites/x") << 0 << agent
        << QByteArray("Bearer t0ken")
        << "PUT /v3/sites/x HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\nHost: api.example\r\n"
           "Content-Length: 0\r\nUser-Agent: "
            + agent + "\r\nAuthorization: Bearer t0ken\r\n\r\n";
}

void TestHttpMessage::requestLines()
{
    QFETCH(int, method);
    QFETCH(bool, throughProxy);
    QFETCH(QByteArray, address);
    QFETCH(int, length);
    QFETCH(QByteArray, userAgent);
    QFETCH(QByteArray, authorization);
    QFETCH(QByteArray, header);

    // The members are filled by position, so a change in their order in HttpRequestHead has to be
    // followed here.
    const HttpRequestHead spec{static_cast<HttpMethod>(method),
                               parseHttpAddress(address.toStdString()),
                               throughProxy,
                               "application/x-www-form-urlencoded",
                               static_cast<std::uint64_t>(length),
                               userAgent.toStdString(),
                               authorization.toStdString(),
                               false,
                               {}};
    QCOMPARE(joined(httpRequestLines(spec)), header);
}

void TestHttpMessage::replyHeader_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QByteArray>("location"); // "-" for none
    // Counts the bytes up to and including the blank line, which is where the body starts. In the
    // first row that is 24 for the status line, 11 for Server and 2 for the blank line: 37.
    QTest::addColumn<int>("headerLength");    // -1: the header has not ended

    QTest::newRow("status and body") << QByteArray("HTTP/1.1 404 Not Found\r\nServer: x\r\n\r\nbody") << 404
                                     << QByteArray("Not Found") << QByteArray("-") << 37;
    // Bare LF ends lines as well as CRLF, field names match in any case, and the spaces before the
    // value are dropped.
    QTest::newRow("LF line ends") << QByteArray("HTTP/1.0 200 OK\nLOCATION:   /next\n\nrest") << 200 << QByteArray("OK")
                                  << QByteArray("/next") << 35;
    QTest::newRow("first Location counts") << QByteArray("HTTP/1.0 302 Found\r\nLocation: /a\r\nLocation: /b\r\n\r\n")
                                           << 302 << QByteArray("Found") << QByteArray("/a") << 50;
    QTest::newRow("reason phrase with markup") << QByteArray("HTTP/1.0 500 <b>Oops</b> & co\r\n\r\n") << 500
                                               << QByteArray("<b>Oops</b> & co") << QByteArray("-") << 33;
    // "2x0" gives status 0, not 2, yet the reason phrase is still read and the header still ends
    // normally.
    QTest::newRow("status that is no number")
        << QByteArray("HTTP/1.0 2x0 Odd\r\n\r\n") << 0 << QByteArray("Odd") << QByteArray("-") << 20;
    // A first line that is no status line leaves the status 0 and the reason empty, but the header
    // is still read to its end, after 13 bytes.
    QTest::newRow("no status line") << QByteArray("Server: x\r\n\r\n") << 0 << QByteArray() << QByteArray("-") << 13;
    // The status can be read as soon as its line has ended, before the header is complete.
    QTest::newRow("header not ended") << QByteArray("HTTP/1.0 200 OK\r\nServer") << 200 << QByteArray("OK")
                                      << QByteArray("-") << -1;
}

void TestHttpMessage::replyHeader()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    QFETCH(QByteArray, location);
    QFETCH(int, headerLength);

    HttpReplyHeader header;
    // The whole reply goes in at once, body included; the count returned tells how much of it was
    // header.
    const std::size_t taken = header.feed({reply.constData(), static_cast<std::size_t>(reply.size())});
    QCOMPARE(header.statusCode(), status);
    QCOMPARE(bytes(header.reasonPhrase()), reason);
    // An absent Location is mapped to "-" so that it differs from one that is present but empty.
    QCOMPARE(header.location() ? bytes(*header.location()) : QByteArray("-"), location);
    // Checked for both outcomes: a header without its blank line must not count as complete.
    QCOMPARE(header.state() == HttpReplyHeader::State::Complete, headerLength >= 0);
    if (headerLength >= 0)
        QCOMPARE(int(taken), headerLength);
}

// Data from a network may be cut anywhere, even between CR and LF. One byte per call covers each
// possible cut of this reply, so the reader has to keep its unfinished line between calls.
void TestHttpMessage::replyHeaderInPieces()
{
    const QByteArray reply = "HTTP/1.0 301 Moved\r\nLocation: http://b.example/x\r\n\r\nbody";
    HttpReplyHeader header;
    std::size_t taken = 0;
    // Stops when the state leaves Reading, so nothing of the body is offered to the reader.
    for (qsizetype i = 0; i < reply.size() && header.state() == HttpReplyHeader::State::Reading; ++i)
        taken += header.feed({reply.constData() + i, 1});
    QCOMPARE(header.statusCode(), 301);
    QCOMPARE(bytes(header.location().value_or("-")), QByteArray("http://b.example/x"));
    // The sum of the single counts must be the offset of the body: 20 + 30 + 2 = 52 bytes.
    QCOMPARE(qsizetype(taken), reply.indexOf("body"));
}

void TestHttpMessage::replyHeaderBounds_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("tooLarge");

    // As long as the limit by itself, so the "X: " put before it makes a line three bytes too
    // long.
    const QByteArray longValue(HttpReplyHeader::kMaxLineLength, 'v');
    // Three bytes shorter to make room for "X: ", so the line is exactly at the limit, its CRLF
    // not counted, and must still be accepted.
    QTest::newRow("line of 64 KiB") << QByteArray("HTTP/1.0 200 OK\r\nX: " + longValue.left(longValue.size() - 3)
                                                  + "\r\n\r\n")
                                    << false;
    QTest::newRow("line over 64 KiB") << QByteArray("HTTP/1.0 200 OK\r\nX: " + longValue + "\r\n\r\n") << true;
    // The limit has to act while the line is still open; waiting for its end would let an endless
    // line fill the memory.
    QTest::newRow("line over 64 KiB without its end") << QByteArray("HTTP/1.0 200 OK\r\nX: " + longValue) << true;
    QByteArray manyLines = "HTTP/1.0 200 OK\r\n";
    // Each line adds 3 + 1000 + 2 = 1005 bytes, far below the line limit, so only the limit on the
    // whole header can stop this reply. The loop ends once the size is past that limit.
    while (manyLines.size() <= qsizetype(HttpReplyHeader::kMaxHeaderLength))
        manyLines += "X: " + QByteArray(1000, 'v') + "\r\n";
    QTest::newRow("header over 1 MiB") << manyLines << true;
}

void TestHttpMessage::replyHeaderBounds()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, tooLarge);

    HttpReplyHeader header;
    header.feed({reply.constData(), static_cast<std::size_t>(reply.size())});
    QCOMPARE(header.state() == HttpReplyHeader::State::TooLarge, tooLarge);
}

void TestHttpMessage::retryAfter_data()
{
    // One or more whole header lines, each with its own CRLF; the check adds the status line and
    // the closing blank line.
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<int>("seconds"); // -1: none

    // 1994-11-06T08:49:37Z, the moment of every date below unless it says otherwise.
    QTest::newRow("seconds") << QByteArray("Retry-After: 120\r\n") << 120;
    // The wait is the difference between the server's own two times, 08:49:37 - 08:49:07 = 30.
    // Counted from the clock passed in, it would be 0.
    QTest::newRow("preferred date, counted from the reply's Date")
        << QByteArray("Date: Sun, 06 Nov 1994 08:49:07 GMT\r\nRetry-After: Sun, 06 Nov 1994 08:49:37 GMT\r\n") << 30;
    QTest::newRow("date before the field that names it")
        << QByteArray("Retry-After: Sun, 06 Nov 1994 08:50:37 GMT\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\n") << 60;
    // Without a Date field the clock passed in is the start: 08:49:47 - 08:49:37 = 10. The
    // two-digit year 94 must be read as 1994.
    QTest::newRow("obsolete RFC 850 date, counted from now")
        << QByteArray("Retry-After: Sunday, 06-Nov-94 08:49:47 GMT\r\n") << 10;
    QTest::newRow("obsolete asctime date") << QByteArray("Retry-After: Sun Nov  6 08:49:40 1994\r\n") << 3;
    // A moment already gone gives 0, not a negative number, and stays distinct from -1, which
    // means no usable value.
    QTest::newRow("date in the past: at once") << QByteArray("Retry-After: Sun, 06 Nov 1994 08:00:00 GMT\r\n") << 0;
    QTest::newRow("part of a second rounds up")
        << QByteArray("Date: Sun, 06 Nov 1994 08:49:37 GMT\r\nRetry-After: Sun, 06 Nov 1994 08:49:38 GMT\r\n") << 1;
    QTest::newRow("not a date") << QByteArray("Retry-After: soon\r\n") << -1;
    QTest::newRow("date without GMT") << QByteArray("Retry-After: Sun, 06 Nov 1994 08:49:47 CET\r\n") << -1;
    // A day the calendar lacks is refused and not carried over into March.
    QTest::newRow("no such day") << QByteArray("Retry-After: Thu, 31 Feb 1994 08:49:47 GMT\r\n") << -1;
    QTest::newRow("none") << QByteArray("Server: x\r\n") << -1;
}

void TestHttpMessage::retryAfter()
{
    QFETCH(QByteArray, fields);
    QFETCH(int, seconds);

    const QByteArray reply = "HTTP/1.1 429 Too Many Requests\r\n" + fields + "\r\n";
    HttpReplyHeader header;
    header.feed({reply.constData(), static_cast<std::size_t>(reply.size())});
    // Milliseconds since 1970, fixed so that the results do not depend on the day the test runs.
    constexpr std::int64_t now = 784111777000; // 1994-11-06T08:49:37Z
    QCOMPARE(header.retryAfterSeconds(now).value_or(-1), seconds);
}

// Starts a QCoreApplication without a GUI. The moc file has to be included below because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHttpMessage)
#include "tst_httpmessage.moc"
