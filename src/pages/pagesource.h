#pragma once

#include "pages/sitemap.h"
#include "platform/networksettings.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The pages a page source lists, in its order, and what it lists that cannot be read.
struct PageList {
    std::vector<Page> pages;
    std::vector<LeftOutAddress> leftOut;
    std::vector<LeftOutAddress> unreadable; // sitemaps of an index that could not be read, and why
    // Pages whose <lastmod> lies after the moment they were read: a site's clock or its build
    // stamps them wrong. Each is taken as having changed then, at most once.
    std::size_t lastModifiedInFuture = 0;
};

// Reads an http or https address; throws PageListError with what went wrong.
using FetchAddress = std::function<QByteArray(const std::string &address)>;

// Whether a page source is an address to fetch rather than a local file.
bool isWebAddress(std::string_view source);

// The page source as it is read: an address as it stands, a file: URL as its path, a relative
// path taken from the folder of the site file.
std::string resolvePageSource(const std::string &source, const QString &siteFileDirectory);

// Reads a sitemap, a sitemap index and the sitemaps it names (one level, each once), or a text
// list, from a local file or an address; throws PageListError ("Pages from <source> cannot be
// read: ...") when the source cannot be read. A sitemap of the index that cannot be read is
// named among the unreadable ones, and the others are read all the same.
PageList readPages(const std::string &source, const FetchAddress &fetch);

// Fetches through the client as the network settings say, the address in its ASCII form, the
// reply held in memory up to the largest sitemap; a fetch that takes longer than the page
// lists' time limit as a whole, or whose reply ends before the length it announced, fails.
// The client and the settings must outlive the function.
FetchAddress fetchThrough(THttpCli &http, const NetworkSettings &network);
