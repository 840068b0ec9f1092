#pragma once

#include "google/urlinspection.h"
#include "pages/indexreadings.h"
#include "pages/page.h"
#include "submit/protocol.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// What the ledger keeps of an index status read at the moment.
IndexReading readingOf(const IndexStatus &status, std::int64_t at);

// Whether another submission may bring the page into Google's index: Google found it or crawled
// it and did not index it, or last crawled it before its <lastmod>; never when the page keeps
// itself out (noindex, robots.txt, not found, a canonical elsewhere).
bool googleOfferAgainHelps(const Page &page, const IndexReading &reading);

// Tells on the engine's row what the inspections came to: how many pages were inspected and how
// many are in Google's index, how many came in and how many dropped out since the last reading
// (a warning), how many wait for tomorrow's quota, and why the inspections stopped when they did.
void tellInspections(const std::vector<std::pair<std::string, IndexReading>> &read,
                     const std::unordered_map<std::string, IndexReading> &before, std::size_t candidates,
                     const std::optional<std::string> &stopped, Delivery &delivery);
