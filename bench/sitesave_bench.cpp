// Measures saving the site info: a site file with 100 engines that keep a category choice,
// saved again and again with a changed value, each save one replacement of the file.
//   sitesave_bench [COUNT]   prints the milliseconds of one save, the best of COUNT saves
#include "engines/accounts.h"
#include "submit/siteinfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("site.zpx"));

    const std::vector<SiteField> fields = siteFileFields();
    std::vector<std::string> engines;
    SiteInfo site;
    for (std::size_t i = 0; i < kEngineCategoryCapacity; ++i) {
        engines.push_back("Engine" + std::to_string(i + 1) + " (Category)");
        site.engineCategory[i] = static_cast<std::uint8_t>(i % 7 + 1);
    }
    site.url = "http://www.pizza.example/";
    site.title = "Pizza Express";
    site.description = "Fresh pizza, fast delivery.\r\nOpen every day of the week.";
    site.keywords = "pizza, delivery, italian, food, restaurant, naples";
    writeSiteFile(file, site, fields, engines);

    double best = 1e9;
    for (int i = 0; i < count; ++i) {
        site.title = "Pizza Express " + std::to_string(i);
        QElapsedTimer timer;
        timer.start();
        writeSiteFile(file, site, fields, engines);
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%.3f\n", best);
    return 0;
}
