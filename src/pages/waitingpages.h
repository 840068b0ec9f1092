#pragma once

#include "pages/submissionrecord.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The pages of a site that an engine was to get and has not taken yet (its quota was used up, a
// request failed), each since the first run that left it, kept in the ledger. Each throws
// RecordError when the ledger cannot be used.
namespace waitingpages {

// Since when each page waits for the engine, by address.
std::unordered_map<std::string, std::int64_t> of(const RecordPlace &place, const std::string &engine);
// The pages that wait for the engine from now on: those that waited before keep their moment,
// the others wait since now, and the rest no longer wait.
void replace(const RecordPlace &place, const std::string &engine, const std::vector<std::string> &addresses,
             std::int64_t now);

} // namespace waitingpages
