/*
 * Decides which pages go to an engine by what they answer now, not only by what the sitemap lists.
 * fitPages follows each page through redirections on its host and sorts it into those to send and
 * those skipped with a reason; a page that cannot be checked is still sent. judgeByContent
 * corrects an existing plan by comparing content fingerprints with those of the last check. Both
 * take their checks from the exchange, first handing it the expected addresses as one batch and
 * then asking for them singly, and both return the checks to be kept.
 */
#include "submit/pagefitness.h"

#include "platform/addresstext.h"

#include <QCoreApplication>
#include <QUrl>

#include <unordered_set>

namespace {

std::string pathAndQuery(const std::string &address)
{
    const QUrl url(QString::fromStdString(address));
    QString path = url.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        path = QStringLiteral("/");
    if (url.hasQuery())
        path += u'?' + url.query(QUrl::FullyEncoded);
    return path.toStdString();
}

} // namespace

FitPages fitPages(const std::vector<Page> &pages, const Crawler &crawler,
                  const std::unordered_map<std::string, KeptCheck> &kept, EngineExchange &exchange)
{
    // A redirection on the site is followed this far, no farther: a loop ends it.
    constexpr int kRedirections = 5;
    FitPages fit;
    // The pointers lead into kept, which must not change while the exchange uses them.
    std::vector<std::pair<std::string, const KeptCheck *>> ahead;
    for (const Page &page : pages) {
        const auto before = kept.find(page.address);
        ahead.emplace_back(page.address, before == kept.end() ? nullptr : &before->second);
    }
    exchange.checkPages(ahead);
    std::unordered_set<std::string> going;
    for (const Page &page : pages) {
        std::string address = page.address;
        std::optional<std::string> reason;
        // Up to six addresses are looked at, the listed one and five redirections. A page still
        // redirecting at the sixth keeps its reason and is skipped, which also ends a loop of two
        // pages pointing at each other.
        for (int hop = 0; hop <= kRedirections; ++hop) {
            const auto before = kept.find(address);
            const PageCheck &check = exchange.checkPage(address, before == kept.end() ? nullptr : &before->second);
            if (!check.facts) {
                // The reason is empty here, so the page goes on to be sent, under the address
                // reached so far.
                ++fit.unchecked;
                fit.problem = check.problem;
                break;
            }
            // Stored under the address of this hop and before the verdict, so a redirecting page
            // leaves a check for each address on its way, and a skipped page leaves its check too.
            fit.checks[address] = check.kept();
            if (!exchange.robotsOf(address).allows(crawler.token, pathAndQuery(address))) {
                reason = "disallowed by robots.txt for " + crawler.token;
                break;
            }
            reason = reasonNotToSend(*check.facts, crawler.metaName);
            const std::string &location = check.facts->location;
            // Goes on only if the page may not be sent as it is, names a location on the same host
            // and has a hop left. In the other cases the reason, or its absence, is final.
            if (!reason || location.empty() || addressHost(location) != addressHost(address) || hop == kRedirections)
                break;
            address = location;
            // The reason belonged to the redirecting address; the target is judged afresh.
            reason.reset();
        }
        if (reason) {
            exchange.leftOut({page.address, Phrase::asIs(crawler.engine + ": " + *reason)});
            fit.skipped.emplace_back(page.address, *reason);
            continue;
        }
        // Two listed pages that lead to the same address send it once, with the <lastmod> of the
        // one listed first.
        if (going.insert(address).second)
            fit.pages.push_back({address, page.lastModified});
    }
    return fit;
}

Phrase futureLastModifiedNote(const PageList &list)
{
    if (list.lastModifiedInFuture == 0)
        return {};
    //: The site's sitemap dates these pages after the moment they were read
    return Phrase::counted("Submit", QT_TRANSLATE_N_NOOP("Submit", "%Ln page(s) with a <lastmod> in the future"),
                           static_cast<int>(list.lastModifiedInFuture));
}

Phrase uncheckedNote(const FitPages &fit)
{
    if (fit.unchecked == 0)
        return {};
    //: %1 is why the check could not be made, such as "Connection refused"
    return Phrase::counted("Submit", QT_TRANSLATE_N_NOOP("Submit", "%Ln page(s) sent unchecked: %1"),
                           static_cast<int>(fit.unchecked), {Phrase::asIs(fit.problem)});
}

std::unordered_map<std::string, KeptCheck> judgeByContent(const std::vector<Page> &listed, const TakenAddresses &taken,
                                                          const std::function<bool(const std::string &)> &mayTake,
                                                          const std::unordered_map<std::string, KeptCheck> &kept,
                                                          EngineExchange &exchange, PagesToSend &pages,
                                                          std::vector<Phrase> &notes)
{
    std::unordered_map<std::string, KeptCheck> checks;
    std::unordered_set<std::string> planned;
    for (const Page &page : pages.pages)
        planned.insert(page.address);
    std::vector<std::pair<std::string, const KeptCheck *>> ahead;
    for (const Page &page : listed) {
        const auto before = kept.find(page.address);
        // The same three conditions as in the loop below, so that the batch holds just the pages
        // that loop asks for.
        if (taken.contains(page.address) && before != kept.end() && mayTake(page.address))
            ahead.emplace_back(page.address, &before->second);
    }
    exchange.checkPages(ahead);
    std::unordered_set<std::string> sameContent;
    std::vector<Page> contentChanged;
    for (const Page &page : listed) {
        const auto took = taken.find(page.address);
        const auto before = kept.find(page.address);
        // A page never taken goes as planned; one never checked has nothing to compare with.
        if (took == taken.end() || before == kept.end() || !mayTake(page.address))
            continue;
        const PageCheck &check = exchange.checkPage(page.address, &before->second);
        // An error page says nothing about the content: the plan for it stays as it was and no
        // check is returned, so its fingerprint does not replace the last good one.
        if (!check.facts || check.facts->status < 200 || check.facts->status >= 300)
            continue;
        checks[page.address] = check.kept();
        // After a 304 the facts are those of the last check, so the fingerprints are equal and the
        // page counts as unchanged.
        const bool changed = check.facts->fingerprint != before->second.facts.fingerprint;
        const bool going = planned.contains(page.address);
        // Entering the page in planned keeps a second listing of the same address from adding it
        // twice. In the other branch, a page planned although its <lastmod> did not move stays in
        // the plan.
        if (changed && !going) {
            contentChanged.push_back(page);
            planned.insert(page.address);
        } else if (!changed && going && changedSince(took->second, page.lastModified)) {
            sameContent.insert(page.address);
        }
    }
    // The list holds the present pages first and the removed ones from firstRemoved on. The new
    // list is built aside, since this iterator points into the old one until the removed pages are
    // copied.
    const auto removed = pages.pages.begin() + static_cast<std::ptrdiff_t>(pages.firstRemoved);
    std::vector<Page> present(pages.pages.begin(), removed);
    std::erase_if(present, [&sameContent](const Page &page) { return sameContent.contains(page.address); });
    present.insert(present.end(), contentChanged.begin(), contentChanged.end());
    const std::size_t firstRemoved = present.size();
    present.insert(present.end(), removed, pages.pages.end());
    pages.pages = std::move(present);
    pages.firstRemoved = firstRemoved;
    // Pages only move between the two counts, so their sum stays the same: with 10 updated and 90
    // unchanged, 3 changed in content and 2 with the same content give 11 and 89.
    pages.counts.updated = pages.counts.updated + contentChanged.size() - sameContent.size();
    pages.counts.unchanged = pages.counts.unchanged + sameContent.size() - contentChanged.size();
    if (!contentChanged.empty())
        //: Pages sent although their <lastmod> did not move
        notes.push_back(Phrase::counted("Submit", QT_TRANSLATE_N_NOOP("Submit", "%Ln page(s): content changed"),
                                        static_cast<int>(contentChanged.size())));
    if (!sameContent.empty())
        notes.push_back(Phrase::counted(
            "Submit", QT_TRANSLATE_N_NOOP("Submit", "%Ln page(s) not sent: lastmod moved, content the same"),
            static_cast<int>(sameContent.size())));
    return checks;
}
