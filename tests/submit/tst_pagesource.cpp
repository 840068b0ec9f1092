/*
 * Checks how page lists are read, from raw bytes up to a list of addresses collected over the
 * network. The lower tests hand bytes straight to parsePageList, gunzip and resolvePageSource,
 * with tables of rows in the _data slots. The upper ones call readPages on a file in a
 * temporary-style ProgramDir, on a ScriptedServer with prepared replies or on a real nginx over
 * TLS. Small helpers build the XML and gzip input, so a row can state the same pages plain and
 * packed. Expected outcomes come in three kinds: addresses taken, entries left out with a reason,
 * and a PageListError whose text is compared word for word.
 */
#include "platform/gzip.h"
#include "platform/httpcli.h"
#include "programdir.h"
#include "realservers.h"
#include "scriptedserver.h"
#include "submit/pagesource.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>

#include <zlib.h>

namespace {

// Packs bytes as one complete gzip member. The output buffer gets the worst-case size first, so a
// single deflate call with Z_FINISH can write the whole stream, and it is then cut to the bytes
// really produced.
QByteArray gzipped(const QByteArray &bytes)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // format. deflateBound below depends on these settings, so it has to come after this call.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// A sitemap (<urlset> of <url>) or sitemap index (<sitemapindex> of <sitemap>) listing these.
QByteArray sitemapXml(const QByteArray &root, const QByteArray &entry, const QList<QByteArray> &locations)
{
    // Nothing is escaped here: a caller must pass text that is already valid XML, such as &amp;
    // for an ampersand in a query.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root
        + " xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    for (const QByteArray &location : locations)
        xml += "  <" + entry + "><loc>" + location + "</loc><lastmod>2026-12-01</lastmod></" + entry + ">\n";
    return xml + "</" + root + ">\n";
}

QByteArray sitemap(const QList<QByteArray> &addresses)
{
    return sitemapXml("urlset", "url", addresses);
}

QByteArray sitemapIndex(const QList<QByteArray> &sitemaps)
{
    return sitemapXml("sitemapindex", "sitemap", sitemaps);
}

std::vector<std::string> strings(const QList<QByteArray> &list)
{
    std::vector<std::string> out;
    for (const QByteArray &item : list)
        out.push_back(item.toStdString());
    return out;
}

// The header block has no Content-Length, so by the rules of HTTP/1.0 the body lasts until the
// connection closes.
ScriptedServer::Reply ok(const QByteArray &body)
{
    return {"HTTP/1.0 200 OK\r\n\r\n", {body}};
}

} // namespace

// Where a site's pages come from: sitemaps, sitemap indexes and text lists, local or fetched.
class TestPageSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsePageList_data();
    void parsePageList();
    void unreadablePageLists_data();
    void unreadablePageLists();
    void sitemapLimitIsNamed();
    void gunzipStopsAtTheLimit();
    void resolvePageSource_data();
    void resolvePageSource();
    void localSitemapIndexFollowsOneLevelOverHttp();
    void sitemapThatCannotBeFetchedIsNamed();
    void sitemapOverHttps();
};

void TestPageSource::parsePageList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<QByteArray>>("locations");
    QTest::addColumn<QList<QByteArray>>("lastModified");

    // These are the decoded addresses: the XML rows spell the second one with &amp; and must come
    // out with a plain &.
    const QList<QByteArray> pages{"https://p.example/", "https://p.example/menu?a=1&b=2"};
    const QList<QByteArray> dated{"2026-12-01", "2026-12-01"};
    // A missing date is an empty string, not a missing element, so that index i of both lists
    // speaks of the same page.
    const QList<QByteArray> undated{"", ""};
    QTest::newRow("sitemap") << sitemap({"https://p.example/", "https://p.example/menu?a=1&amp;b=2"})
                             << int(PageListContent::Kind::Sitemap) << pages << dated;
    QTest::newRow("gzip sitemap") << gzipped(sitemap({"https://p.example/", "https://p.example/menu?a=1&amp;b=2"}))
                                  << int(PageListContent::Kind::Sitemap) << pages << dated;
    // Elements are recognised by namespace and not by the literal tag name, so the prefix s:
    // changes nothing. Blanks and line breaks around the address are trimmed.
    QTest::newRow("prefixed namespace, loc with blanks around")
        << QByteArray("<s:urlset xmlns:s=\"http://www.sitemaps.org/schemas/sitemap/0.9\"><s:url><s:loc>\n "
                      "https://p.example/ \n</s:loc></s:url></s:urlset>")
        << int(PageListContent::Kind::Sitemap) << QList<QByteArray>{"https://p.example/"} << QList<QByteArray>{""};
    // The date belongs to its <url> whatever the order of the children. The second entry has none
    // and must not inherit the date of the first.
    QTest::newRow("lastmod before loc, or none")
        << QByteArray("<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\"><url><lastmod> "
                      "2026-12-02T10:00:00+01:00 </lastmod><loc>https://p.example/a</loc></url><url>"
                      "<loc>https://p.example/b</loc><changefreq>daily</changefreq></url></urlset>")
        << int(PageListContent::Kind::Sitemap) << QList<QByteArray>{"https://p.example/a", "https://p.example/b"}
        << QList<QByteArray>{"2026-12-02T10:00:00+01:00", ""};
    // Both elements have the local name loc. Matching on that alone would add a.png as a second
    // page.
    QTest::newRow("image loc of another namespace is no page")
        << QByteArray("<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" "
                      "xmlns:image=\"http://www.google.com/schemas/sitemap-image/1.1\"><url><loc>https://p.example/"
                      "</loc><image:image><image:loc>https://p.example/a.png</image:loc></image:image></url></urlset>")
        << int(PageListContent::Kind::Sitemap) << QList<QByteArray>{"https://p.example/"} << QList<QByteArray>{""};
    QTest::newRow("sitemap index") << sitemapIndex({"https://p.example/a.xml", "https://p.example/b.xml.gz"})
                                   << int(PageListContent::Kind::SitemapIndex)
                                   << QList<QByteArray>{"https://p.example/a.xml", "https://p.example/b.xml.gz"}
                                   << dated;
    // The byte order mark has to go before the first line is looked at, otherwise its # would not
    // be the first character and the line would count as an address. Blank lines and lines
    // starting with # are dropped, and the rest are trimmed.
    QTest::newRow("text list") << QByteArray("\xEF\xBB\xBF# our pages\r\nhttps://p.example/\r\n\r\n  \r\n"
                                             "  https://p.example/menu?a=1&b=2  \r\n#https://p.example/old\r\n")
                               << int(PageListContent::Kind::TextList) << pages << undated;
    QTest::newRow("gzip text list") << gzipped("https://p.example/\nhttps://p.example/menu?a=1&b=2")
                                    << int(PageListContent::Kind::TextList) << pages << undated;
    // A list without addresses is a valid, empty result and raises no error.
    QTest::newRow("empty text list") << QByteArray("\n# nothing yet\n") << int(PageListContent::Kind::TextList)
                                     << QList<QByteArray>{} << QList<QByteArray>{};
}

void TestPageSource::parsePageList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QList<QByteArray>, locations);
    QFETCH(QList<QByteArray>, lastModified);

    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    const PageListContent content = ::parsePageList(bytes);
    QCOMPARE(int(content.kind), kind);
    QCOMPARE(content.locations, strings(locations));
    QCOMPARE(content.lastModified, strings(lastModified));
    QCOMPARE(content.beyondLimit, std::size_t(0));
}

void TestPageSource::unreadablePageLists_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // The closing </urlset> is absent. The address before the break is complete, yet the document
    // as a whole is refused rather than used in part.
    QTest::newRow("broken XML") << QByteArray("<urlset><url><loc>https://p.example/</loc></url>")
                                << QStringLiteral("it is not well-formed XML (line 1): Premature end of document.");
    QTest::newRow("other XML") << QByteArray("<html><body>Not found</body></html>")
                               << QStringLiteral("it is XML but neither a sitemap (<urlset>) nor a sitemap index "
                                                 "(<sitemapindex>)");
    // Thirty bytes keep the ten-byte gzip header and the start of the data, so the input is still
    // recognised as gzip and fails while unpacking. Damage and excess size share one message.
    QTest::newRow("damaged gzip") << gzipped(sitemap({"https://p.example/"})).left(30)
                                  << QStringLiteral("it is damaged gzip data or unpacks to more than 50 MB");
}

void TestPageSource::unreadablePageLists()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    try {
        ::parsePageList(bytes);
        // Reached only when parsing returned normally, which for these rows is the failure.
        QFAIL("no error");
    } catch (const PageListError &thrown) {
        QCOMPARE(QString::fromUtf8(thrown.what()), error);
    }
}

// One sitemap yields at most 50000 pages. With the numbers 0 to 50002 the last one kept is 49999,
// and the other 3 are reported in a single entry that names the sitemap and the count, not one
// entry per page.
void TestPageSource::sitemapLimitIsNamed()
{
    QList<QByteArray> addresses;
    for (int i = 0; i < 50003; ++i)
        addresses.append("https://p.example/" + QByteArray::number(i));
    ProgramDir dir;
    dir.write(QStringLiteral("sitemap.xml"), sitemap(addresses));

    const std::string source = dir.filePath(QStringLiteral("sitemap.xml")).toStdString();
    // The source is a local path and lists pages directly, so nothing has to be fetched and the
    // second argument can stay empty.
    const PageList pages = readPages(source, {});
    QCOMPARE(pages.addresses.size(), std::size_t(50000));
    QCOMPARE(pages.lastModified.size(), pages.addresses.size());
    QCOMPARE(pages.addresses.back(), std::string("https://p.example/49999"));
    QCOMPARE(pages.leftOut.size(), std::size_t(1));
    QCOMPARE(pages.leftOut[0].address, source);
    QCOMPARE(pages.leftOut[0].reason, std::string("3 addresses after the first 50000 of this sitemap"));
}

void TestPageSource::gunzipStopsAtTheLimit()
{
    // The limit is inclusive: 1048577 bytes unpack with a limit of 1048577 and give no value with
    // 1048576. The second case must not return the part that would have fitted.
    const QByteArray zeros(1024 * 1024 + 1, '\0');
    const QByteArray packed = gzipped(zeros);
    QCOMPARE(gunzip(packed, zeros.size()).value_or(QByteArray()), zeros);
    QVERIFY(!gunzip(packed, zeros.size() - 1));
    // Two members, as when gzip files are joined.
    QCOMPARE(gunzip(gzipped("ab") + gzipped("cd"), 10).value_or(QByteArray()), QByteArray("abcd"));
}

void TestPageSource::resolvePageSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("resolved");

    // Surrounding blanks are removed. The scheme is recognised in capitals, but the address keeps
    // its spelling.
    QTest::newRow("address") << QStringLiteral(" HTTPS://p.example/sitemap.xml ")
                             << QStringLiteral("HTTPS://p.example/sitemap.xml");
    // A relative path is joined to the directory passed as second argument, here /sites/pizza, and
    // not to the working directory of the process.
    QTest::newRow("relative to the site file")
        << QStringLiteral("maps/sitemap.xml") << QStringLiteral("/sites/pizza/maps/sitemap.xml");
    QTest::newRow("absolute path") << QStringLiteral("/srv/www/sitemap.xml") << QStringLiteral("/srv/www/sitemap.xml");
    // A file URL becomes a plain path, with %20 decoded to a blank.
    QTest::newRow("file URL") << QStringLiteral("file:///srv/www/site%20map.xml")
                              << QStringLiteral("/srv/www/site map.xml");
    // An empty source must stay empty. Joined like a relative path it would turn into the site
    // directory.
    QTest::newRow("none") << QString() << QString();
}

void TestPageSource::resolvePageSource()
{
    QFETCH(QString, source);
    QFETCH(QString, resolved);

    QCOMPARE(QString::fromStdString(::resolvePageSource(source.toStdString(), QStringLiteral("/sites/pizza"))),
             resolved);
}

void TestPageSource::localSitemapIndexFollowsOneLevelOverHttp()
{
    ScriptedServer server;
    // Three replies serve four index entries: the index itself is read from disk, and the ftp
    // address is turned down without a request. Their order must match the order of the http
    // entries in the index.
    server.replies = {ok(sitemap({"https://p.example/a1", "https://p.example/a2"})),
                      ok(gzipped(sitemap({"https://p.example/b1"}))),
                      ok(sitemapIndex({"https://p.example/deeper.xml"}))};
    ProgramDir dir;
    dir.write(QStringLiteral("index.xml"),
              sitemapIndex(
                  {server.url("/a.xml"), server.url("/b.xml.gz"), server.url("/nested.xml"), "ftp://p.example/c.xml"}));
    THttpCli http;

    const PageList pages = readPages(dir.filePath(QStringLiteral("index.xml")).toStdString(), fetchThrough(http));
    QCOMPARE(pages.addresses, strings({"https://p.example/a1", "https://p.example/a2", "https://p.example/b1"}));
    // Both skipped entries leave the pages from the other sitemaps intact. They are reported in
    // the order of the index.
    QCOMPARE(pages.leftOut.size(), std::size_t(2));
    QCOMPARE(pages.leftOut[0].address, server.url("/nested.xml").toStdString());
    QCOMPARE(pages.leftOut[0].reason, std::string("a sitemap index inside a sitemap index, which is not followed"));
    QCOMPARE(pages.leftOut[1].address, std::string("ftp://p.example/c.xml"));
    // deeper.xml is listed in the nested index and must not be requested; a fourth request would
    // mean that a second level was followed.
    QCOMPARE(server.requests.size(), 3);
    QVERIFY(server.requests[1].startsWith("GET /b.xml.gz HTTP/1.0\r\n"));
}

// A sitemap that fails to load ends the whole read with an error, unlike an entry that is merely
// left out. The message names both the sitemap and the index that led to it.
void TestPageSource::sitemapThatCannotBeFetchedIsNamed()
{
    ScriptedServer server;
    server.replies = {ok(sitemapIndex({server.url("/gone.xml")})), {"HTTP/1.0 404 Not Found\r\n\r\n", {"no"}}};
    THttpCli http;
    std::vector<std::string> asked;
    // The callback receives the addresses asked for, so the test can see which fetches were
    // attempted and in what order.
    const auto fetch = fetchThrough(http, [&asked](const std::string &address) { asked.push_back(address); });

    try {
        readPages(server.url("/index.xml").toStdString(), fetch);
        QFAIL("no error");
    } catch (const PageListError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QString::fromLatin1("Sitemap " + server.url("/gone.xml") + " of " + server.url("/index.xml")
                                     + " cannot be read: HTTP 404 Not Found"));
    }
    // The failed address is in the record too: the callback does not depend on a successful
    // answer.
    QCOMPARE(asked, strings({server.url("/index.xml"), server.url("/gone.xml")}));

    // A source that fails at the top level has no index to name, so the message has another form
    // and gives the path alone.
    ProgramDir dir;
    try {
        readPages(dir.filePath(QStringLiteral("missing.xml")).toStdString(), fetch);
        QFAIL("no error");
    } catch (const PageListError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Pages from %1 cannot be read: the file does not exist")
                     .arg(dir.filePath(QStringLiteral("missing.xml"))));
    }
}

void TestPageSource::sitemapOverHttps()
{
    NginxServer nginx;
    QVERIFY2(nginx.started(), qPrintable(nginx.failure()));
    // The test server's certificate is made known through the process-wide default, which sockets
    // take over when they are created. It must therefore be set before any connection is opened,
    // and it stays in force afterwards; this slot runs last.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificates(QSslCertificate::fromPath(nginx.certificateFile()));
    QSslConfiguration::setDefaultConfiguration(trusting);
    QFile sitemapFile(nginx.filesDir() + QStringLiteral("/sitemap.xml.gz"));
    QVERIFY(sitemapFile.open(QIODevice::WriteOnly));
    sitemapFile.write(gzipped(sitemap({"https://p.example/", "https://p.example/pizza"})));
    // Closing flushes the buffered bytes to disk. Without it nginx could serve an empty or
    // shortened file.
    sitemapFile.close();
    THttpCli http;

    // The path ends in .gz, and the packed bytes arrive over TLS, so this covers fetching,
    // unpacking and parsing in one pass.
    const PageList pages = readPages("https://127.0.0.1:" + std::to_string(nginx.httpsPort()) + "/files/sitemap.xml.gz",
                                     fetchThrough(http));
    QCOMPARE(pages.addresses, strings({"https://p.example/", "https://p.example/pizza"}));
}

QTEST_GUILESS_MAIN(TestPageSource)
#include "tst_pagesource.moc"
