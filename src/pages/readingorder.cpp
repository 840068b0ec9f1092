/*
 * Puts pages into three groups by comparing each one's last change with the moment of its last
 * reading, then sorts by group. Candidates carry positions in the page list instead of copies, and
 * the addresses are copied out only at the end.
 */
#include "pages/readingorder.h"

#include <algorithm>
#include <unordered_set>

std::vector<std::string> readingOrder(const std::vector<Page> &pages,
                                      const std::unordered_map<std::string, IndexReading> &before)
{
    struct Candidate {
        int group; // 0 changed since read, 1 never read, 2 the rest
        std::int64_t read;
        std::size_t position;
    };
    std::vector<Candidate> candidates;
    std::unordered_set<std::string_view> seen;
    for (std::size_t position = 0; position < pages.size(); ++position) {
        const Page &page = pages[position];
        if (!seen.insert(page.address).second)
            continue;
        const auto last = before.find(page.address);
        if (last == before.end())
            candidates.push_back({1, 0, position});
        else if (page.lastModified && *page.lastModified > last->second.at)
            candidates.push_back({0, last->second.at, position});
        else
            candidates.push_back({2, last->second.at, position});
    }
    // Only the last group is sorted by time, oldest reading first. Elsewhere the comparison calls
    // two candidates equal, and the stable sort keeps them in list order: never-read pages at
    // positions 4 and 7 stay that way round.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.group != b.group ? a.group < b.group : a.group == 2 && a.read < b.read;
    });
    std::vector<std::string> order;
    order.reserve(candidates.size());
    for (const Candidate &candidate : candidates)
        order.push_back(pages[candidate.position].address);
    return order;
}
