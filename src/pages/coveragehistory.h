#pragma once

#include "pages/submissionrecord.h"

#include <cstdint>
#include <string>
#include <vector>

// How much of a site an engine covered on a day: the pages it took, those waiting for it, and of
// those it read back, how many are in its index and how many are not.
struct Coverage {
    std::int64_t day = 0; // the day's first moment, milliseconds since 1970 UTC
    std::int64_t taken = 0;
    std::int64_t waiting = 0;
    std::int64_t indexed = 0;
    std::int64_t notIndexed = 0;

    // The pages taken whose place in the index was never read.
    std::int64_t unchecked() const { return std::max<std::int64_t>(0, taken - indexed - notIndexed); }
    bool operator==(const Coverage &) const = default;
};

// Each engine's coverage of a site, kept in the ledger once a day (the last run of a day
// counts). Each throws RecordError when the ledger cannot be used.
namespace coveragehistory {

// Counts the engines' coverage as the ledger holds it now, as the day's; an engine of which the
// ledger holds nothing is left out.
void record(const RecordPlace &place, const std::vector<std::string> &engines, std::int64_t now);
// The engine's coverage, day by day, the oldest first.
std::vector<Coverage> of(const RecordPlace &place, const std::string &engine);

} // namespace coveragehistory
