#pragma once

#include "submit/sitemap.h"

#include <QString>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class THttpCli;

// An address that is not submitted, and why.
struct LeftOutAddress {
    std::string address;
    std::string reason;
};

// The pages a page source lists, in its order, and what it lists that cannot be read.
struct PageList {
    std::vector<std::string> addresses;
    std::vector<std::string> lastModified; // beside each address: its <lastmod>, empty when none
    std::vector<LeftOutAddress> leftOut;
    std::vector<LeftOutAddress> unreadable; // sitemaps of an index that could not be read, and why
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

// Fetches through the client, the address in its ASCII form, the reply held in memory up to
// the largest sitemap; a fetch that takes longer than timeLimit as a whole, or whose reply
// ends before the length it announced, fails. beforeRequest is told the address fetched.
FetchAddress fetchThrough(THttpCli &http, std::chrono::seconds timeLimit,
                          std::function<void(const std::string &address)> beforeRequest = {});
