#include "submit/indexnowbatch.h"

#include "submit/keycheck.h"
#include "submit/placeholders.h"

#include <QUrl>

#include <algorithm>
#include <unordered_set>

namespace {

// Where a page may lie: the key file's host, and the folder of the key file.
struct KeyScope {
    QString host;
    QString folder;
};

KeyScope scopeOf(const std::string &keyLocation)
{
    const QUrl location(QString::fromStdString(keyLocation));
    const QString path = location.path(QUrl::FullyEncoded);
    return {location.host(QUrl::FullyEncoded).toLower(), path.left(path.lastIndexOf(u'/') + 1)};
}

// Why the page is left out, or nothing when it may be submitted.
std::string problemOf(const std::string &address, const KeyScope &scope)
{
    const QUrl page(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = page.scheme().toLower();
    if (!page.isValid() || (scheme != u"http" && scheme != u"https") || page.host().isEmpty())
        return "not an http or https address";
    if (page.host(QUrl::FullyEncoded).toLower() != scope.host)
        return "not on the key's host " + scope.host.toStdString();
    const QString path = page.path(QUrl::FullyEncoded);
    if (!(path.isEmpty() ? QStringLiteral("/") : path).startsWith(scope.folder))
        return "outside the key file's folder " + scope.folder.toStdString();
    return {};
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

IndexNowPages selectIndexNowPages(const SiteInfo &site, const std::vector<std::string> &pages)
{
    IndexNowPages selected;
    selected.key = site.indexNowKey;
    selected.keyLocation = keyFileAddress(site);
    const KeyScope scope = scopeOf(selected.keyLocation);
    selected.host = scope.host.toStdString();
    std::unordered_set<std::string> seen;
    const std::string siteAddress = asciiAddress(site.url);
    if (problemOf(siteAddress, scope).empty()) {
        seen.insert(siteAddress);
        selected.addresses.push_back(siteAddress);
    }
    for (const std::string &page : pages) {
        const std::string address = asciiAddress(page);
        if (!seen.insert(address).second)
            continue;
        if (std::string problem = problemOf(address, scope); problem.empty())
            selected.addresses.push_back(address);
        else
            selected.leftOut.push_back({page, std::move(problem)});
    }
    return selected;
}

std::size_t countPagesOnKeyHost(const SiteInfo &site, const std::vector<std::string> &pages)
{
    SiteInfo withoutOwnAddress = site;
    withoutOwnAddress.indexNowKeyLocation = keyFileAddress(site);
    withoutOwnAddress.url.clear();
    return selectIndexNowPages(withoutOwnAddress, pages).addresses.size();
}

std::vector<std::string> indexNowBodies(const IndexNowPages &pages)
{
    std::vector<std::string> bodies;
    for (std::size_t first = 0; first < pages.addresses.size(); first += kIndexNowBatchSize) {
        const std::size_t end = std::min(pages.addresses.size(), first + kIndexNowBatchSize);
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
            appendJsonString(json, pages.addresses[i]);
        }
        json += "]}";
        bodies.push_back(std::move(json));
    }
    return bodies;
}
