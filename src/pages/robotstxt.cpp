/*
 * Parses a robots.txt into groups of agents and rules, and answers from them what a crawler may
 * fetch and how long it should wait. Rule patterns are percent-encoded while parsing and paths
 * when they are asked about, by the same function, so that matching can compare plain characters.
 * Both questions go through groupsFor, which picks the groups that count for a crawler. Lines that
 * cannot be used are passed over, so parsing has no failure to report.
 */
#include "pages/robotstxt.h"

#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// The product token that starts a user-agent value ("Googlebot/2.1" names Googlebot).
std::string productToken(std::string_view value)
{
    if (!value.empty() && value.front() == '*')
        return "*";
    // Reading stops at the first character that is not a letter, hyphen or underscore. A value
    // that starts with a digit thus gives an empty token, which parse does not add to the group.
    std::size_t end = 0;
    while (end < value.size()
           && (std::isalpha(static_cast<unsigned char>(value[end])) || value[end] == '-' || value[end] == '_'))
        ++end;
    return text::asciiLower(value.substr(0, end));
}

// A path as rules and addresses are compared: octets outside US-ASCII, and blanks,
// percent-encoded, and every percent-encoding in upper case.
std::string encoded(std::string_view path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        // Existing encodings are kept, not decoded: "/a%2f" becomes "/a%2F", while a "%" without
        // two hex digits after it stays as it is. In UTF-8 "/é" becomes "/%C3%A9".
        if (c == '%' && i + 2 < path.size() && std::isxdigit(static_cast<unsigned char>(path[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
            out += '%';
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(path[i + 1])));
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(path[i + 2])));
            i += 2;
        } else if (c >= 0x80 || c <= 0x20) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

// Follows all possible matches at once instead of backtracking. For "/a*c" on "/abcc" the
// positions go from 0 to 1 to 2, the star widens them to 2 through 5, and "c" leaves 4 and 5.
bool robotsPatternMatches(std::string_view pattern, std::string_view path)
{
    // The positions in the path that the pattern read so far can end at, in order.
    std::vector<std::size_t> ends{0};
    std::vector<std::size_t> next;
    for (std::size_t i = 0; i < pattern.size() && !ends.empty(); ++i) {
        const char c = pattern[i];
        next.clear();
        // The positions are in rising order, so the last one is the farthest the pattern can
        // reach. Anywhere but at the end of the pattern, "$" is compared as an ordinary character.
        if (c == '$' && i + 1 == pattern.size())
            return ends.back() == path.size();
        // A star may also stand for nothing, hence the start at the smallest position itself;
        // everything from there to the end of the path is reachable.
        if (c == '*') {
            for (std::size_t position = ends.front(); position <= path.size(); ++position)
                next.push_back(position);
        } else {
            for (const std::size_t position : ends) {
                if (position < path.size() && path[position] == c)
                    next.push_back(position + 1);
            }
        }
        ends.swap(next);
    }
    // Any position left is a match, since a pattern need only cover the start of the path: "/a"
    // matches "/abc".
    return !ends.empty();
}

RobotsTxt RobotsTxt::parse(std::string_view text)
{
    RobotsTxt robots;
    text = text.substr(0, std::min(text.size(), kReadLimit));
    // A UTF-8 byte order mark starts some files.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    bool inRules = false; // the group in progress has had a rule: a user-agent line starts another
    while (!text.empty()) {
        // Either character ends a line. A CR LF pair yields an extra empty line, which has no
        // colon and is skipped.
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos)
            line = line.substr(0, comment);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string key = text::asciiLower(text::trimmedAscii(line.substr(0, colon)));
        const std::string_view value = text::trimmedAscii(line.substr(colon + 1));
        if (key == "sitemap") {
            if (!value.empty())
                robots.m_sitemaps.emplace_back(value);
        } else if (key == "user-agent") {
            // Neighbouring user-agent lines share one group. Agents a and b, then a rule, then
            // agent c give the two groups {a, b} and {c}.
            if (robots.m_groups.empty() || inRules)
                robots.m_groups.emplace_back();
            inRules = false;
            if (std::string token = productToken(value); !token.empty())
                robots.m_groups.back().agents.push_back(std::move(token));
        } else if (key == "allow" || key == "disallow") {
            // Rules before any user-agent line belong to no group.
            if (robots.m_groups.empty())
                continue;
            // This is set even when the value is empty, because the line still ends the run of
            // user-agent lines.
            inRules = true;
            // An empty disallow allows everything, which is no rule at all.
            if (!value.empty())
                robots.m_groups.back().rules.push_back({key == "allow", encoded(value)});
        } else if (key == "crawl-delay") {
            if (robots.m_groups.empty())
                continue;
            inRules = true;
            double seconds = 0;
            // Only the leading number is read, so "10s" counts as 10. A value that is no number or
            // is negative leaves an earlier delay of the group in place.
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (error == std::errc() && seconds >= 0)
                robots.m_groups.back().crawlDelay = seconds;
        }
    }
    return robots;
}

// A group listing both the crawler and "*" counts as naming it. The pointers lead into m_groups
// and are valid only as long as this object keeps its groups unchanged.
std::vector<const RobotsTxt::Group *> RobotsTxt::groupsFor(std::string_view token) const
{
    const std::string wanted = text::asciiLower(token);
    std::vector<const Group *> named;
    std::vector<const Group *> anyone;
    for (const Group &group : m_groups) {
        if (std::find(group.agents.begin(), group.agents.end(), wanted) != group.agents.end())
            named.push_back(&group);
        else if (std::find(group.agents.begin(), group.agents.end(), "*") != group.agents.end())
            anyone.push_back(&group);
    }
    return named.empty() ? anyone : named;
}

bool RobotsTxt::allows(std::string_view token, std::string_view pathAndQuery) const
{
    const std::string path = encoded(pathAndQuery.empty() ? std::string_view("/") : pathAndQuery);
    if (path == "/robots.txt")
        return true;
    const Rule *decided = nullptr;
    for (const Group *group : groupsFor(token)) {
        for (const Rule &rule : group->rules) {
            if (!robotsPatternMatches(rule.pattern, path))
                continue;
            // Lengths are those of the encoded patterns. With "disallow: /a" and "allow: /a/b",
            // the path "/a/b/c" matches both, and the longer allow rule decides. The order of
            // rules and groups makes no difference.
            if (!decided || rule.pattern.size() > decided->pattern.size()
                || (rule.pattern.size() == decided->pattern.size() && rule.allow))
                decided = &rule;
        }
    }
    return !decided || decided->allow;
}

std::optional<double> RobotsTxt::crawlDelay(std::string_view token) const
{
    std::optional<double> delay;
    for (const Group *group : groupsFor(token)) {
        // When several groups apply, the longest wait wins.
        if (group->crawlDelay)
            delay = std::max(delay.value_or(0), *group->crawlDelay);
    }
    return delay;
}
