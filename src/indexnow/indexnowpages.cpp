/*
 * Sorts a site's pages into those the key covers and those left out with a reason. The key file's
 * address sets the scope; the site's own address is tried first, then each page in list order,
 * compared in ASCII form so that two spellings of one address count as one. countPagesOnKeyHost()
 * runs the same selection without the site's own address.
 */
#include "indexnow/indexnowpages.h"

#include "indexnow/keycheck.h"
#include "indexnow/keyscope.h"
#include "platform/addresstext.h"
#include "platform/ansi.h"

#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

IndexNowPages selectIndexNowPages(const SiteInfo &site, const std::vector<Page> &pages)
{
    IndexNowPages selected;
    selected.key = site.indexNowKey;
    selected.keyLocation = keyFileAddress(site);
    const KeyScope scope(selected.keyLocation);
    selected.host = scope.host();
    // The position of each address taken, by the address as a view of the pages or of its
    // ASCII form kept here.
    std::unordered_map<std::string_view, std::size_t> taken(pages.size() + 1);
    // A deque, because its strings stay where they are as it grows; in a vector the views kept in
    // the map and the set would dangle.
    std::deque<std::string> converted;
    // An address with a character no URI may hold is judged as it stands, never mended.
    const auto asAscii = [&converted](const std::string &address) -> std::string_view {
        return ansi::isAscii(address) || !forbiddenAddressCharacter(address).empty()
            ? std::string_view(address)
            : converted.emplace_back(asciiAddress(address));
    };
    selected.pages.reserve(pages.size() + 1);
    const std::string_view siteAddress = asAscii(site.url);
    if (scope.covers(std::string(siteAddress))) {
        taken.emplace(siteAddress, 0);
        selected.pages.push_back({std::string(siteAddress), std::nullopt});
    }
    selected.siteAddressAdded = !selected.pages.empty();
    std::unordered_set<std::string_view> judgedOut;
    for (const Page &page : pages) {
        const std::string_view address = asAscii(page.address);
        if (const auto known = taken.find(address); known != taken.end()) {
            // Position 0 is the site's own address if that was taken; if it was not, the flag is
            // already false and this changes nothing.
            if (known->second == 0)
                selected.siteAddressAdded = false;
            // The site's own address takes the date its page gives.
            std::optional<std::int64_t> &modified = selected.pages[known->second].lastModified;
            // Among duplicates the first date given stays: undated, then May, then June keeps May.
            if (!modified)
                modified = page.lastModified;
            continue;
        }
        // An address already refused is not judged or reported again.
        if (judgedOut.contains(address))
            continue;
        if (std::string problem = scope.problemOf(std::string(address)); problem.empty()) {
            taken.emplace(address, selected.pages.size());
            selected.pages.push_back({std::string(address), page.lastModified});
        } else {
            judgedOut.insert(address);
            selected.leftOut.push_back({shownAddress(page.address), Phrase::asIs(std::move(problem))});
        }
    }
    return selected;
}

std::size_t countPagesOnKeyHost(const SiteInfo &site, const std::vector<Page> &pages)
{
    SiteInfo withoutOwnAddress = site;
    // The default key address is derived from the url, so it is fixed here from the full site;
    // with the url emptied and no location set, the scope would have no host to go by.
    withoutOwnAddress.indexNowKeyLocation = keyFileAddress(site);
    withoutOwnAddress.url.clear();
    return selectIndexNowPages(withoutOwnAddress, pages).pages.size();
}
