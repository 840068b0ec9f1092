// Writes a site's record again and again until it is killed: each time the same addresses,
// taken at the moment of the round's number. Usage: recordwriter FILE ADDRESSES
#include "pages/submissionrecord.h"

#include <QString>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QString fileName = QString::fromLocal8Bit(argv[1]);
    const int addresses = std::stoi(argv[2]);
    for (std::int64_t round = 1;; ++round) {
        SubmissionRecord record;
        for (int i = 0; i < addresses; ++i)
            record.take("IndexNow", "https://p.example/page/" + std::to_string(i), {round * 1000, std::nullopt});
        record.write(fileName, "p.example");
        if (round == 1) {
            std::puts("written");
            std::fflush(stdout);
        }
    }
}
