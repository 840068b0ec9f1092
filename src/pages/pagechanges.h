#pragma once

#include "pages/page.h"
#include "pages/submissionrecord.h"
#include "platform/uilanguage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// How a site's pages stand against what an engine took before.
struct PageCounts {
    std::size_t fresh = 0;     // never taken
    std::size_t updated = 0;   // their <lastmod> is later than when they were taken
    std::size_t unchanged = 0; // taken, and not changed since
    std::size_t removed = 0;   // taken, no longer among the pages, and sent once more
    std::size_t heldBack = 0;  // taken, no longer among the pages, and not sent (see pagesToSend)
    std::size_t again = 0;     // taken, not changed, and offered again: not in the engine's index
};

// "10 new, 2 updated, 1 removed, 3 offered again, 1229 unchanged", the counts that are not 0.
std::string changeSummary(const PageCounts &counts, Wording wording = Wording::English);

// A page changed since it was taken when its <lastmod> is later than the one it had then, or,
// when it had none, than the moment it was taken.
bool changedSince(const TakenAddress &taken, std::optional<std::int64_t> lastModified);

// What an engine is to get: the pages to send in the order of the site's pages, then the
// addresses that left them.
struct PagesToSend {
    std::vector<Page> pages;
    std::size_t firstRemoved = 0; // where the removed addresses begin
    PageCounts counts;
};

// Where the pages come from: the site's own address alone, a page list read whole, or one
// with a sitemap that could not be read.
enum class PageListState { None, Whole, Partial };

// Every page, or with changedOnly only those new or updated; with changedOnly and a page list,
// also the addresses the engine took that have left it (those it may still take), to
// be sent once more so that the engine checks them again. They are held back instead when the
// list was read only in part (they may stand in what could not be read), or when they are more
// than half of what the engine took (a list emptied by mistake is no site that shrank).
PagesToSend pagesToSend(const std::vector<Page> &pages, const TakenAddresses &taken, bool changedOnly,
                        PageListState list, const std::function<bool(const std::string &address)> &mayTake);

// Notes in the record that the engine took the first `accepted` addresses at `now`: the pages
// as taken, the removed ones among them forgotten.
void noteTaken(SubmissionRecord &record, const std::string &engine, const PagesToSend &sent, std::size_t accepted,
               std::int64_t now);
