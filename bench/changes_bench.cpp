// Decides which of a site's 100,000 pages an engine gets when only what changed is sent,
// against a record of the 100,000 addresses it took before: reading the record from the
// ledger, comparing, and writing what changed back. Prints the best time of each over several
// runs.   changes_bench DIR [RUNS]   (DIR: a program directory, where the ledger is made)
#include "indexnow/keyscope.h"
#include "pages/pagechanges.h"
#include "pages/submissionrecord.h"
#include "platform/w3cdatetime.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPages = 100000;
constexpr int kEachChange = 1000; // removed, new and updated pages each

std::string page(int number)
{
    return "https://www.pizza-napoli.example/menu/dish-" + std::to_string(number) + ".html";
}

double seconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [RUNS]\n", argv[0]);
        return 2;
    }
    const RecordPlace place =
        recordPlace(ProgramFiles(QString::fromLocal8Bit(argv[1]) + u'/'), "www.pizza-napoli.example");
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    const std::int64_t taken = *w3cMilliseconds("2026-12-01T08:00:00Z");
    const std::int64_t modified = *w3cMilliseconds("2026-11-30");

    // Pages 0 to 99,999 were taken; the sitemap drops the first thousand, adds a thousand
    // and changes a thousand.
    SubmissionRecord taken100k;
    for (int number = 0; number < kPages; ++number)
        taken100k.take("IndexNow", page(number), TakenAddress{taken, modified});
    const KeyScope scope("https://www.pizza-napoli.example/5f2b9c0e7a1d4e6b8c3f0a9d2e7b1c4a.txt");
    const std::int64_t changed = *w3cMilliseconds("2026-12-10T09:30:00+01:00");
    std::vector<Page> pages;
    for (int number = kEachChange; number < kPages + kEachChange; ++number)
        pages.push_back({page(number), number < 2 * kEachChange ? changed : modified});

    double bestRead = 1e9;
    double bestDecide = 1e9;
    double bestWrite = 1e9;
    PageCounts counts;
    try {
        for (int run = 0; run < runs; ++run) {
            SubmissionRecord::update(place, [&taken100k](SubmissionRecord &record) { record = taken100k; });
            QElapsedTimer timer;
            timer.start();
            SubmissionRecord record = SubmissionRecord::read(place);
            bestRead = std::min(bestRead, seconds(timer));
            timer.restart();
            const PagesToSend toSend =
                pagesToSend(pages, record.takenBy("IndexNow"), true, PageListState::Whole,
                            [&scope](const std::string &address) { return scope.covers(address); });
            bestDecide = std::min(bestDecide, seconds(timer));
            counts = toSend.counts;
            noteTaken(record, "IndexNow", toSend, toSend.pages.size(), taken + 86400000);
            timer.restart();
            record.save(place);
            bestWrite = std::min(bestWrite, seconds(timer));
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("read record %.4f s, decide %.4f s, together %.4f s, write record %.4f s (%s)\n", bestRead, bestDecide,
                bestRead + bestDecide, bestWrite, changeSummary(counts).c_str());
    return 0;
}
