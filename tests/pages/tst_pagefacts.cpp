/*
 * Feeds replies made of a status, header lines and a body to readPageFacts, asks reasonNotToSend
 * for the reason that holds for Bing, and compares it with an expected text. The cases stand in a
 * table whose columns one comparing method fetches by name, so a new case is a new row. Two
 * further tests call sameAddress and pageFingerprint directly, and the last of them checks that
 * the facts carry the same fingerprint. Each row builds its facts anew from its own values, so the
 * order of rows does not matter.
 */
#include "pages/pagefacts.h"

#include <QTest>

namespace {

// The address each reply is taken to come from. Relative addresses in a reply are resolved against
// it, and a canonical that names it is no reason to hold the page back.
const std::string kPage = "https://www.pekarna.example/bread/rye";

using Header = std::vector<ReplyHeader>;

// The reason not to send the page to Bing, as a text ("" when it goes).
QByteArray reasonForBing(int status, const Header &header, const QByteArray &body)
{
    // The facts are read without naming an engine; the crawler's name enters only in the next
    // call, which is where a rule for bingbot and one for googlebot part ways.
    const PageFacts facts = readPageFacts(kPage, status, header, body.toStdString());
    return QByteArray::fromStdString(reasonNotToSend(facts, "bingbot").value_or(""));
}

} // namespace

// QTest keeps the values of a row through QMetaType, which this makes aware of the header type.
// The macro specialises a global template, so it cannot stand inside the unnamed namespace above.
Q_DECLARE_METATYPE(Header)

// What a page says of itself, and which of it keeps it from an engine: statuses, redirections,
// noindex in meta tags and headers (for every crawler and for one), canonicals; and the
// fingerprint of what it says.
class TestPageFacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest finds this slot by its name, that of the test plus _data, and runs the test once for
    // each row. Rename both together, or the test runs without rows and its QFETCH lines fail.
    void theReasonNotToSend_data();
    void theReasonNotToSend();
    void addressesAreComparedAsPages();
    void theFingerprintIgnoresWhatNobodyReads();
};

void TestPageFacts::theReasonNotToSend_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<Header>("header");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("reason");

    const QByteArray plain = "<html><head><title>Rye</title></head><body>Rye bread</body></html>";
    QTest::newRow("a page that goes") << 200 << Header{} << plain << QByteArray();
    QTest::newRow("not found") << 404 << Header{} << plain << QByteArray("answers 404");
    QTest::newRow("gone") << 410 << Header{} << QByteArray() << QByteArray("answers 410");
    QTest::newRow("a server error") << 500 << Header{} << QByteArray() << QByteArray("answers 500");
    // The reason gives the target in full: the path in Location is joined to the scheme and host
    // of kPage.
    QTest::newRow("a redirection, relative")
        << 301 << Header{{"Location", "/bread/rye-sourdough"}} << QByteArray()
        << QByteArray("redirects to https://www.pekarna.example/bread/rye-sourdough");
    // 304 is a 3xx status too, but it names no other address, so unlike 301 it gives no reason.
    QTest::newRow("unchanged since") << 304 << Header{} << QByteArray() << QByteArray();
    // The tag, the name and the value are matched in any case, and noindex is found as one word of
    // a list.
    QTest::newRow("noindex for all") << 200 << Header{}
                                     << QByteArray("<head><META NAME=\"Robots\" CONTENT=\"NoIndex, follow\"></head>")
                                     << QByteArray("noindex");
    // Attribute values without quotes are read as well, and the reason says noindex although the
    // page says none.
    QTest::newRow("none is noindex") << 200 << Header{} << QByteArray("<meta name=robots content=none>")
                                     << QByteArray("noindex");
    // The attributes may come in either order and in single quotes. A rule for one crawler puts
    // its name into the reason.
    QTest::newRow("noindex for Bing") << 200 << Header{} << QByteArray("<meta content='noindex' name='bingbot'/>")
                                      << QByteArray("noindex for bingbot");
    QTest::newRow("noindex for another crawler")
        << 200 << Header{} << QByteArray("<meta name=\"googlebot\" content=\"noindex\">") << QByteArray();
    QTest::newRow("noindex in a comment is no tag")
        << 200 << Header{} << QByteArray("<!-- <meta name=\"robots\" content=\"noindex\"> --><p>x</p>") << QByteArray();
    QTest::newRow("noindex in a script is no tag")
        << 200 << Header{}
        << QByteArray("<script>document.write('<meta name=\"robots\" content=\"noindex\">')</script>") << QByteArray();
    // The plain body holds no robots tag, so in the header rows the reason can come from the
    // header alone.
    QTest::newRow("the header, for all") << 200 << Header{{"X-Robots-Tag", "noindex, nofollow"}} << plain
                                         << QByteArray("noindex");
    QTest::newRow("the header, for Bing")
        << 200 << Header{{"x-robots-tag", "bingbot: noindex"}} << plain << QByteArray("noindex for bingbot");
    QTest::newRow("the header, for Google only")
        << 200 << Header{{"X-Robots-Tag", "googlebot: noindex"}} << plain << QByteArray();
    // The word before the colon is here a directive with a date, where "bingbot: noindex" has a
    // crawler's name in the same place.
    QTest::newRow("unavailable_after names no crawler")
        << 200 << Header{{"X-Robots-Tag", "unavailable_after: 2030-01-01"}} << plain << QByteArray();
    // The link is put in front of <html>, outside any head, and is still expected to count.
    QTest::newRow("a canonical elsewhere")
        << 200 << Header{} << QByteArray("<link rel=\"canonical\" href=\"https://www.pekarna.example/bread/\">") + plain
        << QByteArray("canonical is https://www.pekarna.example/bread/");
    // "/bread/rye#top" resolves to kPage with a fragment. The fragment is no part of the
    // comparison, so the canonical is the page itself.
    QTest::newRow("a canonical of itself")
        << 200 << Header{} << QByteArray("<link rel=canonical href=\"/bread/rye#top\">") + plain << QByteArray();
    QTest::newRow("a canonical in the Link header")
        << 200 << Header{{"Link", "<https://www.pekarna.example/other>; rel=\"canonical\""}} << plain
        << QByteArray("canonical is https://www.pekarna.example/other");
}

void TestPageFacts::theReasonNotToSend()
{
    QFETCH(int, status);
    QFETCH(Header, header);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, reason);
    QCOMPARE(reasonForBing(status, header, body), reason);
}

void TestPageFacts::addressesAreComparedAsPages()
{
    // The case of the host, the default port of the scheme and the fragment make no difference.
    // Below, an empty path equals "/", while the scheme and the case of the path do tell pages
    // apart.
    QVERIFY(sameAddress("https://WWW.Pekarna.example:443/a#x", "https://www.pekarna.example/a"));
    QVERIFY(sameAddress("https://www.pekarna.example", "https://www.pekarna.example/"));
    QVERIFY(!sameAddress("https://www.pekarna.example/a", "http://www.pekarna.example/a"));
    QVERIFY(!sameAddress("https://www.pekarna.example/a", "https://www.pekarna.example/A"));
}

void TestPageFacts::theFingerprintIgnoresWhatNobodyReads()
{
    // This page and the rebuilt one differ in blanks, in the date inside a comment, and in the
    // script and the style. Their visible text is "Rye bread" in both.
    const std::string page = "<html>\n  <body><p>Rye   bread</p>\n<!-- built 2027-01-01 -->"
                             "<script>var built = 1;</script><style>p{}</style></body></html>";
    const std::string rebuilt = "<html><body> <p>Rye bread</p><!-- built 2027-01-02 -->"
                                "<script>var built = 2;</script><style>p{color:red}</style></body></html>";
    const std::string changed = "<html><body><p>Rye bread, now with caraway</p></body></html>";
    QCOMPARE(pageFingerprint(page), pageFingerprint(rebuilt));
    QVERIFY(pageFingerprint(page) != pageFingerprint(changed));
    // The facts must carry the very value pageFingerprint gives for the body, so that fingerprints
    // from both ways can be compared.
    QCOMPARE(readPageFacts(kPage, 200, {}, page).fingerprint, pageFingerprint(page));
}

// Runs the slots under a QCoreApplication, so no display is needed. The include after it brings in
// moc's output, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestPageFacts)
#include "tst_pagefacts.moc"
