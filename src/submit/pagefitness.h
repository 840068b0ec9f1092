#pragma once

#include "pages/page.h"
#include "pages/pagechanges.h"
#include "pages/pagechecks.h"
#include "platform/phrase.h"
#include "submit/protocol.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The crawler of an engine: its product token in robots.txt, its name in robots meta tags and
// X-Robots-Tag (empty: only what is said to every crawler counts), and the engine's name as the
// row tells what was left out.
struct Crawler {
    std::string token;
    std::string metaName;
    std::string engine;
};

// What the pages an engine was to get come to as they are live now (see fitPages).
struct FitPages {
    std::vector<Page> pages;                                  // to send
    std::vector<std::pair<std::string, std::string>> skipped; // address, why not
    std::unordered_map<std::string, KeptCheck> checks;        // made or confirmed now
    std::size_t unchecked = 0;                                // sent as they are
    std::string problem;                                      // why the last of those was not checked
};

// The pages the crawler is to get as they are live now, each checked once a run: one that
// answers an error, redirects off the site, says noindex to the crawler, names another
// canonical, or robots.txt keeps the crawler from, is skipped with its reason; one that
// redirects on the site goes as the address it leads to, when that one may go; one whose check
// could not be made goes as it is. kept: what the last checks kept.
FitPages fitPages(const std::vector<Page> &pages, const Crawler &crawler,
                  const std::unordered_map<std::string, KeptCheck> &kept, EngineExchange &exchange);

// "3 pages with a <lastmod> in the future" of the page list; empty when none has one.
Phrase futureLastModifiedNote(const PageList &list);

// "2 pages sent unchecked: Connection refused"; empty when all were checked.
Phrase uncheckedNote(const FitPages &fit);

// With changed pages only, what a page the engine took says decides, not its <lastmod>: of the
// pages of the list the engine may take (mayTake), one whose content changed since the last
// check (kept) goes even without a new <lastmod>, one whose <lastmod> moved with the content the
// same does not. Changes the pages to send and their counts (before the removed ones, which stay
// as they are), tells each kind in the notes, and returns the checks made.
std::unordered_map<std::string, KeptCheck>
judgeByContent(const std::vector<Page> &listed, const TakenAddresses &taken,
               const std::function<bool(const std::string &address)> &mayTake,
               const std::unordered_map<std::string, KeptCheck> &kept, EngineExchange &exchange, PagesToSend &pages,
               std::vector<Phrase> &notes);
