#pragma once

#include "pages/page.h"

#include <QByteArray>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

// The most addresses one sitemap file may list, and the most bytes it may hold unpacked.
inline constexpr std::size_t kSitemapAddressLimit = 50000;
inline constexpr qsizetype kSitemapByteLimit = 50 * 1024 * 1024;

// What a page list holds: the pages of a sitemap or of a text list (one address per line),
// or the sitemaps a sitemap index names, each with its <lastmod>.
struct PageListContent {
    enum class Kind { Sitemap, SitemapIndex, TextList, Feed };

    Kind kind = Kind::TextList;
    std::vector<Page> entries;
    std::size_t beyondLimit = 0;      // entries after the first kSitemapAddressLimit
    std::vector<std::string> notUtf8; // lines of a text list that are not UTF-8, left out
};

// Reads a page list: gzip is unpacked first; XML (UTF-8, or UTF-16 that says so) is a sitemap,
// a sitemap index or a feed (RSS 2.0, Atom 1.0), whose items are its pages; a robots.txt is
// the sitemap index of its Sitemap lines; anything else is a UTF-8 text list, where
// blank lines and lines starting with "#" are no addresses, and a line that is not UTF-8 is left out. Throws
// PageListError when the bytes are neither.
PageListContent parsePageList(const QByteArray &bytes);

class PageListError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
