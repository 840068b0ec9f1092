// Checks COUNT pages BASE/p/0.html ... as a run checks the pages before it sends them, each
// conditional on the moment DATE (an HTTP date), and prints the time it took, how many answered
// 304 and the peak memory.   pagecheck_bench BASE COUNT DATE
#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "submit/pagechecker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include "peakmemory.h"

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
    THttpCli client;
    NetworkSettings network;
    PageChecker checker(
        client, network, PageChecker::Limits{}, [](std::int64_t) { return true; },
        [] { return QDateTime::currentMSecsSinceEpoch(); });
    KeptCheck kept;
    kept.lastModified = argv[3];
    kept.facts.status = 200;
    int unchanged = 0;
    QElapsedTimer timer;
    timer.start();
    for (int page = 0; page < count; ++page) {
        const PageCheck check = checker.check(base + "/p/" + std::to_string(page) + ".html", &kept);
        unchanged += check.unchanged ? 1 : 0;
    }
    std::printf("%.3f s, %d of %d answered 304, peak memory %.0f MiB\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e9, unchanged, count, peakMiB());
    return unchanged == count ? 0 : 1;
}
