/*
 * Decides which addresses a submission carries and records what an engine took of them.
 * pagesToSend compares the listed pages with those taken before and puts new and changed ones
 * first, vanished ones from firstRemoved on. noteTaken later walks the same list by position, so
 * its order must stay as it was between the two calls.
 */
#include "submit/pagechanges.h"

#include "platform/w3cdatetime.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

// Zero counts are skipped: 3 fresh and 12 unchanged give "3 new, 12 unchanged", and all zeros give
// an empty text.
std::string changeSummary(const PageCounts &counts)
{
    std::string summary;
    const std::pair<std::size_t, std::string_view> parts[] = {
        {counts.fresh, " new"},
        {counts.updated, " updated"},
        {counts.removed, " removed"},
        {counts.unchanged, " unchanged"},
    };
    for (const auto &[count, name] : parts) {
        if (count == 0)
            continue;
        if (!summary.empty())
            summary += ", ";
        summary += std::to_string(count);
        summary += name;
    }
    return summary;
}

namespace {

// A page changed since it was taken when its <lastmod> is later than the one it had then, or,
// when it had none, than the moment it was taken.
bool changedSince(const TakenAddress &taken, std::optional<std::int64_t> lastModified)
{
    // The comparison is strict, so an equal date counts as unchanged, and so does a page without a
    // date.
    return lastModified && *lastModified > taken.lastModified.value_or(taken.taken);
}

} // namespace

PagesToSend pagesToSend(const IndexNowPages &pages, const TakenAddresses &taken, bool changedOnly, PageListState list)
{
    PagesToSend toSend;
    for (std::size_t i = 0; i < pages.addresses.size(); ++i) {
        const std::optional<std::int64_t> lastModified =
            i < pages.lastModified.size() ? w3cMilliseconds(pages.lastModified[i]) : std::nullopt;
        const auto before = taken.find(pages.addresses[i]);
        bool send = !changedOnly;
        if (before == taken.end()) {
            ++toSend.counts.fresh;
            send = true;
        } else if (changedSince(before->second, lastModified)) {
            ++toSend.counts.updated;
            send = true;
        } else {
            ++toSend.counts.unchanged;
        }
        if (send) {
            toSend.addresses.push_back(pages.addresses[i]);
            toSend.lastModified.push_back(lastModified);
        }
    }
    toSend.firstRemoved = toSend.addresses.size();
    // The pages are each listed once: when all that was taken is among them, nothing left.
    const std::size_t listedAndTaken = toSend.counts.updated + toSend.counts.unchanged;
    // With 10 taken, 2 updated and 8 unchanged add up to 10, so no search for vanished pages is
    // needed.
    if (!changedOnly || list == PageListState::None || listedAndTaken == taken.size())
        return toSend;
    const std::unordered_set<std::string_view> listed(pages.addresses.begin(), pages.addresses.end());
    for (const auto &[address, when] : taken) {
        if (!listed.contains(address) && liesInKeyScope(pages.keyLocation, std::string(address)))
            toSend.addresses.emplace_back(address);
    }
    const std::size_t gone = toSend.addresses.size() - toSend.firstRemoved;
    // Of 10 taken, 5 gone are still sent but 6 are held back, since 12 exceeds 10; a partial list
    // holds back any number.
    if (list == PageListState::Partial || gone * 2 > taken.size()) {
        toSend.addresses.resize(toSend.firstRemoved);
        toSend.counts.heldBack = gone;
        return toSend;
    }
    std::sort(toSend.addresses.begin() + static_cast<std::ptrdiff_t>(toSend.firstRemoved), toSend.addresses.end());
    toSend.counts.removed = gone;
    // Removed addresses get an empty date, which keeps both lists the same length.
    toSend.lastModified.resize(toSend.addresses.size());
    return toSend;
}

void noteTaken(SubmissionRecord &record, const std::string &engine, const PagesToSend &sent, std::size_t accepted,
               std::int64_t now)
{
    // The accepted count is read as a prefix of the list. A removed address is dropped from the
    // record, so it is not found gone again next time.
    for (std::size_t i = 0; i < std::min(accepted, sent.addresses.size()); ++i) {
        if (i < sent.firstRemoved)
            record.take(engine, sent.addresses[i], TakenAddress{now, sent.lastModified[i]});
        else
            record.drop(engine, sent.addresses[i]);
    }
}
