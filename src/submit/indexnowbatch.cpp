#include "submit/indexnowbatch.h"

#include "platform/addresstext.h"
#include "platform/ansi.h"
#include "platform/text.h"
#include "submit/keycheck.h"
#include "submit/placeholders.h"

#include <QUrl>

#include <algorithm>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

bool isHttpScheme(std::string_view scheme)
{
    return text::equalsIgnoringCase(scheme, "http") || text::equalsIgnoringCase(scheme, "https");
}

// A port as the scope compares it: its digits without leading zeros, empty for the scheme's own.
std::string portOf(std::string_view scheme, std::string_view port)
{
    port.remove_prefix(std::min(port.find_first_not_of('0'), port.size()));
    const std::string_view usual = text::equalsIgnoringCase(scheme, "https") ? "443" : "80";
    return port == usual ? std::string() : std::string(port);
}

// The path as a server reads it: "%2E" is a dot, and "." and ".." segments are removed
// (RFC 3986, 5.2.4), so that /shop/../admin/ is no longer in /shop/.
std::string withoutDotSegments(std::string_view path)
{
    std::string input;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%' && i + 2 < path.size() && path[i + 1] == '2' && (path[i + 2] == 'E' || path[i + 2] == 'e')) {
            input += '.';
            i += 2;
        } else {
            input += path[i];
        }
    }
    if (input.find("/.") == std::string::npos && !input.starts_with('.'))
        return input;
    std::string output;
    std::string_view in(input);
    while (!in.empty()) {
        if (in.starts_with("../")) {
            in.remove_prefix(3);
        } else if (in.starts_with("./") || in.starts_with("/./")) {
            in.remove_prefix(2);
        } else if (in == "/.") {
            in = "/";
        } else if (in.starts_with("/../") || in == "/..") {
            in = in == "/.." ? std::string_view("/") : in.substr(3);
            output.erase(std::min(output.size(), output.rfind('/')));
        } else if (in == "." || in == "..") {
            in = {};
        } else {
            const std::size_t end = in.find('/', 1);
            output += in.substr(0, end);
            in.remove_prefix(end == std::string_view::npos ? in.size() : end);
        }
    }
    return output;
}

// Where a page may lie: on the key file's host and port, inside the key file's folder; http
// and https may mix, as IndexNow allows, unless the key file lies in a folder of its own,
// whose addresses all begin with its scheme.
struct KeyScope {
    std::string scheme;
    std::string host; // lower case, in its ASCII form
    std::string port; // empty for the scheme's own
    std::string folder;

    std::string authority() const { return port.empty() ? host : host + ":" + port; }
};

KeyScope scopeOf(const std::string &keyLocation)
{
    const QUrl location(QString::fromStdString(keyLocation));
    const std::string scheme = location.scheme().toLower().toStdString();
    const std::string path = withoutDotSegments(location.path(QUrl::FullyEncoded).toStdString());
    return {scheme, location.host(QUrl::FullyEncoded).toLower().toStdString(),
            location.port() < 0 ? std::string() : portOf(scheme, std::to_string(location.port())),
            path.substr(0, path.rfind('/') + 1)};
}

// Characters that may stand in an address as they are.
bool isPlainAddressCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || std::string_view("-._~:/?#!$&'()*+,;=").find(c) != std::string_view::npos;
}

// Why the address is left out, or nothing when it may be submitted.
std::string judge(std::string_view scheme, std::string_view host, std::string_view port, std::string_view path,
                  const KeyScope &scope)
{
    if (!isHttpScheme(scheme))
        return "not an http or https address";
    if (!text::equalsIgnoringCase(host, scope.host) || portOf(scheme, port) != scope.port)
        return "not on the key's host " + scope.authority();
    if (scope.folder != "/" && !text::equalsIgnoringCase(scheme, scope.scheme))
        return "not an " + scope.scheme + " address like the key file's folder " + scope.folder;
    if (!withoutDotSegments(path.empty() ? std::string_view("/") : path).starts_with(scope.folder))
        return "outside the key file's folder " + scope.folder;
    return {};
}

// Sitemaps list tens of thousands of addresses: a plain http or https address (no user, port
// only as digits, no IPv6 host, escape or unusual character) is read without a URL parser.
std::optional<std::string> judgePlainAddress(std::string_view address, const KeyScope &scope)
{
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0
        || !std::all_of(address.begin(), address.end(), isPlainAddressCharacter))
        return std::nullopt;
    const std::string_view rest = address.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::string_view host = authority.substr(0, authority.find(':'));
    const std::string_view port = authority.substr(std::min(host.size() + 1, authority.size()));
    if (host.empty() || port.find_first_not_of("0123456789") != std::string_view::npos
        || (port.empty() && authority.size() > host.size()))
        return std::nullopt;
    const std::string_view path = rest.substr(authority.size());
    return judge(address.substr(0, schemeEnd), host, port, path.substr(0, path.find_first_of("?#")), scope);
}

bool hasHttpScheme(std::string_view address)
{
    const std::size_t colon = address.find(':');
    return colon != std::string_view::npos && isHttpScheme(address.substr(0, colon));
}

std::string problemOf(const std::string &address, const KeyScope &scope)
{
    if (auto plain = judgePlainAddress(address, scope))
        return std::move(*plain);
    if (!hasHttpScheme(address))
        return address.empty() ? "not a valid address: it is empty" : "not an http or https address";
    if (std::string character = forbiddenAddressCharacter(address); !character.empty())
        return "not a valid address: " + character;
    const QUrl page(QString::fromStdString(address), QUrl::StrictMode);
    if (!page.isValid() || page.host().isEmpty()) {
        // Qt's explanation, without the address it repeats.
        const QString why = page.isValid() ? QStringLiteral("it names no host") : page.errorString();
        return "not a valid address: " + why.left(why.indexOf(u';')).toStdString();
    }
    return judge(page.scheme().toStdString(), page.host(QUrl::FullyEncoded).toStdString(),
                 page.port() < 0 ? std::string() : std::to_string(page.port()),
                 page.path(QUrl::FullyEncoded).toStdString(), scope);
}

void appendJsonString(std::string &json, std::string_view value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    json += '"';
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xF];
        } else {
            json += c;
        }
    }
    json += '"';
}

} // namespace

IndexNowPages selectIndexNowPages(const SiteInfo &site, const std::vector<std::string> &pages,
                                  const std::vector<std::string> &lastModified)
{
    IndexNowPages selected;
    selected.key = site.indexNowKey;
    selected.keyLocation = keyFileAddress(site);
    const KeyScope scope = scopeOf(selected.keyLocation);
    selected.host = scope.host;
    // The position of each address taken, by the address as a view of the pages or of its
    // ASCII form kept here.
    std::unordered_map<std::string_view, std::size_t> taken(pages.size() + 1);
    std::deque<std::string> converted;
    // An address with a character no URI may hold is judged as it stands, never mended.
    const auto asAscii = [&converted](const std::string &address) -> std::string_view {
        return ansi::isAscii(address) || !forbiddenAddressCharacter(address).empty()
            ? std::string_view(address)
            : converted.emplace_back(asciiAddress(address));
    };
    selected.addresses.reserve(pages.size() + 1);
    selected.lastModified.reserve(pages.size() + 1);
    const std::string_view siteAddress = asAscii(site.url);
    if (problemOf(std::string(siteAddress), scope).empty()) {
        taken.emplace(siteAddress, 0);
        selected.addresses.emplace_back(siteAddress);
        selected.lastModified.emplace_back();
    }
    std::unordered_set<std::string_view> judgedOut;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string_view address = asAscii(pages[i]);
        const std::string_view modified = i < lastModified.size() ? std::string_view(lastModified[i]) : "";
        if (const auto known = taken.find(address); known != taken.end()) {
            // The site's own address takes the date its page gives.
            if (selected.lastModified[known->second].empty())
                selected.lastModified[known->second] = modified;
            continue;
        }
        if (judgedOut.contains(address))
            continue;
        if (std::string problem = problemOf(std::string(address), scope); problem.empty()) {
            taken.emplace(address, selected.addresses.size());
            selected.addresses.emplace_back(address);
            selected.lastModified.emplace_back(modified);
        } else {
            judgedOut.insert(address);
            selected.leftOut.push_back({shownAddress(pages[i]), std::move(problem)});
        }
    }
    return selected;
}

std::string keyHost(const SiteInfo &site)
{
    return scopeOf(keyFileAddress(site)).host;
}

bool liesInKeyScope(const std::string &keyLocation, const std::string &address)
{
    return problemOf(address, scopeOf(keyLocation)).empty();
}

std::size_t countPagesOnKeyHost(const SiteInfo &site, const std::vector<std::string> &pages)
{
    SiteInfo withoutOwnAddress = site;
    withoutOwnAddress.indexNowKeyLocation = keyFileAddress(site);
    withoutOwnAddress.url.clear();
    return selectIndexNowPages(withoutOwnAddress, pages).addresses.size();
}

std::vector<IndexNowBatch> indexNowBatches(const IndexNowPages &pages, const std::vector<std::string> &addresses)
{
    std::vector<IndexNowBatch> batches;
    for (std::size_t first = 0; first < addresses.size(); first += kIndexNowBatchSize) {
        const std::size_t end = std::min(addresses.size(), first + kIndexNowBatchSize);
        std::string json = "{\"host\":";
        appendJsonString(json, pages.host);
        json += ",\"key\":";
        appendJsonString(json, pages.key);
        json += ",\"keyLocation\":";
        appendJsonString(json, pages.keyLocation);
        json += ",\"urlList\":[";
        for (std::size_t i = first; i < end; ++i) {
            if (i > first)
                json += ',';
            appendJsonString(json, addresses[i]);
        }
        json += "]}";
        batches.push_back({std::move(json), end - first});
    }
    return batches;
}
