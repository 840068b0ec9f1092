/*
 * Reads from a page's reply what decides whether to submit it: status, redirect target, robots
 * directives, canonical address and a fingerprint of the body. readPageFacts takes the header
 * fields first and, for a 2xx reply, walks the markup with walkMarkup, which pageFingerprint uses
 * as well. reasonNotToSend then judges the facts for one crawler, with sameAddress deciding
 * whether a canonical points elsewhere. Names of tags, attributes, crawlers and directives are put
 * in lower case on the way in, and the later comparisons rely on that.
 */
#include "pages/pagefacts.h"

#include "platform/text.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The size is checked first so that the comparison cannot run past the end of text. The casts
    // are needed because std::tolower is undefined for negative char values.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string absolute(const std::string &base, std::string_view reference)
{
    // A relative reference is resolved against the page's address, and one that is already
    // absolute stays itself. The fragment is dropped, as it names a place within a page and not
    // another page.
    const QUrl resolved =
        QUrl(QString::fromStdString(base))
            .resolved(QUrl(QString::fromUtf8(reference.data(), static_cast<qsizetype>(reference.size()))));
    return resolved.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded).toStdString();
}

// Walks the markup of a body: each tag with its name in lower case and its attribute text, and
// the text between tags; comments, and what scripts and styles hold, are passed over.
template <typename OnTag, typename OnText>
void walkMarkup(std::string_view body, OnTag onTag, OnText onText)
{
    std::size_t at = 0;
    while (at < body.size()) {
        const std::size_t open = body.find('<', at);
        // Called even when the text is empty, as between two adjoining tags, so onText must accept
        // an empty view.
        onText(body.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
        if (open == std::string_view::npos)
            return;
        if (body.substr(open, 4) == "<!--") {
            // A comment that is never closed takes the rest of the body with it.
            const std::size_t end = body.find("-->", open + 4);
            at = end == std::string_view::npos ? body.size() : end + 3;
            continue;
        }
        // A slash or exclamation mark counts as part of the name, so a closing tag arrives as "/p"
        // and a doctype as "!doctype". Callers that look for "meta" or "link" thus never match a
        // closing tag.
        std::size_t nameEnd = open + 1;
        while (nameEnd < body.size()
               && (std::isalnum(static_cast<unsigned char>(body[nameEnd])) || body[nameEnd] == '/'
                   || body[nameEnd] == '!'))
            ++nameEnd;
        const std::string name = text::asciiLower(body.substr(open + 1, nameEnd - open - 1));
        // The tag ends at the first ">" outside quotes.
        std::size_t close = nameEnd;
        // Holds the quote character that is open, or 0 outside quotes, so the ">" in title="a>b"
        // does not end the tag, nor does an apostrophe inside double quotes end the value.
        char quote = 0;
        for (; close < body.size(); ++close) {
            const char c = body[close];
            if (quote != 0)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '>')
                break;
        }
        onTag(name, body.substr(nameEnd, close - nameEnd));
        // For a tag that never ends this is one past the end of the body, which the outer loop and
        // the search below both take as finished.
        at = close + 1;
        if (name == "script" || name == "style") {
            // The search hops from one "<" to the next until the closing tag, so markup written
            // inside a script string is not taken for tags. It stops on the closing tag itself,
            // which the next round reports as "/script". Without a closing tag the walk ends here.
            const std::string end = "</" + name;
            std::size_t found = at;
            while (found < body.size() && !startsWithNoCase(body.substr(found), end))
                found = body.find('<', found + 1);
            at = found >= body.size() ? body.size() : found;
        }
    }
}

// The value of an attribute of a tag's attribute text; nothing when it has none.
std::optional<std::string> attribute(std::string_view attributes, std::string_view wanted)
{
    std::size_t at = 0;
    while (at < attributes.size()) {
        while (at < attributes.size()
               && (std::isspace(static_cast<unsigned char>(attributes[at])) || attributes[at] == '/'))
            ++at;
        std::size_t nameEnd = at;
        while (nameEnd < attributes.size() && attributes[nameEnd] != '='
               && !std::isspace(static_cast<unsigned char>(attributes[nameEnd])))
            ++nameEnd;
        // Only the name found is put in lower case, so wanted must be given in lower case already.
        const std::string name = text::asciiLower(attributes.substr(at, nameEnd - at));
        at = nameEnd;
        while (at < attributes.size() && std::isspace(static_cast<unsigned char>(attributes[at])))
            ++at;
        // Stays empty for an attribute without "=", which is then returned as an empty string and
        // not as nothing: the caller can tell a bare attribute from a missing one.
        std::string value;
        if (at < attributes.size() && attributes[at] == '=') {
            ++at;
            while (at < attributes.size() && std::isspace(static_cast<unsigned char>(attributes[at])))
                ++at;
            if (at < attributes.size() && (attributes[at] == '"' || attributes[at] == '\'')) {
                const char quote = attributes[at];
                // A quote that is never closed lets the value run to the end of the attribute
                // text.
                const std::size_t end = attributes.find(quote, at + 1);
                value =
                    attributes.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
                at = end == std::string_view::npos ? attributes.size() : end + 1;
            } else {
                // An unquoted value ends only at white space, so href=/a/ keeps its last slash.
                const std::size_t start = at;
                while (at < attributes.size() && !std::isspace(static_cast<unsigned char>(attributes[at])))
                    ++at;
                value = attributes.substr(start, at - start);
            }
        }
        if (name.empty()) {
            ++at;
            continue;
        }
        // The first attribute of the name wins; later ones of the same name are not read.
        if (name == wanted)
            return value;
    }
    return std::nullopt;
}

// The directives robots meta tags and X-Robots-Tag name, which no crawler's name is.
constexpr std::array kKnownDirectives{"all",
                                      "noindex",
                                      "nofollow",
                                      "none",
                                      "noarchive",
                                      "nosnippet",
                                      "notranslate",
                                      "noimageindex",
                                      "unavailable_after",
                                      "max-snippet",
                                      "max-image-preview",
                                      "max-video-preview",
                                      "indexifembedded",
                                      "noyaca",
                                      "index",
                                      "follow"};

bool knownDirective(std::string_view name)
{
    // The match is exact, so the name must come trimmed and in lower case, as addHeaderDirectives
    // passes it.
    return std::find(kKnownDirectives.begin(), kKnownDirectives.end(), name) != kKnownDirectives.end();
}

// "noindex, nofollow" of a crawler (none: every crawler) as directives.
void addDirectives(std::vector<PageFacts::Directive> &into, const std::string &crawler, std::string_view values)
{
    std::size_t at = 0;
    // After a trailing comma the position equals the size: "noindex," leaves an empty last part,
    // which is dropped like the one between two commas.
    while (at <= values.size()) {
        const std::size_t comma = values.find(',', at);
        const std::string_view one = text::trimmedAscii(
            values.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        if (!one.empty())
            into.push_back({crawler, text::asciiLower(one)});
        if (comma == std::string_view::npos)
            break;
        at = comma + 1;
    }
}

// An X-Robots-Tag value: "noindex", or "googlebot: noindex, nofollow"; a colon after a directive
// (unavailable_after: ...) names no crawler.
void addHeaderDirectives(std::vector<PageFacts::Directive> &into, std::string_view value)
{
    // The part before the first colon is a crawler only if it is neither a known directive nor a
    // list. In "noindex, max-snippet: 5" it holds a comma, so the whole value applies to every
    // crawler and splits into "noindex" and "max-snippet: 5".
    const std::size_t colon = value.find(':');
    if (colon != std::string_view::npos) {
        const std::string before = text::asciiLower(text::trimmedAscii(value.substr(0, colon)));
        if (!before.empty() && !knownDirective(before) && before.find(',') == std::string::npos) {
            addDirectives(into, before, value.substr(colon + 1));
            return;
        }
    }
    addDirectives(into, {}, value);
}

// The address of a Link header's rel="canonical" entry: <https://...>; rel="canonical".
std::optional<std::string> linkCanonical(std::string_view value)
{
    std::size_t at = 0;
    while ((at = value.find('<', at)) != std::string_view::npos) {
        const std::size_t end = value.find('>', at);
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view target = value.substr(at + 1, end - at - 1);
        const std::size_t next = value.find(",<", end);
        const std::string params = text::asciiLower(
            value.substr(end + 1, next == std::string_view::npos ? std::string_view::npos : next - end - 1));
        if (params.find("rel=\"canonical\"") != std::string::npos || params.find("rel=canonical") != std::string::npos)
            return std::string(target);
        at = end + 1;
    }
    return std::nullopt;
}

} // namespace

PageFacts readPageFacts(const std::string &address, int status, const std::vector<ReplyHeader> &header,
                        std::string_view body)
{
    PageFacts facts;
    facts.address = address;
    facts.status = status;
    // Robots directives add up over repeated fields, while the first canonical found in a Link
    // field is kept. A Location outside the 3xx range is ignored.
    for (const ReplyHeader &field : header) {
        const std::string name = text::asciiLower(field.name);
        if (name == "location" && status >= 300 && status < 400)
            facts.location = absolute(address, text::trimmedAscii(field.value));
        else if (name == "x-robots-tag")
            addHeaderDirectives(facts.robots, field.value);
        else if (name == "link" && facts.canonical.empty())
            if (const auto canonical = linkCanonical(field.value))
                facts.canonical = absolute(address, *canonical);
    }
    // The body of a redirect or an error is not the page's own content, so it gives no directives,
    // canonical or fingerprint; what the header said is still returned.
    if (status < 200 || status >= 300)
        return facts;
    // Kept apart from facts.canonical so that a Link header takes precedence over the markup,
    // whichever of them is present.
    std::string htmlCanonical;
    walkMarkup(
        body,
        [&](const std::string &tag, std::string_view attributes) {
        if (tag == "meta") {
            const std::optional<std::string> name = attribute(attributes, "name");
            const std::optional<std::string> content = attribute(attributes, "content");
            if (!name || !content)
                return;
            const std::string crawler = text::asciiLower(text::trimmedAscii(*name));
            // "robots" speaks to every crawler, which an empty crawler name stands for. Other
            // names must be listed below, or the content of a description or viewport tag would be
            // read as directives.
            if (crawler == "robots")
                addDirectives(facts.robots, {}, *content);
            else if (crawler == "googlebot" || crawler == "bingbot" || crawler == "yandex" || crawler == "baiduspider"
                     || crawler == "msnbot" || crawler == "googlebot-news")
                addDirectives(facts.robots, crawler, *content);
        } else if (tag == "link" && htmlCanonical.empty()) {
            const std::optional<std::string> rel = attribute(attributes, "rel");
            const std::optional<std::string> href = attribute(attributes, "href");
            if (rel && href && text::asciiLower(text::trimmedAscii(*rel)) == "canonical"
                && !text::trimmedAscii(*href).empty())
                htmlCanonical = absolute(address, text::trimmedAscii(*href));
        }
        },
        [](std::string_view) {});
    if (facts.canonical.empty())
        facts.canonical = htmlCanonical;
    facts.fingerprint = pageFingerprint(body);
    return facts;
}

std::optional<std::string> reasonNotToSend(const PageFacts &facts, std::string_view crawler)
{
    // The first reason found is the one given: redirect, error, directive, then canonical. A 304
    // only says that the page has not changed, so it goes on to the directives and the canonical.
    if (facts.status >= 300 && facts.status < 400 && facts.status != 304)
        return "redirects to " + facts.location;
    if (facts.status >= 400)
        return "answers " + std::to_string(facts.status);
    const std::string name = text::asciiLower(crawler);
    for (const PageFacts::Directive &directive : facts.robots) {
        // A directive for another crawler is passed over: "noindex" for googlebot does not keep
        // the page from bingbot. "none" includes noindex and is reported as such.
        if ((directive.crawler.empty() || directive.crawler == name)
            && (directive.value == "noindex" || directive.value == "none"))
            return directive.crawler.empty() ? std::string("noindex") : "noindex for " + directive.crawler;
    }
    if (!facts.canonical.empty() && !sameAddress(facts.canonical, facts.address))
        return "canonical is " + facts.canonical;
    return std::nullopt;
}

bool sameAddress(const std::string &a, const std::string &b)
{
    // Brings both addresses to one form, so that an https address with port 443 and no path equals
    // the same host with "/" alone. The scheme, the query and a trailing slash still count: "/a"
    // and "/a/" differ.
    const auto normal = [](const std::string &address) {
        QUrl url = QUrl(QString::fromStdString(address)).adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments);
        if ((url.scheme() == QLatin1String("https") && url.port() == 443)
            || (url.scheme() == QLatin1String("http") && url.port() == 80))
            url.setPort(-1);
        if (url.path().isEmpty())
            url.setPath(QStringLiteral("/"));
        return url;
    };
    return normal(a) == normal(b);
}

std::uint64_t pageFingerprint(std::string_view body)
{
    // 64-bit FNV-1a: each byte is mixed in by exclusive or and then multiplied, wrapping at 64
    // bits, so the order of the bytes matters. Fingerprints are kept in the ledger between checks,
    // so a change to this computation makes unchanged pages look changed.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](std::string_view text) {
        for (const char c : text) {
            // White space is left out, so a page that is merely indented anew keeps its
            // fingerprint; "a b" and "ab" come out the same.
            if (!std::isspace(static_cast<unsigned char>(c)))
                hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
    };
    walkMarkup(
        body,
        [&add](const std::string &tag, std::string_view attributes) {
        // The brackets are hashed too, which keeps a tag named "b" apart from the plain text "b".
        // Comments and the contents of scripts and styles do not reach the hash, but the
        // attributes of their tags do.
        add("<");
        add(tag);
        add(attributes);
        add(">");
        },
        add);
    return hash;
}
