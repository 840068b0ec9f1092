/*
 * Runs one small site through readingOrder and compares the whole returned list, so the order and
 * the dropping of repeats are checked together.
 */
#include "pages/readingorder.h"

#include <QTest>

// Which pages a day of index readings goes to first.
class TestReadingOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changedPagesGoFirstThenNewOnesThenTheLongestUnchecked();
};

void TestReadingOrder::changedPagesGoFirstThenNewOnesThenTheLongestUnchecked()
{
    // The address ending in /new comes twice and is expected once in the result.
    const std::vector<Page> pages{{"https://p.example/old", 100},
                                  {"https://p.example/new", std::nullopt},
                                  {"https://p.example/changed", 900},
                                  {"https://p.example/older", std::nullopt},
                                  {"https://p.example/new", std::nullopt}};
    // Only /changed has a page time after its reading, 900 against 600. /older, read at 200, comes
    // before /old, read at 500.
    const std::unordered_map<std::string, IndexReading> before{
        {"https://p.example/old", {500, true, "Submitted and indexed", "{}"}},
        {"https://p.example/changed", {600, false, "Crawled - currently not indexed", "{}"}},
        {"https://p.example/older", {200, true, "Submitted and indexed", "{}"}}};
    QCOMPARE(readingOrder(pages, before),
             (std::vector<std::string>{"https://p.example/changed", "https://p.example/new", "https://p.example/older",
                                       "https://p.example/old"}));
}

QTEST_GUILESS_MAIN(TestReadingOrder)
#include "tst_readingorder.moc"
