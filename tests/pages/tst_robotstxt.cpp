/*
 * Parses robots.txt texts and checks which paths a crawler's token may fetch, along with the delay
 * and sitemaps read from the same text. Two table-driven tests each parse a text afresh and ask
 * allows() about one token and path: the first varies the token and path over one shared example,
 * the second varies the text under one fixed token. The remaining tests cover the other values of
 * the parsed result, the read limit, and the pattern matcher called directly.
 */
#include "pages/robotstxt.h"

#include <QTest>

namespace {

// The example of RFC 9309, section 5.1, with a Crawl-delay and a Sitemap line beside it.
constexpr std::string_view kExample = "User-Agent: *\n"
                                      "Disallow: *.gif$\n"
                                      "Disallow: /example/\n"
                                      "Allow: /publications/\n"
                                      "\n"
                                      "User-Agent: foobot\n"
                                      "Disallow:/\n"
                                      "Allow:/example/page.html\n"
                                      "Allow:/example/allowed.gif\n"
                                      "Crawl-delay: 2.5\n"
                                      "\n"
                                      "User-Agent: barbot\n"
                                      "User-Agent: bazbot\n"
                                      "Disallow: /example/page.html\n"
                                      "\n"
                                      "User-Agent: quxbot\n"
                                      "\n"
                                      "Sitemap: https://www.example.com/sitemap.xml\n";

} // namespace

// RFC 9309 as its examples read it: groups, the most specific match, Allow, "*" and "$", and
// the encodings of a path.
class TestRobotsTxt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, then the test runs once for each row.
    void theExampleOfTheProtocol_data();
    void theExampleOfTheProtocol();
    void rulesAndGroups_data();
    void rulesAndGroups();
    void crawlDelayAndSitemaps();
    void aHostilePatternEndsQuickly();
};

void TestRobotsTxt::theExampleOfTheProtocol_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("allowed");

    // Both foobot rules match here; the Allow of 18 characters beats "Disallow:/" of one.
    QTest::newRow("foobot: an allowed page") << QByteArray("foobot") << QByteArray("/example/page.html") << true;
    QTest::newRow("foobot: an allowed image") << QByteArray("foobot") << QByteArray("/example/allowed.gif") << true;
    QTest::newRow("foobot: the rest") << QByteArray("foobot") << QByteArray("/example/other.html") << false;
    QTest::newRow("foobot: the root") << QByteArray("foobot") << QByteArray("/") << false;
    QTest::newRow("the token in any case") << QByteArray("FooBot") << QByteArray("/") << false;
    QTest::newRow("barbot: its page") << QByteArray("barbot") << QByteArray("/example/page.html") << false;
    QTest::newRow("bazbot shares the group") << QByteArray("bazbot") << QByteArray("/example/page.html") << false;
    // The "*" group refuses both .gif files and /example/, but barbot has a group of its own, so
    // neither rule reaches it.
    QTest::newRow("barbot: the rest") << QByteArray("barbot") << QByteArray("/example/other.gif") << true;
    // Even a group without rules counts as quxbot's own: falling back to "*" would refuse
    // /example/.
    QTest::newRow("quxbot: a group without rules") << QByteArray("quxbot") << QByteArray("/example/") << true;
    QTest::newRow("any other: an image") << QByteArray("Bingbot") << QByteArray("/photos/cake.gif") << false;
    // With the query the path ends in "?s=2", so "*.gif$" no longer matches and no other rule
    // applies.
    QTest::newRow("any other: $ ends it") << QByteArray("Bingbot") << QByteArray("/photos/cake.gif?s=2") << true;
    QTest::newRow("any other: a folder") << QByteArray("Bingbot") << QByteArray("/example/page.html") << false;
    QTest::newRow("any other: publications") << QByteArray("Bingbot") << QByteArray("/publications/a") << true;
    // "Disallow:/" matches this path too, yet the answer must be yes: /robots.txt is exempt from
    // the rules.
    QTest::newRow("robots.txt itself") << QByteArray("foobot") << QByteArray("/robots.txt") << true;
}

void TestRobotsTxt::theExampleOfTheProtocol()
{
    QFETCH(QByteArray, token);
    QFETCH(QByteArray, path);
    QFETCH(bool, allowed);
    QCOMPARE(RobotsTxt::parse(kExample).allows(token.toStdString(), path.toStdString()), allowed);
}

void TestRobotsTxt::rulesAndGroups_data()
{
    QTest::addColumn<QByteArray>("robots");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("allowed"); // for YandexBot

    QTest::newRow("the longer rule wins")
        << QByteArray("User-agent: *\nAllow: /\nDisallow: /cgi-bin\n") << QByteArray("/cgi-bin/x") << false;
    QTest::newRow("allow wins a tie") << QByteArray("User-agent: *\nDisallow: /page\nAllow: /page\n")
                                      << QByteArray("/page") << true;
    // Only the second YandexBot group, spelled in another case, refuses /c/1; stopping at the
    // first matching group would allow it.
    QTest::newRow("the groups of a token are one")
        << QByteArray("User-agent: YandexBot\nDisallow: /a\n\nUser-agent: *\nDisallow: /b\n\nUser-agent: "
                      "yandexbot\nDisallow: /c\n")
        << QByteArray("/c/1") << false;
    QTest::newRow("a named group sets \"*\" aside")
        << QByteArray("User-agent: *\nDisallow: /\n\nUser-agent: YandexBot\nDisallow: /private\n")
        << QByteArray("/public") << true;
    QTest::newRow("a version after the token")
        << QByteArray("User-agent: YandexBot/3.0\nDisallow: /\n") << QByteArray("/") << false;
    // The token is compared whole; a prefix comparison would take this group for YandexBot's and
    // refuse the root.
    QTest::newRow("a longer token is another crawler")
        << QByteArray("User-agent: YandexBotImages\nDisallow: /\n") << QByteArray("/") << true;
    // Were the second User-agent line added to Googlebot's group, "Disallow: /" would refuse /y.
    QTest::newRow("a user-agent after rules starts a group")
        << QByteArray("User-agent: Googlebot\nDisallow: /\nUser-agent: YandexBot\nDisallow: /x\n") << QByteArray("/y")
        << true;
    // Taken as a pattern, the empty value would be a prefix of every path and close the whole
    // site.
    QTest::newRow("an empty disallow is no rule")
        << QByteArray("User-agent: *\nDisallow:\n") << QByteArray("/") << true;
    QTest::newRow("comments and odd case")
        << QByteArray("USER-AGENT: * # all\ndisALLOW: /tmp # scratch\n") << QByteArray("/tmp/a") << false;
    // The first Disallow belongs to no group and is dropped. Attached to "*", it would refuse "/",
    // which "Allow: /x" does not match.
    QTest::newRow("rules before any group")
        << QByteArray("Disallow: /\nUser-agent: *\nAllow: /x\n") << QByteArray("/") << true;
    QTest::newRow("* inside a rule") << QByteArray("User-agent: *\nDisallow: /*/edit\n") << QByteArray("/p/1/edit")
                                     << false;
    QTest::newRow("a query") << QByteArray("User-agent: *\nDisallow: /*?session=\n") << QByteArray("/cart?session=1")
                             << false;
    // The raw bytes in the rule and the lower-case escapes in the path must be brought to one form
    // before they are compared.
    QTest::newRow("UTF-8 in the rule, encoded in the path")
        << QByteArray("User-agent: *\nDisallow: /foo/bar/\xE3\x83\x84\n") << QByteArray("/foo/bar/%e3%83%84") << false;
    // Decoding %2A before looking for wildcards would let it match "other" and refuse this path.
    QTest::newRow("an encoded * is no wildcard") << QByteArray("User-agent: *\nDisallow: /path/file-with-a-%2A.html\n")
                                                 << QByteArray("/path/file-with-a-other.html") << true;
    // A mark left on the first line would hide the User-agent, leaving the rule without a group; a
    // CR left on the rule would keep it from matching /a.
    QTest::newRow("CR LF lines and a byte order mark")
        << QByteArray("\xEF\xBB\xBFUser-agent: *\r\nDisallow: /a\r\n") << QByteArray("/a") << false;
    QTest::newRow("no file at all") << QByteArray() << QByteArray("/a") << true;
}

void TestRobotsTxt::rulesAndGroups()
{
    QFETCH(QByteArray, robots);
    QFETCH(QByteArray, path);
    QFETCH(bool, allowed);
    QCOMPARE(RobotsTxt::parse(robots.toStdString()).allows("YandexBot", path.toStdString()), allowed);
}

void TestRobotsTxt::crawlDelayAndSitemaps()
{
    const RobotsTxt robots = RobotsTxt::parse(kExample);
    QCOMPARE(robots.crawlDelay("foobot"), std::optional<double>(2.5));
    // A group without the line gives no value at all, not a delay of zero.
    QVERIFY(!robots.crawlDelay("barbot"));
    QCOMPARE(robots.sitemaps(), std::vector<std::string>{"https://www.example.com/sitemap.xml"});
    // What lies beyond the first 500 KiB is not read.
    const std::string huge = "User-agent: *\n" + std::string(RobotsTxt::kReadLimit, '#') + "\nDisallow: /\n";
    // The run of "#" alone fills the limit, so the Disallow lies past it and the "*" group stays
    // without rules. Reading on would refuse "/".
    QVERIFY(RobotsTxt::parse(huge).allows("Bingbot", "/"));
}

// Many stars against a long path: the match stays linear in the path for each character.
void TestRobotsTxt::aHostilePatternEndsQuickly()
{
    // The path holds no "x", so the match must fail, and a matcher that tried every way of sharing
    // the path among 2000 stars would practically never finish.
    const std::string pattern = "/" + std::string(2000, '*') + "x$";
    const std::string path = "/" + std::string(2000, 'a');
    QVERIFY(!robotsPatternMatches(pattern, path));
    // The star has to stretch over "aa" so that the last "a" falls at the end; settling for the
    // first "a" after it would fail at "$".
    QVERIFY(robotsPatternMatches("/a*a$", "/aaaa"));
    QVERIFY(!robotsPatternMatches("/a*b", "/aaaa"));
}

QTEST_GUILESS_MAIN(TestRobotsTxt)
#include "tst_robotstxt.moc"
