/*
 * Checks the two steps from a list of pages to IndexNow request bodies. Selection sorts a site's
 * pages into those that the key covers and those left out, each with a reason; batching then turns
 * the chosen pages into JSON bodies of limited size. The selection rules are held in a table of
 * rows run through one function, while batching is checked once on exact text and once on a list
 * long enough to be split. Counting the pages on the key's host is tested by itself.
 */
#include "indexnow/indexnowbatch.h"
#include "indexnow/indexnowpages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Builds both the input and the expected pages, leaving the optional second member empty, so that
// whole Page values can be compared.
std::vector<Page> pagesOf(const QStringList &addresses)
{
    std::vector<Page> pages;
    for (const QString &address : addresses)
        pages.push_back({address.toStdString(), std::nullopt});
    return pages;
}

// Joins address and reason into one line, so a single string list checks the order, the spelling
// of the address and the English wording together.
QStringList leftOutLines(const std::vector<LeftOutAddress> &leftOut)
{
    QStringList lines;
    for (const LeftOutAddress &address : leftOut)
        lines.append(QString::fromStdString(address.address + " | " + address.reason.in(Wording::English)));
    return lines;
}

} // namespace

// Which of a site's pages IndexNow engines get, and the JSON bodies that carry them.
class TestIndexNowBatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selection_data();
    void selection();
    void exactBody();
    void batchesOfTenThousand();
    void countOnTheKeyHost();
};

// A row holds the site, the key location, the pages offered, the addresses to send and the lines
// for those left out, both results in order. An empty key location stands for the default place,
// which puts the whole host within reach.
void TestIndexNowBatch::selection_data()
{
    QTest::addColumn<QString>("siteUrl");
    QTest::addColumn<QString>("keyLocation");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("leftOut");

    // The site's own address moves to the front although it was offered second, and the repeated
    // menu page goes once without being reported as left out.
    QTest::newRow("site first, duplicates once")
        << QStringLiteral("https://www.p.example/") << QString()
        << QStringList{QStringLiteral("https://www.p.example/menu"), QStringLiteral("https://www.p.example/"),
                       QStringLiteral("https://www.p.example/menu")}
        << QStringList{QStringLiteral("https://www.p.example/"), QStringLiteral("https://www.p.example/menu")}
        << QStringList{};
    // Host and port are normalised only for the comparison: the addresses go out as they were
    // written, capitals and explicit ports included. Port 443 on https and port 80 on http count
    // as no port at all.
    QTest::newRow("host in any case and either scheme, at each scheme's own port")
        << QStringLiteral("https://www.p.example/") << QString()
        << QStringList{QStringLiteral("http://WWW.P.example/a"), QStringLiteral("https://www.p.example:443/b"),
                       QStringLiteral("http://www.p.example:80/c")}
        << QStringList{QStringLiteral("https://www.p.example/"), QStringLiteral("http://WWW.P.example/a"),
                       QStringLiteral("https://www.p.example:443/b"), QStringLiteral("http://www.p.example:80/c")}
        << QStringList{};
    // Ports are compared as numbers, so 08080 equals 8080 and passes with its spelling kept. The
    // address without a port means 80 and is refused.
    QTest::newRow("another port is another host")
        << QStringLiteral("http://p.example:8080/") << QString()
        << QStringList{QStringLiteral("http://p.example/a"), QStringLiteral("http://p.example:8080/b"),
                       QStringLiteral("http://p.example:08080/c"), QStringLiteral("https://p.example:8443/d")}
        << QStringList{QStringLiteral("http://p.example:8080/"), QStringLiteral("http://p.example:8080/b"),
                       QStringLiteral("http://p.example:08080/c")}
        << QStringList{QStringLiteral("http://p.example/a | not on the key's host p.example:8080"),
                       QStringLiteral("https://p.example:8443/d | not on the key's host p.example:8080")};
    QTest::newRow("a site on the usual port takes no other")
        << QStringLiteral("http://p.example/") << QString() << QStringList{QStringLiteral("http://p.example:8080/a")}
        << QStringList{QStringLiteral("http://p.example/")}
        << QStringList{QStringLiteral("http://p.example:8080/a | not on the key's host p.example")};
    // The path is resolved before it is compared, with %2e read as a dot: /catalog/../help/c is
    // really /help/c and falls outside, while /catalog/a/../y is /catalog/y and stays in. What is
    // sent keeps its unresolved form. The site's root lies outside the folder too, yet is not
    // reported, since it was not among the pages offered.
    QTest::newRow("dot-segments resolved before the folder is compared")
        << QStringLiteral("https://www.p.example/") << QStringLiteral("https://www.p.example/catalog/key.txt")
        << QStringList{QStringLiteral("https://www.p.example/catalog/../help/c"),
                       QStringLiteral("https://www.p.example/catalog/%2e%2E/help/d"),
                       QStringLiteral("https://www.p.example/catalog/./x"),
                       QStringLiteral("https://www.p.example/catalog/a/../y")}
        << QStringList{QStringLiteral("https://www.p.example/catalog/./x"),
                       QStringLiteral("https://www.p.example/catalog/a/../y")}
        << QStringList{QStringLiteral("https://www.p.example/catalog/../help/c | outside the key file's folder "
                                      "/catalog/"),
                       QStringLiteral("https://www.p.example/catalog/%2e%2E/help/d | outside the key file's folder "
                                      "/catalog/")};
    // With the key at the root, http and https pages are both taken, as in the second row. A key
    // in a folder also ties the pages to its scheme, so this http page is refused although host
    // and folder match.
    QTest::newRow("a key in a folder takes its own scheme only")
        << QStringLiteral("https://www.p.example/shop/") << QStringLiteral("https://www.p.example/shop/key.txt")
        << QStringList{QStringLiteral("http://www.p.example/shop/x")}
        << QStringList{QStringLiteral("https://www.p.example/shop/")}
        << QStringList{QStringLiteral("http://www.p.example/shop/x | not an https address like the key file's folder "
                                      "/shop/")};
    QTest::newRow("addresses that are no URI say why")
        << QStringLiteral("https://p.example/") << QString()
        << QStringList{QStringLiteral("https://p.example/a b"),
                       QStringLiteral("https://p.example/\"q\""),
                       QStringLiteral("https://p.example/a\tb"),
                       QStringLiteral("https://p.example/{x}"),
                       QStringLiteral("https://p.example:port/"),
                       QStringLiteral("https:///x"),
                       QString(),
                       QStringLiteral("https://p.example/caf\u00E9 au lait")}
        << QStringList{QStringLiteral("https://p.example/")}
        << QStringList{QStringLiteral("https://p.example/a%20b | not a valid address: it holds a space"),
                       QStringLiteral("https://p.example/%22q%22 | not a valid address: it holds a quote (\")"),
                       QStringLiteral("https://p.example/a%09b | not a valid address: it holds a control character"),
                       QStringLiteral("https://p.example/%7Bx%7D | not a valid address: it holds the character {"),
                       QStringLiteral("https://p.example:port/ | not a valid address: Invalid port or port number "
                                      "out of range"),
                       QStringLiteral("https:///x | not a valid address: it names no host"),
                       QStringLiteral(" | not a valid address: it is empty"),
                       QStringLiteral("https://p.example/caf\u00E9%20au%20lait | not a valid address: it holds a "
                                      "space")};
    QTest::newRow("foreign hosts and other schemes named once")
        << QStringLiteral("https://www.p.example/") << QString()
        << QStringList{QStringLiteral("https://p.example/a"), QStringLiteral("https://cdn.p.example/b"),
                       QStringLiteral("ftp://www.p.example/c"), QStringLiteral("/relative"),
                       QStringLiteral("https://p.example/a")}
        << QStringList{QStringLiteral("https://www.p.example/")}
        << QStringList{QStringLiteral("https://p.example/a | not on the key's host www.p.example"),
                       QStringLiteral("https://cdn.p.example/b | not on the key's host www.p.example"),
                       QStringLiteral("ftp://www.p.example/c | not an http or https address"),
                       QStringLiteral("/relative | not an http or https address")};
    // The folder is compared with its closing slash; a bare prefix /shop would let /shopping
    // through. The site's address is reported here because it is also among the pages.
    QTest::newRow("key location limits to its folder")
        << QStringLiteral("https://www.p.example/") << QStringLiteral("https://www.p.example/shop/key.txt")
        << QStringList{QStringLiteral("https://www.p.example/shop/"), QStringLiteral("https://www.p.example/shop/x"),
                       QStringLiteral("https://www.p.example/shopping"), QStringLiteral("https://www.p.example/")}
        << QStringList{QStringLiteral("https://www.p.example/shop/"), QStringLiteral("https://www.p.example/shop/x")}
        << QStringList{QStringLiteral("https://www.p.example/shopping | outside the key file's folder /shop/"),
                       QStringLiteral("https://www.p.example/ | outside the key file's folder /shop/")};
    // The host that counts is the key file's, not the site's. The site's own address is then
    // dropped without a line in the list of those left out.
    QTest::newRow("site not on the key's host is not sent")
        << QStringLiteral("https://p.example/") << QStringLiteral("https://www.p.example/key.txt")
        << QStringList{QStringLiteral("https://www.p.example/a")}
        << QStringList{QStringLiteral("https://www.p.example/a")} << QStringList{};
    QTest::newRow("pages outside ASCII travel in ASCII")
        << QStringLiteral("https://\u00E9t\u00E9.example/") << QString()
        << QStringList{QStringLiteral("https://\u00E9t\u00E9.example/caf\u00E9")}
        << QStringList{QStringLiteral("https://xn--t-9fab.example/"),
                       QStringLiteral("https://xn--t-9fab.example/caf%C3%A9")}
        << QStringList{};
}

void TestIndexNowBatch::selection()
{
    QFETCH(QString, siteUrl);
    QFETCH(QString, keyLocation);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, leftOut);

    SiteInfo site;
    site.url = siteUrl.toStdString();
    site.indexNowKey = "abcdefgh12";
    site.indexNowKeyLocation = keyLocation.toStdString();
    // Comparing whole lists makes order part of the check, for the pages sent as well as for those
    // left out.
    const IndexNowPages selected = selectIndexNowPages(site, pagesOf(pages));
    QCOMPARE(selected.pages, pagesOf(addresses));
    QCOMPARE(leftOutLines(selected.leftOut), leftOut);
}

void TestIndexNowBatch::exactBody()
{
    IndexNowPages pages;
    pages.host = "www.p.example";
    pages.key = "abcdefgh12";
    pages.keyLocation = "https://www.p.example/abcdefgh12.txt";
    // The second address holds quotes and a backslash, which JSON must escape as \" and \\; in the
    // expected C++ literal each of those is escaped once more.
    pages.pages = {{"https://www.p.example/", std::nullopt}, {"https://www.p.example/say?\"hi\"\\", std::nullopt}};
    const std::vector<IndexNowBatch> batches = indexNowBatches(pages, pages.pages);
    QCOMPARE(batches.size(), std::size_t(1));
    QCOMPARE(batches[0].addresses, std::size_t(2));
    // The body is compared as text, not as parsed JSON, so the order of the names and the absence
    // of spaces are fixed too.
    QCOMPARE(batches[0].body,
             std::string("{\"host\":\"www.p.example\",\"key\":\"abcdefgh12\","
                         "\"keyLocation\":\"https://www.p.example/abcdefgh12.txt\","
                         "\"urlList\":[\"https://www.p.example/\",\"https://www.p.example/say?\\\"hi\\\"\\\\\"]}"));
    // An empty list makes no batch at all, rather than one body with an empty urlList.
    pages.pages.clear();
    QVERIFY(indexNowBatches(pages, pages.pages).empty());
}

void TestIndexNowBatch::batchesOfTenThousand()
{
    IndexNowPages pages;
    pages.host = "p.example";
    pages.key = "abcdefgh12";
    pages.keyLocation = "https://p.example/abcdefgh12.txt";
    // 20001 pages is two full batches of 10000 and one page over, so the last batch holds a single
    // address. Each address ends in its index, which lets the first and last of a batch show where
    // the list was cut.
    for (int i = 0; i < 20001; ++i)
        pages.pages.push_back({"https://p.example/" + std::to_string(i), std::nullopt});

    const std::vector<IndexNowBatch> batches = indexNowBatches(pages, pages.pages);
    QCOMPARE(batches.size(), std::size_t(3));
    QStringList firstAndLast;
    qsizetype total = 0;
    for (const IndexNowBatch &batch : batches) {
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(batch.body), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object.value(QStringLiteral("host")).toString(), QStringLiteral("p.example"));
        const QJsonArray list = object.value(QStringLiteral("urlList")).toArray();
        // The count kept beside a body must equal the number of addresses really in it.
        QCOMPARE(std::size_t(list.size()), batch.addresses);
        total += list.size();
        firstAndLast << list.first().toString() + u' ' + list.last().toString();
    }
    QCOMPARE(total, 20001);
    // Together with the total, these ends show that no page is lost or sent twice at a cut: 9999
    // closes the first batch and 10000 opens the second.
    QCOMPARE(firstAndLast,
             (QStringList{QStringLiteral("https://p.example/0 https://p.example/9999"),
                          QStringLiteral("https://p.example/10000 https://p.example/19999"),
                          QStringLiteral("https://p.example/20000 https://p.example/20000")}));
}

// Of three addresses one is on another host and one is a repeat, which leaves 1. The site's own
// address, which selection would add at the front, is not counted.
void TestIndexNowBatch::countOnTheKeyHost()
{
    SiteInfo site;
    site.url = "https://p.example/";
    site.indexNowKey = "abcdefgh12";
    QCOMPARE(
        countPagesOnKeyHost(site,
                            pagesOf({QStringLiteral("https://p.example/a"), QStringLiteral("https://other.example/b"),
                                     QStringLiteral("https://p.example/a")})),
        std::size_t(1));
}

QTEST_GUILESS_MAIN(TestIndexNowBatch)
#include "tst_indexnowbatch.moc"
