// Measures the HTTP client against a local server.
//   httpcli_bench requests URL COUNT   COUNT sequential GETs, each on a new connection
//   httpcli_bench download URL FILE    one GET whose body is streamed into FILE
// Prints the seconds spent in the requests alone, without the program's start.
#include "platform/errors.h"
#include "platform/httpcli.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 4 || (std::strcmp(argv[1], "requests") != 0 && std::strcmp(argv[1], "download") != 0)) {
        std::fprintf(stderr, "usage: %s requests URL COUNT | download URL FILE\n", argv[0]);
        return 2;
    }
    THttpCli http;
    const std::string url = argv[2];
    QElapsedTimer timer;
    try {
        if (std::strcmp(argv[1], "requests") == 0) {
            const int count = std::atoi(argv[3]);
            QBuffer sink;
            sink.open(QIODevice::WriteOnly);
            timer.start();
            for (int i = 0; i < count; ++i) {
                sink.seek(0);
                http.Get(url, sink);
            }
        } else {
            QFile file(QString::fromLocal8Bit(argv[3]));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
                std::fprintf(stderr, "cannot write %s\n", argv[3]);
                return 2;
            }
            timer.start();
            http.Get(url, file);
        }
    } catch (const EHttpException &error) {
        std::fprintf(stderr, "request failed: %s\n", error.what());
        return 1;
    }
    std::printf("%.6f\n", static_cast<double>(timer.nsecsElapsed()) / 1e9);
    return 0;
}
