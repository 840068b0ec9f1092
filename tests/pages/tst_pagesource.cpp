/*
 * Turns page lists of several forms into pages and checks three outcomes: the pages read, the
 * addresses left out or unreadable with their reasons, and the error thrown when the source itself
 * cannot be read. Tests of the parser hand bytes straight to parsePageList; most others go through
 * readPages with a local file or a ScriptedServer. A server's replies are listed in the order the
 * requests are expected, so they must follow the order of the addresses in the index under test.
 * The HTTPS test alters the TLS defaults of the whole process and is declared last.
 */
#include "pages/pagesource.h"
#include "platform/addresstext.h"
#include "platform/gzip.h"
#include "platform/productinfo.h"
#include "platform/w3cdatetime.h"
#include "programdir.h"
#include "realservers.h"
#include "scriptedserver.h"
#include "testclient.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>

#include <sys/stat.h>
#include <zlib.h>

namespace {

// Packs the bytes as one gzip member in a single deflate call. That works because the output
// buffer is sized beforehand for the worst case, so Z_FINISH never has to be continued with more
// room.
QByteArray gzipped(const QByteArray &bytes)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // zlib wrapper.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is asked after deflateInit2, since its answer depends on the settings of the
    // stream, the gzip wrapper among them.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
    // zlib declares its input pointer without const but only reads through it, so the cast changes
    // nothing in the caller's bytes.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // The buffer had the size of the upper bound. Without this cut, zero bytes would follow the
    // gzip member, and tests that take a part of the packed bytes would count them too.
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// A sitemap (<urlset> of <url>) or sitemap index (<sitemapindex> of <sitemap>) listing these.
QByteArray sitemapXml(const QByteArray &root, const QByteArray &entry, const QList<QByteArray> &locations)
{
    // The locations go into the XML as they are, with no escaping. Callers must write "&amp;" for
    // "&", and a test can pass character references such as "&#13;" on purpose.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root
        + " xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    // Each entry gets the same date, which the expected values of the parser's rows repeat as
    // 2026-12-01.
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

// The pages at the locations, each with the moment its <lastmod> text names.
std::vector<Page> pagesOf(const QList<QByteArray> &locations, const QList<QByteArray> &lastModified)
{
    // value(i) gives an empty text where lastModified is the shorter list, where operator[] would
    // be out of range. An empty text stands for an entry without a date.
    std::vector<Page> pages;
    for (qsizetype i = 0; i < locations.size(); ++i)
        pages.push_back({locations[i].toStdString(), w3cMilliseconds(lastModified.value(i).toStdString())});
    return pages;
}

std::vector<std::string> addressesOf(const PageList &list)
{
    // Leaves out the dates, so that the tests of fetching compare the addresses and their order
    // alone.
    std::vector<std::string> addresses;
    for (const Page &page : list.pages)
        addresses.push_back(page.address);
    return addresses;
}

ScriptedServer::Reply ok(const QByteArray &body)
{
    // The head announces no length, so the body ends where the connection does. Gzip bytes and
    // plain text can therefore be sent with the same head.
    return {.head = "HTTP/1.0 200 OK\r\n\r\n", .bodyChunks = {body}};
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
    void sitemapLimitIsNamed_data();
    void sitemapLimitIsNamed();
    void aLineThatIsNotUtf8IsLeftOut();
    void gunzipStopsAtTheLimit();
    void resolvePageSource_data();
    void resolvePageSource();
    void localSitemapIndexFollowsOneLevelOverHttp();
    void sitemapThatCannotBeFetchedIsNamed();
    void fetchesThatFailSayWhy_data();
    void fetchesThatFailSayWhy();
    void onlyRegularFilesAreRead();
    void indexNamesItselfAndWorse();
    void pageListIsFetchedInAsciiForm();
    void sitemapOverHttps();
};

void TestPageSource::parsePageList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The kind travels as an int, which QTest can store and print without knowing the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<QByteArray>>("locations");
    QTest::addColumn<QList<QByteArray>>("lastModified");

    const QList<QByteArray> pages{"https://p.example/", "https://p.example/menu?a=1&b=2"};
    const QList<QByteArray> dated{"2026-12-01", "2026-12-01"};
    const QList<QByteArray> undated{"", ""};
    // The file says "&amp;" as XML requires; the expected address holds the plain "&".
    QTest::newRow("sitemap") << sitemap({"https://p.example/", "https://p.example/menu?a=1&amp;b=2"})
                             << int(PageListContent::Kind::Sitemap) << pages << dated;
    // parsePageList gets no file name, so gzip must be recognised from the bytes themselves.
    QTest::newRow("gzip sitemap") << gzipped(sitemap({"https://p.example/", "https://p.example/menu?a=1&amp;b=2"}))
                                  << int(PageListContent::Kind::Sitemap) << pages << dated;
    // The prefix s is bound to the sitemap namespace, so elements are told by namespace and not by
    // how they are written. The line breaks and blanks around the address are trimmed.
    QTest::newRow("prefixed namespace, loc with blanks around")
        << QByteArray("<s:urlset xmlns:s=\"http://www.sitemaps.org/schemas/sitemap/0.9\"><s:url><s:loc>\n "
                      "https://p.example/ \n</s:loc></s:url></s:urlset>")
        << int(PageListContent::Kind::Sitemap) << QList<QByteArray>{"https://p.example/"} << QList<QByteArray>{""};
    // A date that comes first must be kept until the address of the same url is known, and must
    // not pass to the next url, which has none.
    QTest::newRow("lastmod before loc, or none")
        << QByteArray("<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\"><url><lastmod> "
                      "2026-12-02T10:00:00+01:00 </lastmod><loc>https://p.example/a</loc></url><url>"
                      "<loc>https://p.example/b</loc><changefreq>daily</changefreq></url></urlset>")
        << int(PageListContent::Kind::Sitemap) << QList<QByteArray>{"https://p.example/a", "https://p.example/b"}
        << QList<QByteArray>{"2026-12-02T10:00:00+01:00", ""};
    QTest::newRow("image loc of another namespace is no page")
        << QByteArray("<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" "
                      "xmlns:image=\"http://www.google.com/schemas/sitemap-image/1.1\"><url><loc>https://p.example/"
                      "</loc><image:image><image:loc>https://p.example/a.png</image:loc></image:image></url></urlset>")
        << int(PageListContent::Kind::Sitemap) << QList<QByteArray>{"https://p.example/"} << QList<QByteArray>{""};
    // Here image:loc is a direct child of url, just like the page's own loc, so depth cannot tell
    // them apart and only the namespace can. If it were taken, it would replace or follow the
    // page's address.
    QTest::newRow("image loc right in the url is no page")
        << QByteArray("<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" "
                      "xmlns:image=\"http://www.google.com/schemas/sitemap-image/1.1\"><url><loc>https://p.example/"
                      "page</loc><image:loc>https://p.example/a.png</image:loc></url></urlset>")
        << int(PageListContent::Kind::Sitemap) << QList<QByteArray>{"https://p.example/page"} << QList<QByteArray>{""};
    QTest::newRow("sitemap without a namespace")
        << QByteArray("<urlset><url><loc>https://p.example/</loc></url></urlset>")
        << int(PageListContent::Kind::Sitemap) << QList<QByteArray>{"https://p.example/"} << QList<QByteArray>{""};
    // The accented letter lies outside ASCII, so a wrong decoding shows in the expected address,
    // which is its UTF-8 form C3 A9.
    const QString utf16 =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><urlset xmlns=\"http://www.sitemaps."
                       "org/schemas/sitemap/0.9\"><url><loc>https://p.example/caf\u00E9</loc></url>"
                       "</urlset>");
    // A UTF-16 unit is two bytes, hence the size times two. utf16() gives the units in the
    // machine's own byte order, so the mark FF FE fits them on a little-endian machine.
    QTest::newRow("UTF-16 little-endian with its mark")
        << "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)
        << int(PageListContent::Kind::Sitemap) << QList<QByteArray>{"https://p.example/caf\xC3\xA9"}
        << QList<QByteArray>{""};
    // Built by hand with the high byte first: "<" becomes 00 3C. With no mark in front, only such
    // byte patterns tell the encoding before the XML declaration can be read.
    QByteArray bigEndian;
    for (const QChar c : utf16)
        bigEndian += QByteArray(1, char(c.unicode() >> 8)) + QByteArray(1, char(c.unicode() & 0xFF));
    QTest::newRow("UTF-16 big-endian without a mark")
        << bigEndian << int(PageListContent::Kind::Sitemap) << QList<QByteArray>{"https://p.example/caf\xC3\xA9"}
        << QList<QByteArray>{""};
    QTest::newRow("sitemap index") << sitemapIndex({"https://p.example/a.xml", "https://p.example/b.xml.gz"})
                                   << int(PageListContent::Kind::SitemapIndex)
                                   << QList<QByteArray>{"https://p.example/a.xml", "https://p.example/b.xml.gz"}
                                   << dated;
    // The three bytes in front are the UTF-8 mark. They must be dropped before the line is looked
    // at, or the first line would not begin with "#" and would pass for an address. Blank lines,
    // blanks around an address and carriage returns go too, while "&" stays as it is.
    QTest::newRow("text list") << QByteArray("\xEF\xBB\xBF# our pages\r\nhttps://p.example/\r\n\r\n  \r\n"
                                             "  https://p.example/menu?a=1&b=2  \r\n#https://p.example/old\r\n")
                               << int(PageListContent::Kind::TextList) << pages << undated;
    // The last line has no line break at its end and still counts.
    QTest::newRow("gzip text list") << gzipped("https://p.example/\nhttps://p.example/menu?a=1&b=2")
                                    << int(PageListContent::Kind::TextList) << pages << undated;
    // A list with nothing in it is a valid text list without entries, not an error.
    QTest::newRow("empty text list") << QByteArray("\n# nothing yet\n") << int(PageListContent::Kind::TextList)
                                     << QList<QByteArray>{} << QList<QByteArray>{};
    // The feed's date format is another one, yet it must give the same moment as the W3C text
    // expected here. The item without a link is passed over and does not shift the dates of those
    // after it.
    QTest::newRow("RSS 2.0 feed: each item's link and date, the channel's own link no page")
        << QByteArray("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Bakery</title>"
                      "<link>https://p.example/</link><item><title>Rye</title><link> https://p.example/rye </link>"
                      "<pubDate>Wed, 02 Dec 2026 10:00:00 +0100</pubDate></item><item><title>No link</title></item>"
                      "<item><link>https://p.example/rolls</link></item></channel></rss>")
        << int(PageListContent::Kind::Feed) << QList<QByteArray>{"https://p.example/rye", "https://p.example/rolls"}
        << QList<QByteArray>{"2026-12-02T10:00:00+01:00", ""};
    // A robots.txt names sitemaps and not pages, so it counts as a sitemap index. The keyword is
    // read in any case, and a sitemap on another host is taken as well.
    QTest::newRow("a robots.txt: its Sitemap lines, none of its rules")
        << QByteArray("User-agent: *\r\nDisallow: /private\r\n\r\nSitemap: https://p.example/a.xml\r\n"
                      "sitemap: https://cdn.p.example/b.xml.gz\r\n")
        << int(PageListContent::Kind::SitemapIndex)
        << QList<QByteArray>{"https://p.example/a.xml", "https://cdn.p.example/b.xml.gz"} << undated;
    // A link with rel="self" is the address of the feed or of the entry's own document and is no
    // page. A link without rel counts as the alternate one, as in the second entry.
    QTest::newRow("Atom 1.0 feed: each entry's alternate link and its update")
        << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><link rel=\"self\" href=\"https://p.example/feed\"/>"
                      "<entry><link rel=\"self\" href=\"https://p.example/e/1.atom\"/><link rel=\"alternate\" "
                      "href=\"https://p.example/rye\"/><updated>2026-12-02T09:00:00Z</updated></entry>"
                      "<entry><link href=\"https://p.example/rolls\"/></entry></feed>")
        << int(PageListContent::Kind::Feed) << QList<QByteArray>{"https://p.example/rye", "https://p.example/rolls"}
        << QList<QByteArray>{"2026-12-02T09:00:00Z", ""};
}

void TestPageSource::parsePageList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QList<QByteArray>, locations);
    QFETCH(QList<QByteArray>, lastModified);

    // The leading colons reach the function under test; without them the name would mean this
    // slot, which takes no arguments.
    const PageListContent content = ::parsePageList(bytes);
    QCOMPARE(int(content.kind), kind);
    QCOMPARE(content.entries, pagesOf(locations, lastModified));
    // None of the rows comes near the limit on entries, so nothing may be counted as beyond it.
    QCOMPARE(content.beyondLimit, std::size_t(0));
}

void TestPageSource::unreadablePageLists_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // The closing </urlset> is missing. The text after the colon is the message of Qt's XML
    // reader, so this row depends on its wording.
    QTest::newRow("broken XML") << QByteArray("<urlset><url><loc>https://p.example/</loc></url>")
                                << QStringLiteral("it is not well-formed XML (line 1): Premature end of document.");
    QTest::newRow("other XML") << QByteArray("<html><body>Not found</body></html>")
                               << QStringLiteral("it is XML but neither a sitemap (<urlset>), a sitemap index "
                                                 "(<sitemapindex>) nor a feed (RSS or Atom)");
    // Thirty bytes hold the gzip header and the beginning of the packed data, so unpacking starts
    // but cannot finish. One message covers damaged data and data over the limit.
    QTest::newRow("damaged gzip") << gzipped(sitemap({"https://p.example/"})).left(30)
                                  << QStringLiteral("it is damaged gzip data or unpacks to more than 50 MB");
    // The length must be given, since the text holds zero bytes and would otherwise end at the
    // first of them: 2 bytes of mark and 9 units of 2 bytes make 20.
    QTest::newRow("UTF-16 text list") << QByteArray("\xFF\xFEh\0t\0t\0p\0:\0/\0/\0p\0\n\0", 20)
                                      << QStringLiteral("it is UTF-16 text, and a text list of pages must be UTF-8");
}

void TestPageSource::unreadablePageLists()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    try {
        ::parsePageList(bytes);
        // Reached only if nothing was thrown. QFAIL records the failure and returns from the slot.
        QFAIL("no error");
    } catch (const PageListError &thrown) {
        QCOMPARE(QString::fromUtf8(thrown.what()), error);
    }
}

void TestPageSource::sitemapLimitIsNamed_data()
{
    // The same limit is checked in both forms, because an XML list and a text list are read in
    // different ways.
    QTest::addColumn<bool>("xml");

    QTest::newRow("XML sitemap") << true;
    QTest::newRow("text list") << false;
}

void TestPageSource::sitemapLimitIsNamed()
{
    QFETCH(bool, xml);

    QList<QByteArray> addresses;
    // The numbers run from 0 to 50002. The first 50000 addresses end with 49999, and 3 remain
    // over.
    for (int i = 0; i < 50003; ++i)
        addresses.append("https://p.example/" + QByteArray::number(i));
    ProgramDir dir;
    dir.write(QStringLiteral("sitemap"), xml ? sitemap(addresses) : addresses.join('\n'));

    const std::string source = dir.filePath(QStringLiteral("sitemap")).toStdString();
    // A local list of pages needs no fetching, so an empty fetch function is enough here.
    const PageList pages = readPages(source, {});
    QCOMPARE(pages.pages.size(), std::size_t(50000));
    QCOMPARE(pages.pages.back().address, std::string("https://p.example/49999"));
    // The surplus is named once, under the address of the list itself and with its count, not as
    // one entry for each address.
    QCOMPARE(pages.leftOut.size(), std::size_t(1));
    QCOMPARE(pages.leftOut[0].address, source);
    QCOMPARE(pages.leftOut[0].reason.in(Wording::English),
             std::string("3 addresses after the first 50000 of this sitemap"));
}

// A text list's line that is no UTF-8 is named, not sent as replacement characters.
void TestPageSource::aLineThatIsNotUtf8IsLeftOut()
{
    ProgramDir dir;
    // FF and FE occur in no UTF-8 text, while C4 8C in the last line is a valid letter that must
    // survive. The bracket also ends the hex escape: a "b" right after \xFE would be read as
    // another digit of it.
    dir.write(QStringLiteral("pages.txt"),
              "https://p.example/a\nhttps://p.example/\xFF\xFE(bad\nhttps://p.example/\xC4\x8C\n");
    const PageList pages = readPages(dir.filePath(QStringLiteral("pages.txt")).toStdString(), {});
    QCOMPARE(pages.pages.size(), std::size_t(2));
    QCOMPARE(pages.pages[1].address, std::string("https://p.example/\xC4\x8C"));
    QCOMPARE(pages.leftOut.size(), std::size_t(1));
    QCOMPARE(pages.leftOut[0].reason.in(Wording::English), std::string("not valid UTF-8"));
}

void TestPageSource::gunzipStopsAtTheLimit()
{
    // The limit counts unpacked bytes and is inclusive: these 1048577 zeros pass with a limit of
    // 1048577 and fail with 1048576, though they take far less room when packed.
    const QByteArray zeros(1024 * 1024 + 1, '\0');
    const QByteArray packed = gzipped(zeros);
    QCOMPARE(gunzip(packed, zeros.size()).value_or(QByteArray()), zeros);
    // Over the limit there is no result at all, not a shortened one that might be taken for the
    // whole.
    QVERIFY(!gunzip(packed, zeros.size() - 1));
    // Two members, as when gzip files are joined.
    QCOMPARE(gunzip(gzipped("ab") + gzipped("cd"), 10).value_or(QByteArray()), QByteArray("abcd"));
}

void TestPageSource::resolvePageSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("resolved");

    // The blanks around are trimmed, and a scheme in capitals is still known as an address. It is
    // handed on as written and not put into small letters.
    QTest::newRow("address") << QStringLiteral(" HTTPS://p.example/sitemap.xml ")
                             << QStringLiteral("HTTPS://p.example/sitemap.xml");
    // A relative path starts from the folder given as the second argument, so the result does not
    // depend on the program's working directory.
    QTest::newRow("relative to the site file")
        << QStringLiteral("maps/sitemap.xml") << QStringLiteral("/sites/pizza/maps/sitemap.xml");
    QTest::newRow("absolute path") << QStringLiteral("/srv/www/sitemap.xml") << QStringLiteral("/srv/www/sitemap.xml");
    // The escapes of a file URL are undone, since the result is a path: "%20" becomes a blank.
    QTest::newRow("file URL") << QStringLiteral("file:///srv/www/site%20map.xml")
                              << QStringLiteral("/srv/www/site map.xml");
    // No source stays no source; joined to the folder, it would turn into the folder's own path.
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
    // Three replies serve four entries, because the ftp address is not fetched. The second reply
    // is packed, and the third is itself an index, whose own entry must not be followed.
    server.replies = {ok(sitemap({"https://p.example/a1", "https://p.example/a2"})),
                      ok(gzipped(sitemap({"https://p.example/b1"}))),
                      ok(sitemapIndex({"https://p.example/deeper.xml"}))};
    ProgramDir dir;
    // The index is a local file, so reading it uses up none of the server's replies.
    dir.write(QStringLiteral("index.xml"),
              sitemapIndex(
                  {server.url("/a.xml"), server.url("/b.xml.gz"), server.url("/nested.xml"), "ftp://p.example/c.xml"}));
    TestClient http;
    const NetworkSettings network = testNetwork();

    const PageList pages =
        readPages(dir.filePath(QStringLiteral("index.xml")).toStdString(), fetchThrough(http, network));
    // The pages come in the order of the sitemaps in the index, and within each sitemap in its own
    // order.
    QCOMPARE(addressesOf(pages), strings({"https://p.example/a1", "https://p.example/a2", "https://p.example/b1"}));
    // An entry that is deliberately not followed goes to leftOut with a reason and does not stop
    // the reading.
    QCOMPARE(pages.leftOut.size(), std::size_t(2));
    QCOMPARE(pages.leftOut[0].address, server.url("/nested.xml").toStdString());
    QCOMPARE(pages.leftOut[0].reason.in(Wording::English),
             std::string("a sitemap index inside a sitemap index, which is not followed"));
    QCOMPARE(pages.leftOut[1].address, std::string("ftp://p.example/c.xml"));
    QCOMPARE(server.requests.size(), 3);
    QVERIFY(server.requests[1].startsWith("GET /b.xml.gz HTTP/1.0\r\n"));
}

// A sitemap of the index that cannot be read is named with the reason; the others are read.
void TestPageSource::sitemapThatCannotBeFetchedIsNamed()
{
    ScriptedServer server;
    // gone.xml is listed twice but has a single 404 among the replies. A second request for it
    // would take the reply meant for good.xml.
    server.replies = {ok(sitemapIndex({server.url("/gone.xml"), server.url("/good.xml"), server.url("/gone.xml")})),
                      {.head = "HTTP/1.0 404 Not Found\r\n\r\n", .bodyChunks = {"no"}},
                      ok(sitemap({"https://p.example/a"}))};
    TestClient http;
    // Declared before the settings that hold a reference to it, because the function below is
    // called during each fetch.
    std::vector<std::string> asked;
    NetworkSettings network = testNetwork();
    // The proxy is asked for by address before a fetch, which makes this a record of the addresses
    // fetched. The default ProxySettings lead straight to the server.
    network.proxyFor = [&asked](const std::string &address) {
        asked.push_back(address);
        return ProxySettings{};
    };
    const auto fetch = fetchThrough(http, network);

    const PageList pages = readPages(server.url("/index.xml").toStdString(), fetch);
    QCOMPARE(addressesOf(pages), strings({"https://p.example/a"}));
    // A sitemap that was tried and failed is kept in unreadable, apart from leftOut, and only once
    // although the index names it twice.
    QCOMPARE(pages.unreadable.size(), std::size_t(1));
    QCOMPARE(pages.unreadable[0].address, server.url("/gone.xml").toStdString());
    QCOMPARE(pages.unreadable[0].reason.in(Wording::English), std::string("HTTP 404 Not Found"));
    QCOMPARE(asked, strings({server.url("/index.xml"), server.url("/gone.xml"), server.url("/good.xml")}));

    ProgramDir dir;
    // If the source itself cannot be read there is nothing to return, so an error is thrown; a
    // failing entry of an index is only noted, as above.
    try {
        readPages(dir.filePath(QStringLiteral("missing.xml")).toStdString(), fetch);
        QFAIL("no error");
    } catch (const PageListError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Pages from %1 cannot be read: the file does not exist")
                     .arg(dir.filePath(QStringLiteral("missing.xml"))));
    }
}

void TestPageSource::fetchesThatFailSayWhy_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<ScriptedServer::Reply>("reply");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("timeLimit"); // seconds; a large page list takes long on a slow machine

    // This reply does not end by itself, so the reader has to stop once it is past the limit. If
    // it waited for the end of the body, it would run into the time limit instead and give another
    // reason.
    ScriptedServer::Reply endless{.head = "HTTP/1.0 200 OK\r\n\r\n"};
    endless.endless = true;
    ScriptedServer::Reply closed;
    closed.closeAtOnce = true;
    const QByteArray packed = gzipped(QByteArray(100000, '\n'));
    QTest::newRow("larger than 50 MB") << QByteArray("/sitemap.txt") << endless
                                       << QStringLiteral("it is larger than 50 MB") << 10;
    QTest::newRow("shorter than it announced")
        << QByteArray("/sitemap.txt")
        << ScriptedServer::Reply{.head = "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n", .bodyChunks = {"https://p."}}
        << QStringLiteral("the connection ended after 10 of the 100 bytes announced") << 10;
    // The reply announces no length, so the transfer looks complete and the cut shows only when
    // the data is unpacked.
    QTest::newRow("gzip cut short") << QByteArray("/sitemap.xml.gz") << ok(packed.left(packed.size() / 2))
                                    << QStringLiteral("it is damaged gzip data or unpacks to more than 50 MB") << 10;
    QTest::newRow("closed without an answer")
        << QByteArray("/sitemap.txt") << closed << QStringLiteral("The site closed the connection without an answer")
        << 10;
    // 50 bytes at 200 ms each take about 10 seconds, far over the limit of 1 second, while the
    // pause between two bytes stays well under it. So the limit has to cover the whole reply and
    // not each wait.
    QTest::newRow("a byte now and then, for ever")
        << QByteArray("/sitemap.txt")
        << ScriptedServer::Reply{.head = "HTTP/1.0 200 OK\r\n\r\n",
                                 .bodyChunks = QList<QByteArray>(50, "x"),
                                 .chunkDelayMs = 200}
        << QStringLiteral("The site did not answer in full within 1 second") << 1;
    QTest::newRow("not found") << QByteArray("/sitemap.txt")
                               << ScriptedServer::Reply{.head = "HTTP/1.0 404 Not Found\r\n\r\n"}
                               << QStringLiteral("HTTP 404 Not Found") << 10;
    // Sent as it is, the line break would end the request line and the rest would become a header
    // of its own. The good reply is there to show that it is not asked for.
    QTest::newRow("a line break in the address")
        << QByteArray("/sitemap.txt\r\nX-Injected: yes") << ok("https://p.example/")
        << QStringLiteral("not a valid address: it holds a control character") << 10;
}

// A fetch that fails says why, never the status of the reply that carried it.
void TestPageSource::fetchesThatFailSayWhy()
{
    QFETCH(QByteArray, path);
    QFETCH(ScriptedServer::Reply, reply);
    QFETCH(QString, reason);
    QFETCH(int, timeLimit);

    ScriptedServer server;
    server.replies = {reply};
    TestClient http;
    NetworkSettings network = testNetwork();
    // Only the time for page lists is changed; the row sets how long it may take.
    network.limits.pageLists = std::chrono::seconds(timeLimit);
    try {
        readPages(server.url(path).toStdString(), fetchThrough(http, network));
        QFAIL("no error");
    } catch (const PageListError &error) {
        // The message shows the address in its printable form, so the expected text goes through
        // shownAddress too. Both texts are put in by one call of arg: a second call in a chain
        // would also search the address, whose percent signs and digits can look like place
        // markers.
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Pages from %1 cannot be read: %2")
                     .arg(QString::fromStdString(shownAddress(server.url(path).toStdString())), reason));
    }
    // The address with the line break is refused before any connection, so the server must have
    // seen no request at all.
    if (path.contains('\n'))
        QCOMPARE(server.requests.size(), 0);
}

// A pipe, a device or a folder is no page list: reading it could never end.
void TestPageSource::onlyRegularFilesAreRead()
{
    ProgramDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pages.fifo"));
    // The system call takes bytes, so the name is put into the encoding of the file system first.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Nothing writes to the pipe, so an ordinary open for reading would already wait for ever;
    // /dev/zero opens at once but has no end. The kind of file must be known before reading
    // starts.
    for (const QString &source : {fifo, QStringLiteral("/dev/zero"), dir.path()}) {
        try {
            readPages(source.toStdString(), {});
            QFAIL("no error");
        } catch (const PageListError &error) {
            // Only the end of the message is compared, since its beginning names a different
            // source each time.
            QVERIFY2(
                QString::fromUtf8(error.what()).endsWith(QStringLiteral(" cannot be read: it is not a regular file")),
                error.what());
        }
    }
}

// An index that names itself, or a sitemap whose address would start a header of its own:
// each is named, nothing of it reaches a request.
void TestPageSource::indexNamesItselfAndWorse()
{
    ScriptedServer server;
    // The XML reader turns the two character references into a carriage return and a line feed, so
    // the line break arrives inside the address even though the file shows none.
    server.replies = {ok(sitemapIndex({server.url("/index.xml"), server.url("/a.xml") + "&#13;&#10;X-Injected: yes",
                                       server.url("/b.xml")})),
                      ok(sitemap({"https://p.example/b"}))};
    TestClient http;
    const NetworkSettings network = testNetwork();
    const PageList pages = readPages(server.url("/index.xml").toStdString(), fetchThrough(http, network));
    QCOMPARE(addressesOf(pages), strings({"https://p.example/b"}));
    // Both entries are left out without being tried, in the order of the index, and b.xml after
    // them is still read.
    QCOMPARE(pages.leftOut.size(), std::size_t(2));
    QCOMPARE(pages.leftOut[0].reason.in(Wording::English), std::string("the sitemap index itself, which is read once"));
    // The address is reported in its printable form: the line break as %0D%0A and the blank as
    // %20.
    QCOMPARE(pages.leftOut[1].address, (server.url("/a.xml") + "%0D%0AX-Injected:%20yes").toStdString());
    QCOMPARE(pages.leftOut[1].reason.in(Wording::English),
             std::string("not a valid address: it holds a control character"));
    // One request for the index and one for b.xml. Had the index been followed into itself, it
    // would have taken the reply meant for b.xml.
    QCOMPARE(server.requests.size(), 2);
    QVERIFY(server.requests[1].startsWith("GET /b.xml HTTP/1.0\r\n"));
}

// An address outside ASCII is fetched in its ASCII form, and names the program.
void TestPageSource::pageListIsFetchedInAsciiForm()
{
    // The server plays the proxy. A proxy is given the full address in the request line, so the
    // test sees the host as it is asked for, and the name need not exist.
    ScriptedServer proxy;
    proxy.replies = {ok("http://xn--80ajpngj0i.xn--p1ai/a\n")};
    TestClient http;
    NetworkSettings network = testNetwork();
    network.proxyFor = fixedProxy({"127.0.0.1", std::to_string(proxy.port())});

    // The two halves are turned in different ways: the host into its xn-- labels, the path into
    // percent escapes of its UTF-8 bytes, so that its first letter becomes %D0%BA.
    const PageList pages = readPages(
        QStringLiteral(
            "http://\u043F\u0435\u043A\u0430\u0440\u043D\u044F.\u0440\u0444/\u043A\u0430\u0440\u0442\u0430.txt")
            .toStdString(),
        fetchThrough(http, network));
    QCOMPARE(addressesOf(pages), strings({"http://xn--80ajpngj0i.xn--p1ai/a"}));
    QCOMPARE(proxy.requests.size(), 1);
    // The whole request is compared, so a header line added or put in another order fails here
    // too.
    QCOMPARE(proxy.requests[0],
             "GET http://xn--80ajpngj0i.xn--p1ai/%D0%BA%D0%B0%D1%80%D1%82%D0%B0.txt HTTP/1.0\r\n"
             "Host: xn--80ajpngj0i.xn--p1ai\r\nUser-Agent: "
                 + QByteArray::fromStdString(programUserAgent()) + "\r\n\r\n");
}

void TestPageSource::sitemapOverHttps()
{
    NginxServer nginx;
    // Without a running server the test ends here and gives the server's own reason.
    QVERIFY2(nginx.started(), qPrintable(nginx.failure()));
    // The certificate of the test server is added to the ones already trusted. This is the default
    // of the whole process, set before the client connects, and it stays in force afterwards.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificates(QSslCertificate::fromPath(nginx.certificateFile()));
    QSslConfiguration::setDefaultConfiguration(trusting);
    QFile sitemapFile(nginx.filesDir() + QStringLiteral("/sitemap.xml.gz"));
    QVERIFY(sitemapFile.open(QIODevice::WriteOnly));
    sitemapFile.write(gzipped(sitemap({"https://p.example/", "https://p.example/pizza"})));
    // Closing writes out what is still buffered, so the server delivers the complete file.
    sitemapFile.close();
    TestClient http;
    const NetworkSettings network = testNetwork();

    const PageList pages = readPages("https://127.0.0.1:" + std::to_string(nginx.httpsPort()) + "/files/sitemap.xml.gz",
                                     fetchThrough(http, network));
    // The fetched file is gzip and is unpacked by its content, just like a local one.
    QCOMPARE(addressesOf(pages), strings({"https://p.example/", "https://p.example/pizza"}));
}

// QTest runs the slots in the order they are declared, so the certificate added by the last one
// has no part in the tests before it. A slot declared after it would run with that certificate
// trusted.
QTEST_GUILESS_MAIN(TestPageSource)
#include "tst_pagesource.moc"
