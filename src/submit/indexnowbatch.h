#pragma once

#include "submit/pagesource.h"
#include "submit/siteinfo.h"

#include <cstddef>
#include <string>
#include <vector>

// The most addresses IndexNow takes in one request.
inline constexpr std::size_t kIndexNowBatchSize = 10000;

// What IndexNow engines get for a site: its host and key, where the key file lies, and the
// addresses they may take, each once; the others are left out with the reason.
struct IndexNowPages {
    std::string host;
    std::string key;
    std::string keyLocation;
    std::vector<std::string> addresses;
    std::vector<std::string> lastModified; // beside each address: its <lastmod>, empty when none
    std::vector<LeftOutAddress> leftOut;
};

// The site's own address first when it is on the key's host, then the pages that are http or
// https addresses on that host (inside the key file's folder when the site names where the key
// file lies), duplicates sent once. lastModified is empty or holds the <lastmod> of each page.
IndexNowPages selectIndexNowPages(const SiteInfo &site, const std::vector<std::string> &pages,
                                  const std::vector<std::string> &lastModified = {});

// The host whose pages IndexNow engines take for the site, the key file's: lower case, in its
// ASCII form; empty when the site has no address.
std::string keyHost(const SiteInfo &site);

// Whether IndexNow engines may take the address (in its ASCII form) for a key file there.
bool liesInKeyScope(const std::string &keyLocation, const std::string &address);

// How many of the pages IndexNow engines may take, the site's own address not counted.
std::size_t countPagesOnKeyHost(const SiteInfo &site, const std::vector<std::string> &pages);

// One request: its JSON body {"host":...,"key":...,"keyLocation":...,"urlList":[...]} and how
// many addresses it carries, at most kIndexNowBatchSize, the addresses taken in their order.
struct IndexNowBatch {
    std::string body;
    std::size_t addresses = 0;
};
std::vector<IndexNowBatch> indexNowBatches(const IndexNowPages &pages, const std::vector<std::string> &addresses);
