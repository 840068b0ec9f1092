// Opens the Pages window on a ledger of 1,000,000 pages that three engines took, one of which
// read back half of them, and prints how long it took to the first paint, to show a screen of
// rows at the far end, to find pages by text and to choose them by state; and the peak memory.
//   pagesview_bench DIR [PAGES]   (DIR: a program directory, where the ledger is made once)
#include "pages/indexreadings.h"
#include "pages/submissionrecord.h"
#include "tools/pageswindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>

#include "peakmemory.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string page(int number)
{
    return "https://www.pizza-napoli.example/menu/dish-" + std::to_string(number) + ".html";
}

double seconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void makeLedger(const RecordPlace &place, int pages)
{
    SubmissionRecord record = SubmissionRecord::read(place);
    for (const char *engine : {"Bing Webmaster API", "Google", "Yandex Webmaster API"}) {
        for (int number = 0; number < pages; ++number)
            record.take(engine, page(number), {1'798'934'400'000 + number, std::nullopt});
    }
    record.save(place);
    std::vector<std::pair<std::string, IndexReading>> readings;
    for (int number = 0; number < pages; number += 2)
        readings.emplace_back(
            page(number),
            IndexReading{1'799'000'000'000, number % 4 == 0,
                         number % 4 == 0 ? "Submitted and indexed" : "Crawled - currently not indexed", "{}"});
    indexreadings::add(place, "Google", readings);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [PAGES]\n", argv[0]);
        return 2;
    }
    const int pages = argc > 2 ? std::atoi(argv[2]) : 1'000'000;
    const RecordPlace place =
        recordPlace(ProgramFiles(QString::fromLocal8Bit(argv[1]) + u'/'), "www.pizza-napoli.example");
    if (!QFileInfo::exists(place.ledger)) {
        QElapsedTimer made;
        made.start();
        makeLedger(place, pages);
        std::printf("ledger of %d pages made in %.1f s\n", pages, seconds(made));
    }
    const double before = peakMiB();

    QElapsedTimer timer;
    timer.start();
    PagesWindow window(place);
    window.show();
    QCoreApplication::processEvents();
    const double open = seconds(timer);

    auto *grid = window.findChild<QTableView *>(QStringLiteral("GridPages"));
    timer.restart();
    grid->scrollToBottom();
    QCoreApplication::processEvents();
    grid->viewport()->repaint();
    const double scrolled = seconds(timer);

    timer.restart();
    window.findChild<QLineEdit *>(QStringLiteral("EditSearch"))->setText(QStringLiteral("dish-99999"));
    QCoreApplication::processEvents();
    const double found = seconds(timer);
    window.findChild<QLineEdit *>(QStringLiteral("EditSearch"))->clear();

    timer.restart();
    window.findChild<QComboBox *>(QStringLiteral("ComboEngine"))->setCurrentIndex(2); // Google
    window.findChild<QComboBox *>(QStringLiteral("ComboState"))->setCurrentIndex(2);  // not in the index
    QCoreApplication::processEvents();
    const double chosen = seconds(timer);

    std::printf("rows %d\nopen to first paint %.3f s\nscroll to the last screen %.3f s\n"
                "find by text %.3f s\nchoose by engine and state %.3f s (%d rows)\npeak memory %.0f MiB (%.0f "
                "MiB before the window)\n",
                pages, open, scrolled, found, chosen, grid->model()->rowCount(), peakMiB(), before);
    return 0;
}
