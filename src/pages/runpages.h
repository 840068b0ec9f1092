#pragma once

#include "pages/submissionrecord.h"

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What each engine of a run took of a site's pages and what waits for it, as the ledger holds it
// once the run has kept what it took.
struct RunPageCounts {
    std::int64_t sent = 0;
    std::int64_t waiting = 0;
};

// Writes, for the engines, one line per page each took since the moment and per page that waits
// for it, tab-separated: the engine, the address, "sent" or "waiting", and when (UTC), after a
// comment line that names the columns; replaces the file whole, and writes none when no engine
// has any. Returns the counts by engine, of the engines with any. Throws RecordError when the ledger cannot be read or
// the file written.
std::map<std::string, RunPageCounts> writeRunPages(const RecordPlace &place, const std::vector<std::string> &engines,
                                                   std::int64_t since, const QString &fileName);
