#pragma once

#include "pages/submissionrecord.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// What an engine told of a page's place in its index, and when it was read.
struct IndexReading {
    std::int64_t at = 0; // milliseconds since 1970 UTC
    bool indexed = false;
    std::string state;  // the engine's own words for it, such as Google's coverage state
    std::string detail; // the rest of what it told, as a JSON object
    // False where the engine told what became of a request (a recrawl task's state) and nothing
    // of its index: indexed says nothing then.
    bool tellsIndex = true;

    bool operator==(const IndexReading &) const = default;
};

// What a day's readings came to against the last ones before them: how many of the pages read are
// in the engine's index, how many came into it and how many dropped out of it (of the readings
// that tell the index).
struct ReadingChanges {
    std::size_t indexed = 0;
    std::size_t cameIn = 0;
    std::size_t droppedOut = 0;
};
ReadingChanges readingChanges(const std::vector<std::pair<std::string, IndexReading>> &read,
                              const std::unordered_map<std::string, IndexReading> &before);

// The readings of a site's pages, kept in the ledger with every earlier one. Each throws
// RecordError when the ledger cannot be used.
namespace indexreadings {

// The last reading of each page by the engine, by address.
std::unordered_map<std::string, IndexReading> latest(const RecordPlace &place, const std::string &engine);
// The engines that read back anything of the site's pages.
std::vector<std::string> engines(const RecordPlace &place);
// How many times the engine was asked since the moment.
int countSince(const RecordPlace &place, const std::string &engine, std::int64_t since);
// Keeps the readings, in one transaction.
void add(const RecordPlace &place, const std::string &engine,
         const std::vector<std::pair<std::string, IndexReading>> &readings);

} // namespace indexreadings
