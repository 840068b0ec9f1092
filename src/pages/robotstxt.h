#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A site's robots.txt as RFC 9309 reads it: groups of user-agent lines and their allow and
// disallow rules, the rules of every group that names a crawler's product token taken together
// (those of "*" when none does), the most specific match deciding (the longest rule; allow on a
// tie), "*" and "$" in rules, and /robots.txt itself always allowed. Also what the protocol leaves
// to others: Crawl-delay per group and the file's Sitemap lines. Only the first 500 KiB are
// read, as the protocol lets a crawler do.
class RobotsTxt
{
public:
    static constexpr std::size_t kReadLimit = 500 * 1024;

    static RobotsTxt parse(std::string_view text);

    // Whether the crawler whose product token is named (Googlebot, Bingbot, ...) may fetch the
    // path of an address with its query ("/a/b?c"; "/" for none).
    bool allows(std::string_view token, std::string_view pathAndQuery) const;
    // The seconds the crawler's groups ask it to wait between requests, when one asks.
    std::optional<double> crawlDelay(std::string_view token) const;
    // The addresses of the Sitemap lines, in their order.
    const std::vector<std::string> &sitemaps() const { return m_sitemaps; }

private:
    struct Rule {
        bool allow = false;
        std::string pattern; // percent-encoded as a path is compared
    };
    struct Group {
        std::vector<std::string> agents; // product tokens in lower case, or "*"
        std::vector<Rule> rules;
        std::optional<double> crawlDelay;
    };
    // The groups that apply to the crawler: those that name it, else those of "*".
    std::vector<const Group *> groupsFor(std::string_view token) const;

    std::vector<Group> m_groups;
    std::vector<std::string> m_sitemaps;
};

// Whether a rule's pattern matches the path from its start: "*" any run of characters, "$" at
// the pattern's end the path's end. Linear in the path for each character of the pattern.
bool robotsPatternMatches(std::string_view pattern, std::string_view path);
