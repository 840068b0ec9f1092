#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a page says of itself when it is fetched: its status, where a redirection leads, the
// robots directives of its meta tags and X-Robots-Tag headers (by the crawler they name, or
// none for all), and the canonical address it names (a <link rel="canonical"> or a Link header).
struct PageFacts {
    std::string address; // as it was fetched
    int status = 0;
    std::string location; // of a redirection, absolute
    struct Directive {
        std::string crawler; // in lower case; empty for every crawler
        std::string value;   // "noindex", "none", ... in lower case
    };
    std::vector<Directive> robots;
    std::string canonical; // absolute; empty when the page names none
    // A fingerprint of what the page says (see pageFingerprint); 0 when it was not read.
    std::uint64_t fingerprint = 0;
};

// The header fields of a reply that a check reads, as they came.
struct ReplyHeader {
    std::string name;
    std::string value;
};

// The facts of a fetched page at the address: its status, its header fields and the first bytes
// of its body (HTML, UTF-8 or any ASCII-compatible encoding).
PageFacts readPageFacts(const std::string &address, int status, const std::vector<ReplyHeader> &header,
                        std::string_view body);

// Why a page is not to be sent to an engine whose crawler's meta name is given (googlebot,
// bingbot, yandex, baiduspider, ...), in words for the row and the log ("answers 404",
// "noindex", "noindex for bingbot", "canonical is https://...", "redirects to https://...");
// nothing when it is to go. Where a redirection leads may be checked and sent in its place.
std::optional<std::string> reasonNotToSend(const PageFacts &facts, std::string_view crawler);
// Whether two addresses name the same page: the same scheme, host (in any case), port and the
// rest, the fragment left out.
bool sameAddress(const std::string &a, const std::string &b);

// A fingerprint of what a page says: its markup with scripts, styles, comments and white space
// left out, so that a page rebuilt with a new stamp in a comment or a script, or only indented
// anew, stays the same. FNV-1a, 64 bits.
std::uint64_t pageFingerprint(std::string_view body);
