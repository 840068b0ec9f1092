// Checks COUNT pages BASE/p/0.html ... as a run checks the pages before it sends them, four at
// once, each conditional on the moment DATE (an HTTP date), and prints the time it took, how
// many answered 304 and the peak memory.   pagecheck_bench BASE COUNT DATE
#include "peakmemory.h"
#include "platform/networksettings.h"
#include "submit/parallelchecks.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s BASE COUNT DATE\n", argv[0]);
        return 2;
    }
    const std::string base = argv[1];
    const int count = std::atoi(argv[2]);
    KeptCheck kept;
    kept.lastModified = argv[3];
    kept.facts.status = 200;
    std::vector<std::pair<std::string, const KeptCheck *>> pages;
    for (int page = 0; page < count; ++page)
        pages.emplace_back(base + "/p/" + std::to_string(page) + ".html", &kept);
    const std::atomic<bool> stop{false};
    QElapsedTimer timer;
    timer.start();
    const std::vector<PageCheck> checks =
        checkInParallel(pages, NetworkSettings{}, PageChecker::Limits{}, 4, stop, [](std::size_t) {});
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const auto unchanged =
        std::count_if(checks.begin(), checks.end(), [](const PageCheck &check) { return check.unchanged; });
    std::printf("%.3f s, %td of %d answered 304, peak memory %.0f MiB\n", seconds, unchanged, count, peakMiB());
    return unchanged == count ? 0 : 1;
}
