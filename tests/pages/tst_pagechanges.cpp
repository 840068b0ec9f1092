/*
 * Tests how pages are chosen for sending to an engine and how the record is updated once they are
 * accepted. Short text entries are turned into a page list and a submission record, which go
 * through the free function pagesToSend; the chosen addresses, the summary text and the held-back
 * count are then compared with what a data row expects. A second test feeds such a result to
 * noteTaken and looks at the record afterwards. Both work under the engine name "Now", with times
 * in milliseconds counted from one fixed day.
 */
#include "pages/pagechanges.h"
#include "platform/w3cdatetime.h"

#include <QTest>

// Lets addColumn and QFETCH carry the enum through a QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(PageListState)

namespace {

constexpr std::int64_t kDec1 = 1796083200000; // 2026-12-01T00:00:00Z
constexpr std::int64_t kDay = 86400000;

// "address|lastmod" for each page.
std::vector<Page> pagesOf(const QByteArrayList &pages)
{
    std::vector<Page> list;
    for (const QByteArray &page : pages) {
        const QByteArrayList fields = page.split('|');
        list.push_back({fields[0].toStdString(), w3cMilliseconds(fields[1].toStdString())});
    }
    return list;
}

// The engine takes the pages of p.example alone.
bool onTheHost(const std::string &address)
{
    // The closing slash is part of the match, so a longer host that merely begins with p.example
    // is refused.
    return address.starts_with("https://p.example/");
}

// "address|days after Dec 1 taken|days after Dec 1 of its lastmod, or nothing", taken by Now.
SubmissionRecord takenOf(const QByteArrayList &entries)
{
    SubmissionRecord record;
    for (const QByteArray &entry : entries) {
        const QByteArrayList fields = entry.split('|');
        TakenAddress when{kDec1 + fields[1].toLongLong() * kDay, std::nullopt};
        if (!fields[2].isEmpty())
            when.lastModified = kDec1 + fields[2].toLongLong() * kDay;
        record.take("Now", fields[0].toStdString(), when);
    }
    return record;
}

QByteArrayList listOf(const std::vector<Page> &pages)
{
    QByteArrayList list;
    for (const Page &page : pages)
        list.append(QByteArray::fromStdString(page.address));
    return list;
}

} // namespace

// Which of a site's pages an engine gets when only what changed is sent.
class TestPageChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the _data slot by its name and runs pagesToSend once for each row it adds.
    void pagesToSend_data();
    void pagesToSend();
    void acceptedPagesAreNoted();
};

void TestPageChanges::pagesToSend_data()
{
    QTest::addColumn<QByteArrayList>("pages");
    QTest::addColumn<QByteArrayList>("taken");
    QTest::addColumn<bool>("changedOnly");
    QTest::addColumn<PageListState>("list");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<QByteArray>("summary");
    QTest::addColumn<int>("heldBack");

    // As day offsets in the record, these lastmods are 0, 2 and nothing.
    const QByteArrayList pages{"https://p.example/|2026-12-01", "https://p.example/a|2026-12-03",
                               "https://p.example/b|"};
    const auto whole = PageListState::Whole;
    QTest::newRow("first run: all new") << pages << QByteArrayList{} << true << whole
                                        << QByteArrayList{"https://p.example/", "https://p.example/a",
                                                          "https://p.example/b"}
                                        << QByteArray("3 new") << 0;
    QTest::newRow("taken as they are: nothing")
        << pages << QByteArrayList{"https://p.example/|0|0", "https://p.example/a|5|2", "https://p.example/b|5|"}
        << true << whole << QByteArrayList{} << QByteArray("3 unchanged") << 0;
    // Page a was taken on Dec 6, after its present lastmod of Dec 3, yet counts as updated: the
    // recorded lastmod, Dec 2, is what decides when there is one.
    QTest::newRow("a later lastmod than when taken: updated")
        << pages << QByteArrayList{"https://p.example/|0|0", "https://p.example/a|5|1", "https://p.example/b|5|"}
        << true << whole << QByteArrayList{"https://p.example/a"} << QByteArray("1 updated, 2 unchanged") << 0;
    // Page a was taken on Dec 2 and changed on Dec 3, so it goes. The front page has Dec 1 for
    // both, and an equal time is no change.
    QTest::newRow("taken without lastmod: compared with when it was taken")
        << pages << QByteArrayList{"https://p.example/|0|", "https://p.example/a|1|", "https://p.example/b|0|"} << true
        << whole << QByteArrayList{"https://p.example/a"} << QByteArray("1 updated, 2 unchanged") << 0;
    QTest::newRow("a lastmod that is no date counts as none")
        << QByteArrayList{"https://p.example/|someday"} << QByteArrayList{"https://p.example/|0|"} << true << whole
        << QByteArrayList{} << QByteArray("1 unchanged") << 0;
    // The record is given z before old, while old is expected first.
    QTest::newRow("removed pages go once more, in order, those the engine may take only")
        << pages
        << QByteArrayList{"https://p.example/|0|0", "https://p.example/z|0|", "https://p.example/old|0|",
                          "https://other.example/x|0|"}
        << true << whole
        << QByteArrayList{"https://p.example/a", "https://p.example/b", "https://p.example/old", "https://p.example/z"}
        << QByteArray("2 new, 2 removed, 1 unchanged") << 0;
    // The missing page isn't counted as held back either, unlike with a partial list.
    QTest::newRow("without a page list nothing is removed")
        << QByteArrayList{"https://p.example/|"} << QByteArrayList{"https://p.example/|0|", "https://p.example/old|0|"}
        << true << PageListState::None << QByteArrayList{} << QByteArray("1 unchanged") << 0;
    // The counts still tell new from unchanged, though the unchanged front page is sent too.
    QTest::newRow("every page when not only changed ones, and nothing of the record")
        << pages << QByteArrayList{"https://p.example/|0|0", "https://p.example/gone|0|"} << false << whole
        << QByteArrayList{"https://p.example/", "https://p.example/a", "https://p.example/b"}
        << QByteArray("2 new, 1 unchanged") << 0;
    // Two of the three recorded pages are missing. They show up in heldBack alone, not in the
    // summary.
    QTest::newRow("more than half gone: none sent as removed")
        << QByteArrayList{"https://p.example/|"}
        << QByteArrayList{"https://p.example/|0|", "https://p.example/x|0|", "https://p.example/y|0|"} << true << whole
        << QByteArrayList{} << QByteArray("1 unchanged") << 2;
    // One of two is exactly half, the most that still goes out as removed.
    QTest::newRow("half gone: sent as removed")
        << QByteArrayList{"https://p.example/|"} << QByteArrayList{"https://p.example/|0|", "https://p.example/x|0|"}
        << true << whole << QByteArrayList{"https://p.example/x"} << QByteArray("1 removed, 1 unchanged") << 0;
    // Only one of three is missing, so it is the partial list, not the share, that holds it back.
    QTest::newRow("a list read in part: none sent as removed")
        << pages << QByteArrayList{"https://p.example/|0|0", "https://p.example/a|5|2", "https://p.example/x|0|"}
        << true << PageListState::Partial << QByteArrayList{"https://p.example/b"} << QByteArray("1 new, 2 unchanged")
        << 1;
}

void TestPageChanges::pagesToSend()
{
    QFETCH(QByteArrayList, pages);
    QFETCH(QByteArrayList, taken);
    QFETCH(bool, changedOnly);
    QFETCH(PageListState, list);
    QFETCH(QByteArrayList, sent);
    QFETCH(QByteArray, summary);
    QFETCH(int, heldBack);

    // The leading :: is needed because the slot of the same name hides the free function.
    const PagesToSend toSend =
        ::pagesToSend(pagesOf(pages), takenOf(taken).takenBy("Now"), changedOnly, list, onTheHost);
    QCOMPARE(listOf(toSend.pages), sent);
    QCOMPARE(QByteArray::fromStdString(changeSummary(toSend.counts)), summary);
    // QCOMPARE wants the same type on both sides, hence the cast from the int column.
    QCOMPARE(toSend.counts.heldBack, std::size_t(heldBack));
}

// What the engine accepted is noted with its lastmod; a removed page it took is forgotten;
// what it did not accept stays as it was.
void TestPageChanges::acceptedPagesAreNoted()
{
    const std::vector<Page> pages =
        pagesOf({"https://p.example/|2026-12-01", "https://p.example/a|", "https://p.example/b|"});
    // Page b has no lastmod now or in the record, so it is unchanged and isn't sent; old is one of
    // two, so it still goes as removed.
    SubmissionRecord record = takenOf({"https://p.example/b|0|", "https://p.example/old|0|"});
    const PagesToSend toSend = ::pagesToSend(pages, record.takenBy("Now"), true, PageListState::Whole, onTheHost);
    QCOMPARE(listOf(toSend.pages),
             QByteArrayList({"https://p.example/", "https://p.example/a", "https://p.example/old"}));
    // Dec 10, so that a fresh note can be told from the entries taken on Dec 1.
    const std::int64_t now = kDec1 + 9 * kDay;

    // Works on a copy, so the full acceptance below starts from the same record.
    SubmissionRecord partly = record;
    // The 1 counts accepted pages from the front of toSend.pages: the front page is noted, while a
    // and old are left as they were.
    noteTaken(partly, "Now", toSend, 1, now);
    QCOMPARE(partly.takenBy("Now").at("https://p.example/"), (TakenAddress{now, kDec1}));
    QVERIFY(!partly.takenBy("Now").contains("https://p.example/a"));
    QVERIFY(partly.takenBy("Now").contains("https://p.example/old"));

    noteTaken(record, "Now", toSend, toSend.pages.size(), now);
    const TakenAddresses &taken = record.takenBy("Now");
    QCOMPARE(taken.at("https://p.example/a"), (TakenAddress{now, std::nullopt}));
    // Still Dec 1, since b was not among the pages sent.
    QCOMPARE(taken.at("https://p.example/b"), (TakenAddress{kDec1, std::nullopt}));
    QVERIFY(!taken.contains("https://p.example/old"));
    QCOMPARE(taken.size(), std::size_t(3));
}

// Supplies a main without an application object. The .moc include after it is needed because the
// Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestPageChanges)
#include "tst_pagechanges.moc"
