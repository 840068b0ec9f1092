// Reads a page source (a sitemap, sitemap index or text list, as a file or an address) as a
// run does, several times, and prints the best time, the number of addresses and how much the
// process's peak memory grew while reading. With --post, posts each file's JSON body to the
// address in turn, as a run's batches go, and prints the best time of all the posts.
//   pages_bench SOURCE [RUNS]
//   pages_bench --post URL FILE...
#include "pages/pagesource.h"
#include "peakmemory.h"
#include "platform/httpcli.h"
#include "platform/productinfo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

int postBodies(const std::string &url, const QStringList &files)
{
    QList<QByteArray> bodies;
    for (const QString &name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        bodies.append(file.readAll());
    }
    THttpCli http;
    OwnRequest own;
    own.userAgent = programUserAgent();
    own.peer = "engine";
    double best = 1e9;
    try {
        for (int run = 0; run < 7; ++run) {
            QElapsedTimer timer;
            timer.start();
            for (QByteArray &body : bodies) {
                QBuffer sent(&body);
                sent.open(QIODevice::ReadOnly);
                QBuffer reply;
                reply.open(QIODevice::WriteOnly);
                http.Post(url, sent, reply, "application/json; charset=utf-8", own);
            }
            best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e9);
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%.4f\n", best);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc > 3 && std::string_view(argv[1]) == "--post")
        return postBodies(argv[2], QCoreApplication::arguments().mid(3));
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SOURCE [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string source = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    THttpCli http;
    NetworkSettings network;
    network.limits.pageLists = std::chrono::minutes(5);
    const long before = peakKib();
    double best = 1e9;
    std::size_t addresses = 0;
    try {
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            const PageList pages = readPages(source, fetchThrough(http, network));
            best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e9);
            addresses = pages.pages.size();
        }
    } catch (const PageListError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%.4f s, %zu addresses, peak memory grew %.1f MiB\n", best, addresses,
                static_cast<double>(peakKib() - before) / 1024);
    return 0;
}
