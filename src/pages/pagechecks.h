#pragma once

#include "pages/pagefacts.h"
#include "pages/submissionrecord.h"

#include <cstdint>
#include <string>
#include <unordered_map>

// What the last check of a page found and kept, for the next one to ask only whether it changed
// (its validators) and to tell a change of what it says (its facts' fingerprint).
struct KeptCheck {
    std::string etag;
    std::string lastModified; // the reply's Last-Modified, as it came
    PageFacts facts;
};

// The checks of a site's pages, kept in the ledger, the last one of each page. Each throws
// RecordError when the ledger cannot be used.
namespace pagechecks {

std::unordered_map<std::string, KeptCheck> of(const RecordPlace &place);
// Keeps the checks made at the moment, in one transaction, each in place of the one before.
void keep(const RecordPlace &place, const std::unordered_map<std::string, KeptCheck> &checks, std::int64_t now);

} // namespace pagechecks
