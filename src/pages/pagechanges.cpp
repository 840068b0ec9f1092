/*
 * Compares a site's pages with what an engine took before, picks what to send it and records what
 * it accepted. pagesToSend sorts the pages with changedSince and may append addresses that left
 * the list; changeSummary puts the counts into words. noteTaken needs the same PagesToSend in
 * unchanged order, because it tells pages from removed addresses by position alone.
 */
#include "pages/pagechanges.h"

#include "platform/text.h"

#include <QCoreApplication>

#include <algorithm>
#include <string_view>
#include <unordered_set>

std::string changeSummary(const PageCounts &counts, Wording wording)
{
    std::string summary;
    // The names are only marked for translation here; the loop translates them into the wording
    // asked for. heldBack has no entry, so addresses held back do not show in the summary.
    const std::pair<std::size_t, const char *> parts[] = {
        {counts.fresh, QT_TRANSLATE_NOOP("Pages", "%1 new")},
        {counts.updated, QT_TRANSLATE_NOOP("Pages", "%1 updated")},
        {counts.removed, QT_TRANSLATE_NOOP("Pages", "%1 removed")},
        {counts.again, QT_TRANSLATE_NOOP("Pages", "%1 offered again")},
        {counts.unchanged, QT_TRANSLATE_NOOP("Pages", "%1 unchanged")},
    };
    for (const auto &[count, name] : parts) {
        if (count == 0)
            continue;
        if (!summary.empty())
            summary += ", ";
        summary += text::fromQString(translatedText(wording, "Pages", name).arg(count));
    }
    return summary;
}

bool changedSince(const TakenAddress &taken, std::optional<std::int64_t> lastModified)
{
    // With a <lastmod> of 900, a page taken at 1000 has changed if its <lastmod> was 500 then, but
    // not if it had none. A page that names no moment now counts as unchanged.
    return lastModified && *lastModified > taken.lastModified.value_or(taken.taken);
}

PagesToSend pagesToSend(const std::vector<Page> &pages, const TakenAddresses &taken, bool changedOnly,
                        PageListState list, const std::function<bool(const std::string &address)> &mayTake)
{
    PagesToSend toSend;
    for (const Page &page : pages) {
        const auto before = taken.find(page.address);
        bool send = !changedOnly;
        if (before == taken.end()) {
            ++toSend.counts.fresh;
            send = true;
        } else if (changedSince(before->second, page.lastModified)) {
            ++toSend.counts.updated;
            send = true;
        } else {
            ++toSend.counts.unchanged;
        }
        if (send)
            toSend.pages.push_back(page);
    }
    toSend.firstRemoved = toSend.pages.size();
    // The pages are each listed once: when all that was taken is among them, nothing left.
    const std::size_t listedAndTaken = toSend.counts.updated + toSend.counts.unchanged;
    if (!changedOnly || list == PageListState::None || listedAndTaken == taken.size())
        return toSend;
    std::unordered_set<std::string_view> listed(pages.size());
    for (const Page &page : pages)
        listed.insert(page.address);
    for (const auto &[address, when] : taken) {
        if (!listed.contains(address) && mayTake(std::string(address)))
            toSend.pages.push_back({std::string(address), std::nullopt});
    }
    const auto removed = toSend.pages.begin() + static_cast<std::ptrdiff_t>(toSend.firstRemoved);
    const std::size_t gone = toSend.pages.size() - toSend.firstRemoved;
    // Exactly half may still go: of 10 taken, 5 gone are sent and 6 are held back. Only addresses
    // that mayTake let through are counted as gone.
    if (list == PageListState::Partial || gone * 2 > taken.size()) {
        toSend.pages.erase(removed, toSend.pages.end());
        toSend.counts.heldBack = gone;
        return toSend;
    }
    // Sorted by address, so that the order sent does not hang on how taken is iterated.
    std::sort(removed, toSend.pages.end(), [](const Page &a, const Page &b) { return a.address < b.address; });
    toSend.counts.removed = gone;
    return toSend;
}

void noteTaken(SubmissionRecord &record, const std::string &engine, const PagesToSend &sent, std::size_t accepted,
               std::int64_t now)
{
    // The smaller of the two keeps the index inside the list even when accepted is larger than
    // what was sent.
    for (std::size_t i = 0; i < std::min(accepted, sent.pages.size()); ++i) {
        const Page &page = sent.pages[i];
        if (i < sent.firstRemoved)
            record.take(engine, page.address, TakenAddress{now, page.lastModified});
        else
            record.drop(engine, page.address);
    }
}
