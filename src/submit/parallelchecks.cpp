/*
 * Spreads the checks of many pages over several threads, while the calling thread handles events
 * and reports progress until the last one ends. The threads draw page numbers from a shared
 * counter, so a slow page holds up one connection and the others go on. Results come back in the
 * order of the pages given.
 */
#include "submit/parallelchecks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <memory>

std::vector<PageCheck> checkInParallel(const std::vector<std::pair<std::string, const KeptCheck *>> &pages,
                                       const NetworkSettings &network, const PageChecker::Limits &limits,
                                       int connections, const std::atomic<bool> &stop,
                                       const std::function<void(std::size_t)> &progress)
{
    // Sized in full beforehand: each thread writes to the places it drew and the vector never
    // grows, so no lock is needed.
    std::vector<PageCheck> checks(pages.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int connection = 0; connection < connections; ++connection) {
        threads.emplace_back(QThread::create([&] {
            // Each thread has its client, its settings and its checker: nothing of them is shared.
            THttpCli client;
            const NetworkSettings own = network;
            PageChecker checker(
                client, own, limits, [](std::int64_t) { return true; },
                [] { return QDateTime::currentMSecsSinceEpoch(); });
            for (std::size_t page = next++; page < pages.size(); page = next++) {
                // After a stop the remaining pages are still drawn, but just marked, so each place
                // gets a result and done reaches the full count.
                if (stop) {
                    checks[page].problem = "the run was ended";
                } else {
                    checks[page] = checker.check(pages[page].first, pages[page].second);
                }
                ++done;
            }
        }));
        threads.back()->start();
    }
    for (const std::unique_ptr<QThread> &thread : threads) {
        // The wait gives up after 100 milliseconds, so progress is told about ten times a second,
        // on the calling thread.
        while (!thread->wait(100)) {
            QCoreApplication::processEvents();
            progress(done);
        }
    }
    return checks;
}
