#pragma once

#include "platform/phrase.h"

#include <cstdint>
#include <optional>
#include <string>

// A page of the site: its address, and the moment its sitemap's <lastmod> names, in
// milliseconds since 1970 UTC, when it names one that can be read.
struct Page {
    std::string address;
    std::optional<std::int64_t> lastModified;

    bool operator==(const Page &) const = default;
};

// An address that is not submitted, and why.
struct LeftOutAddress {
    std::string address;
    Phrase reason;
};
