#pragma once

#include "pages/page.h"
#include "submit/siteinfo.h"

#include <cstddef>
#include <string>
#include <vector>

// What IndexNow engines get for a site: its host and key, where the key file lies, and the
// pages they may take, each once; the others are left out with the reason.
struct IndexNowPages {
    std::string host;
    std::string key;
    std::string keyLocation;
    std::vector<Page> pages;
    std::vector<LeftOutAddress> leftOut;
    // The site's own address, first among the pages, which the page list does not hold.
    bool siteAddressAdded = false;
};

// The site's own address first when it is on the key's host, then the pages that are http or
// https addresses on that host (inside the key file's folder when the site names where the key
// file lies), duplicates sent once, each in its ASCII form.
IndexNowPages selectIndexNowPages(const SiteInfo &site, const std::vector<Page> &pages);

// How many of the pages IndexNow engines may take, the site's own address not counted.
std::size_t countPagesOnKeyHost(const SiteInfo &site, const std::vector<Page> &pages);
