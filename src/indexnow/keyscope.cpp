/*
 * Decides whether an address lies where a key file lets IndexNow engines take pages, and words the
 * reason when it does not. The KeyScope constructor reduces the key file's address to a scheme,
 * host, port and folder, and problemOf holds an address against that place. Addresses of a plain
 * form are taken apart by string searches, the others by QUrl; both ways end in judge, so the
 * rules stand in one place. Scope and addresses go through the same port and path helpers, so a
 * change to either helper reaches both sides of the comparison.
 */
#include "indexnow/keyscope.h"

#include "indexnow/keycheck.h"
#include "platform/addresstext.h"
#include "platform/text.h"

#include <QUrl>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

bool isHttpScheme(std::string_view scheme)
{
    return text::equalsIgnoringCase(scheme, "http") || text::equalsIgnoringCase(scheme, "https");
}

// A port as the scope compares it: its digits without leading zeros, empty for the scheme's own.
std::string portOf(std::string_view scheme, std::string_view port)
{
    // An empty or all-zero port makes the search return npos; the minimum keeps remove_prefix
    // within the view. With https, "0443" becomes "443" and then empty.
    port.remove_prefix(std::min(port.find_first_not_of('0'), port.size()));
    const std::string_view usual = text::equalsIgnoringCase(scheme, "https") ? "443" : "80";
    return port == usual ? std::string() : std::string(port);
}

// The path as a server reads it: "%2E" is a dot, and "." and ".." segments are removed
// (RFC 3986, 5.2.4), so that /shop/../admin/ is no longer in /shop/.
std::string withoutDotSegments(std::string_view path)
{
    // Escaped dots are decoded first, since the loop below compares with literal dots:
    // /shop/%2e%2E/admin/ becomes /shop/../admin/ and then /admin/. Other escapes stay as written.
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
    // A view into input, which therefore must stay unchanged until the loop ends.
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
            // Takes back the last segment written. With nothing written yet, rfind gives npos and
            // the minimum erases nothing, so "/../a" ends as "/a".
            output.erase(std::min(output.size(), output.rfind('/')));
        } else if (in == "." || in == "..") {
            in = {};
        } else {
            // The search starts after the leading slash, which moves along with its segment; from
            // 0 it would find that slash, move nothing and never end.
            const std::size_t end = in.find('/', 1);
            output += in.substr(0, end);
            in.remove_prefix(end == std::string_view::npos ? in.size() : end);
        }
    }
    return output;
}

std::string authorityOf(const KeyScope::Place &scope)
{
    return scope.port.empty() ? scope.host : scope.host + ":" + scope.port;
}

// Characters that may stand in an address as they are.
bool isPlainAddressCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || std::string_view("-._~:/?#!$&'()*+,;=").find(c) != std::string_view::npos;
}

// Why the address is left out, or nothing when it may be submitted.
std::string judge(std::string_view scheme, std::string_view host, std::string_view port, std::string_view path,
                  const KeyScope::Place &scope)
{
    if (!isHttpScheme(scheme))
        return "not an http or https address";
    // Each port is reduced under its own scheme, so http on 80 and https on 443 both compare as
    // empty and the two schemes can mix.
    if (!text::equalsIgnoringCase(host, scope.host) || portOf(scheme, port) != scope.port)
        return "not on the key's host " + authorityOf(scope);
    if (scope.folder != "/" && !text::equalsIgnoringCase(scheme, scope.scheme))
        return "not an " + scope.scheme + " address like the key file's folder " + scope.folder;
    // The folder's closing slash matters: /shopping/ is not in /shop/, and neither is /shop
    // itself. The comparison is case-sensitive.
    if (!withoutDotSegments(path.empty() ? std::string_view("/") : path).starts_with(scope.folder))
        return "outside the key file's folder " + scope.folder;
    return {};
}

// Sitemaps list tens of thousands of addresses: a plain http or https address (no user, port
// only as digits, no IPv6 host, escape or unusual character) is read without a URL parser.
std::optional<std::string> judgePlainAddress(std::string_view address, const KeyScope::Place &scope)
{
    // No value means "not plain, ask the URL parser"; an empty string is a verdict, that the
    // address may be submitted. Callers must keep the two apart.
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0
        || !std::all_of(address.begin(), address.end(), isPlainAddressCharacter))
        return std::nullopt;
    const std::string_view rest = address.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::string_view host = authority.substr(0, authority.find(':'));
    // Without a colon the host fills the authority, and the minimum stops substr from starting
    // past its end, which would throw.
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

std::string judgeAddress(const std::string &address, const KeyScope::Place &scope)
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
        // Without a semicolon indexOf gives -1, and left(-1) keeps the whole text.
        return "not a valid address: " + why.left(why.indexOf(u';')).toStdString();
    }
    return judge(page.scheme().toStdString(), page.host(QUrl::FullyEncoded).toStdString(),
                 page.port() < 0 ? std::string() : std::to_string(page.port()),
                 page.path(QUrl::FullyEncoded).toStdString(), scope);
}

} // namespace

KeyScope::KeyScope(const std::string &keyLocation)
{
    const QUrl location(QString::fromStdString(keyLocation));
    m_place.scheme = location.scheme().toLower().toStdString();
    m_place.host = location.host(QUrl::FullyEncoded).toLower().toStdString();
    // Needs the scheme set above, which decides whether the port is the usual one.
    m_place.port = location.port() < 0 ? std::string() : portOf(m_place.scheme, std::to_string(location.port()));
    const std::string path = withoutDotSegments(location.path(QUrl::FullyEncoded).toStdString());
    // Keeps everything up to the last slash: /shop/key.txt gives /shop/, /key.txt gives /. Without
    // a slash, npos + 1 wraps to 0 and the folder is empty.
    m_place.folder = path.substr(0, path.rfind('/') + 1);
}

std::string KeyScope::problemOf(const std::string &address) const
{
    return judgeAddress(address, m_place);
}

std::string keyHost(const SiteInfo &site)
{
    return KeyScope(keyFileAddress(site)).host();
}
