// Writes a site's record again and again until it is killed: each time the same addresses,
// taken at the moment of the round's number. Usage: recordwriter PROGRAMDIR ADDRESSES
#include "pages/submissionrecord.h"

#include <QString>
#include <QThread>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const RecordPlace place = recordPlace(ProgramFiles(QString::fromLocal8Bit(argv[1])), "p.example");
    const int addresses = std::stoi(argv[2]);
    for (std::int64_t round = 1;; ++round) {
        SubmissionRecord record;
        for (int i = 0; i < addresses; ++i)
            record.take("IndexNow", "https://p.example/page/" + std::to_string(i), {round * 1000, std::nullopt});
        record.save(place);
        // A run saves now and then, never one save right after the other: the other writers
        // get their turn.
        QThread::msleep(5);
        if (round == 1) {
            std::puts("written");
            std::fflush(stdout);
        }
    }
}
