/*
 * Carries a site's page list and submission record through a run for engines that take pages from
 * a verified owner. read() comes first; toSend() then plans what an engine gets, and
 * judgeByContent() and leaveOutUnfit() adjust that plan. took() and refused() note the outcome in
 * memory, and save() writes the record, the waiting pages, the outcomes and the page checks to the
 * ledger. Nearly all of these are kept by section, the name an engine goes by here.
 */
#include "webmaster/ownerpages.h"

#include "pages/indexreadings.h"
#include "pages/pagesource.h"
#include "pages/waitingpages.h"
#include "platform/addresstext.h"
#include "submit/answerwords.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <unordered_set>

OwnerPages::OwnerPages(ProgramFiles files)
    : m_files(std::move(files))
{
}

bool OwnerPages::read(const SiteValues &site, const std::string &host, EngineExchange &exchange, Phrase &refusal)
{
    // The record doubles as the sign that reading is done: a later call returns at once with the
    // first list and record, even if it names another site or host. A failure before the record is
    // read leaves it unset, so the next engine tries again.
    if (m_record)
        return true;
    if (site.pagesSource.empty()) {
        refusal =
            Phrase::of("Webmaster",
                       QT_TRANSLATE_NOOP("Webmaster",
                                         "The site names no page list (Pages): the engine takes the site's addresses"));
        return false;
    }
    exchange.tell(QCoreApplication::translate("Webmaster", "Reading the pages"));
    try {
        const PageList &pages = exchange.pageList(site.pagesSource);
        for (const LeftOutAddress &sitemap : pages.unreadable)
            exchange.unreadable(sitemap);
        for (const LeftOutAddress &address : pages.leftOut)
            exchange.leftOut(address);
        // A single unreadable sitemap makes the list partial, which pagesToSend is told through
        // m_list.
        m_list = pages.unreadable.empty() ? PageListState::Whole : PageListState::Partial;
        m_pages = &pages.pages;
        m_futureNote = futureLastModifiedNote(pages);
        m_host = host;
        m_recordPlace = recordPlace(m_files, m_host);
        m_record = SubmissionRecord::read(m_recordPlace);
        m_damage = m_record->damage();
        // When the site's pages go unchecked, the kept checks stay empty.
        if (!site.pagesUnchecked)
            m_keptChecks = pagechecks::of(m_recordPlace);
    } catch (const PageListError &error) {
        refusal = Phrase::asIs(error.what());
        return false;
    } catch (const RecordError &error) {
        refusal = Phrase::asIs(error.what());
        return false;
    }
    return true;
}

// Needs a read() that returned true, as the list and the record are used without a test. Keeps the
// pages on the engine's site, lets pagesToSend choose among them, sorts the choice and last
// appends the pages to offer again, which therefore come behind the rest.
std::optional<PagesToSend> OwnerPages::toSend(const std::string &section, const SiteValues &site,
                                              const std::function<bool(const std::string &)> &onSite,
                                              const Phrase &siteWords, EngineExchange &exchange, Phrase &refusal,
                                              const OfferAgain *again)
{
    std::vector<Page> onTheSite;
    for (const Page &page : *m_pages) {
        if (onSite(page.address))
            onTheSite.push_back(page);
        else
            //: %1 names the engine's site, such as "the Bing site https://www.example.com/"
            exchange.leftOut(
                {page.address, Phrase::of("Webmaster", QT_TRANSLATE_NOOP("Webmaster", "not on %1"), {siteWords})});
    }
    if (onTheSite.empty()) {
        refusal = Phrase::of("Webmaster", QT_TRANSLATE_NOOP("Webmaster", "No page of %1 lies on %2"),
                             {Phrase::asIs(site.pagesSource), siteWords});
        return std::nullopt;
    }
    // These engines are told of new and changed pages only; a page gone is no page to push.
    const TakenAddresses &taken = m_record->takenBy(section);
    PagesToSend pages =
        pagesToSend(onTheSite, taken, site.changedPagesOnly, m_list, [](const std::string &) { return false; });
    // New pages first, then those changed since, then the rest: a quota takes them in that order.
    const auto rank = [&taken](const Page &page) {
        // For a list of A unchanged, B never taken and C changed since, the ranks are 2, 0 and 1,
        // so the order is B, C, A and a quota of two leaves A waiting.
        const auto before = taken.find(page.address);
        return before == taken.end() ? 0 : changedSince(before->second, page.lastModified) ? 1 : 2;
    };
    // Stable, so pages of one rank keep the order of the page list.
    std::stable_sort(pages.pages.begin(), pages.pages.end(),
                     [&rank](const Page &a, const Page &b) { return rank(a) < rank(b); });
    // Without changed pages only, the unchanged pages are in the plan already and there is nothing
    // to add.
    if (again && site.changedPagesOnly) {
        try {
            offerAgain(section, onTheSite, *again, pages);
        } catch (const RecordError &error) {
            refusal = Phrase::asIs(error.what());
            return std::nullopt;
        }
    }
    return pages;
}

// Works on the plan toSend has sorted: pages are appended and the counts adjusted in place.
void OwnerPages::offerAgain(const std::string &section, const std::vector<Page> &onTheSite, const OfferAgain &again,
                            PagesToSend &pages) const
{
    const TakenAddresses &taken = m_record->takenBy(section);
    const auto readings = indexreadings::latest(m_recordPlace, section);
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    std::unordered_set<std::string_view> going;
    for (const Page &page : pages.pages)
        going.insert(page.address);
    for (const Page &page : onTheSite) {
        const auto took = taken.find(page.address);
        const auto read = readings.find(page.address);
        // A page qualifies only if it was taken, has a reading, is not in the plan yet, was taken
        // at least afterMs ago and was read no earlier than it was taken, since an older reading
        // says nothing about that offer. With afterMs 1000, a page taken at 5000 and read at 5500
        // is passed over at 5900 and put to helps() at 6200.
        if (took == taken.end() || read == readings.end() || going.contains(page.address)
            || now - took->second.taken < again.afterMs || read->second.at < took->second.taken
            || !again.helps(page, read->second))
            continue;
        going.insert(page.address);
        pages.pages.push_back(page);
        // The page was counted as unchanged when the plan was made; moving it to the other count
        // keeps the total the same.
        --pages.counts.unchanged;
        ++pages.counts.again;
    }
    // These plans hold no removed pages, so firstRemoved equals the size and must be set again
    // whenever the length changes.
    pages.firstRemoved = pages.pages.size();
}

std::vector<Page> OwnerPages::takenPages(const std::string &section,
                                         const std::function<bool(const std::string &)> &onSite) const
{
    std::vector<Page> pages;
    if (!m_record)
        return pages;
    const TakenAddresses &taken = m_record->takenBy(section);
    // Walks the page list, not the record, so an address taken once but gone from the list is not
    // returned.
    for (const Page &page : *m_pages) {
        if (const auto took = taken.find(page.address); took != taken.end() && onSite(page.address))
            pages.push_back({page.address, took->second.taken});
    }
    return pages;
}

bool OwnerPages::holds(const std::string &engine, const std::string &address) const
{
    return m_record && m_record->takenBy(engine).contains(address);
}

void OwnerPages::took(const std::string &section, const std::vector<Page> &pages, const std::vector<Page> *planned)
{
    if (!m_record)
        return;
    // One moment for the whole batch, so its pages all carry the same time.
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    std::unordered_set<std::string_view> taken;
    for (const Page &page : pages) {
        // The page's last change is stored with the moment, for toSend to compare with the list's
        // date in a later run.
        m_record->take(section, page.address, {now, page.lastModified});
        taken.insert(page.address);
    }
    if (!planned)
        return;
    // Creates the entry even when nothing waits, so that save() still replaces the section's
    // waiting pages, then with an empty list.
    std::vector<std::string> &waiting = m_waiting[section];
    // Rebuilt from this call alone: with A, B and C planned and A taken, B and C wait. Pages must
    // therefore hold all that was taken of planned.
    waiting.clear();
    for (const Page &page : *planned) {
        if (!taken.contains(page.address))
            waiting.push_back(page.address);
    }
}

void OwnerPages::refused(const std::string &section, const std::string &address, const std::string &reason)
{
    // The prefix sets a refusal by the engine apart from the "Skipped: " of leaveOutUnfit in the
    // same list.
    m_told[section].emplace_back(address, "Refused: " + reason);
}

void OwnerPages::judgeByContent(const std::string &section, const std::function<bool(const std::string &)> &onSite,
                                EngineExchange &exchange, PagesToSend &pages, std::vector<Phrase> &notes)
{
    // merge() adds only addresses not there yet, so the first check of an address in a run is the
    // one kept.
    m_newChecks.merge(
        ::judgeByContent(*m_pages, m_record->takenBy(section), onSite, m_keptChecks, exchange, pages, notes));
}

void OwnerPages::leaveOutUnfit(const std::string &section, const Crawler &crawler, EngineExchange &exchange,
                               PagesToSend &pages, std::vector<Phrase> &notes)
{
    FitPages fit = fitPages(pages.pages, crawler, m_keptChecks, exchange);
    for (const auto &[address, reason] : fit.skipped)
        m_told[section].emplace_back(address, "Skipped: " + reason);
    m_newChecks.merge(fit.checks);
    // The plan is replaced by the pages found fit, so its end has to be marked anew on the next
    // line.
    pages.pages = std::move(fit.pages);
    pages.firstRemoved = pages.pages.size();
    if (const Phrase note = uncheckedNote(fit); !note.empty())
        notes.push_back(note);
}

void OwnerPages::save()
{
    // Nothing was read, so there is no place to write to.
    if (!m_record)
        return;
    m_record->save(m_recordPlace);
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    for (const auto &[section, waiting] : m_waiting)
        waitingpages::replace(m_recordPlace, section, waiting, now);
    // Each list is emptied once it is written, so a second save() does not add the same entries
    // again.
    m_waiting.clear();
    for (const auto &[section, pages] : m_told) {
        std::vector<std::pair<std::string, IndexReading>> told;
        for (const auto &[address, state] : pages)
            told.emplace_back(address, IndexReading{now, false, state, "{}", false});
        indexreadings::add(m_recordPlace, section, told);
    }
    m_told.clear();
    pagechecks::keep(m_recordPlace, m_newChecks, now);
    m_newChecks.clear();
}

// Waiting pages decide first: sent 0 with 40 waiting gives the used-up words with 40, whatever
// usedUp says. With none waiting, usedUp alone makes a note, and otherwise it stays empty.
Phrase quotaNote(std::size_t sent, std::size_t waiting, bool usedUp, const Phrase &quota)
{
    Phrase note;
    if (waiting > 0 && sent > 0)
        note = Phrase::of("Webmaster", QT_TRANSLATE_NOOP("Webmaster", "sent %1, %2 waiting for tomorrow's quota"),
                          {Phrase::ofNumber(sent), Phrase::ofNumber(waiting)});
    else if (waiting > 0)
        note = Phrase::of("Webmaster",
                          QT_TRANSLATE_NOOP("Webmaster", "quota used up today, %1 waiting for tomorrow's quota"),
                          {Phrase::ofNumber(waiting)});
    else if (usedUp)
        note = Phrase::of("Webmaster", QT_TRANSLATE_NOOP("Webmaster", "quota used up today"));
    // The quota's own words only ever follow a note in brackets; they are not shown alone.
    if (note.empty() || quota.empty())
        return note;
    return Phrase::of("Webmaster", "%1 (%2)", {note, quota});
}
