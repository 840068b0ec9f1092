#pragma once

#include "catalogue/programfiles.h"
#include "pages/indexreadings.h"
#include "pages/pagechanges.h"
#include "pages/pagechecks.h"
#include "pages/submissionrecord.h"
#include "submit/pagefitness.h"
#include "submit/protocol.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The pages an engine's index does not hold for a reason another offer may mend: with changed
// pages only, offered again once so long has passed since the engine took them.
struct OfferAgain {
    std::int64_t afterMs = 0;
    std::function<bool(const Page &page, const IndexReading &reading)> helps;
};

// The site's pages for the engines that take them from the site's verified owner, and the
// record of what each of them took, read at the first engine of a run and kept at its end.
// The record notes only what an engine took, so what waited for its quota is offered again.
class OwnerPages
{
public:
    explicit OwnerPages(ProgramFiles files);

    // The site's page list and the record of host; false with the refusal.
    bool read(const SiteValues &site, const std::string &host, EngineExchange &exchange, Phrase &refusal);

    // What the engine of section is to get of the pages that lie on its site (the others are
    // named as left out, "not on <siteWords>"): new and changed pages with changed pages only,
    // else all; what it has not taken yet first (so that what waited goes next), then what
    // changed since it took it, then what is to be offered again (again, when the engine reads
    // back its index). Nothing, with the refusal, when no page lies on its site.
    std::optional<PagesToSend> toSend(const std::string &section, const SiteValues &site,
                                      const std::function<bool(const std::string &address)> &onSite,
                                      const Phrase &siteWords, EngineExchange &exchange, Phrase &refusal,
                                      const OfferAgain *again = nullptr);

    // The pages of the list on the engine's site that it took, each with the moment it took it as
    // its last change, for reading its index back.
    std::vector<Page> takenPages(const std::string &section,
                                 const std::function<bool(const std::string &address)> &onSite) const;
    const RecordPlace &place() const { return m_recordPlace; }

    // What of the record could not be read, for the user; empty when it was read whole.
    const std::string &damage() const { return m_damage; }
    // What the page list dates wrong, for each engine's row; empty when nothing.
    const Phrase &futureNote() const { return m_futureNote; }

    // Whether the record holds the address for the engine (or what it keeps under that name).
    bool holds(const std::string &engine, const std::string &address) const;

    // The engine of section took these pages now; of those it was to get (planned), the others
    // wait.
    void took(const std::string &section, const std::vector<Page> &pages, const std::vector<Page> *planned = nullptr);
    // The engine of section refused the page now, for the reason in its own words; kept in the
    // ledger as what became of the page there.
    void refused(const std::string &section, const std::string &address, const std::string &reason);
    // Leaves out of the pages those the engine's crawler is not to get as they are live now,
    // each told and kept in the ledger with its reason: one that answers an error, redirects off
    // the site, says noindex to the crawler, names another canonical, or robots.txt keeps the
    // crawler from. One that redirects on the site goes as the address it leads to, when that one
    // may go. One whose check could not be made goes as it is, counted in the notes.
    void leaveOutUnfit(const std::string &section, const Crawler &crawler, EngineExchange &exchange, PagesToSend &pages,
                       std::vector<Phrase> &notes);
    // With changed pages only, what a page the engine took says decides, not its <lastmod>: one
    // whose content changed since the last check goes even without a new <lastmod>, one whose
    // <lastmod> moved with the content the same does not; each counted in the notes.
    void judgeByContent(const std::string &section, const std::function<bool(const std::string &address)> &onSite,
                        EngineExchange &exchange, PagesToSend &pages, std::vector<Phrase> &notes);
    void save();

private:
    // Adds to the pages those of the site the engine's last reading says another offer may help,
    // read since the engine took them.
    void offerAgain(const std::string &section, const std::vector<Page> &onTheSite, const OfferAgain &again,
                    PagesToSend &pages) const;

    ProgramFiles m_files;
    const std::vector<Page> *m_pages = nullptr; // the run's page list, which lasts as long as the run
    PageListState m_list = PageListState::None;
    std::optional<SubmissionRecord> m_record;
    RecordPlace m_recordPlace;
    std::string m_host;
    std::string m_damage;
    Phrase m_futureNote;
    // The pages each engine of the run was to get and did not take, kept in the ledger at the end.
    std::map<std::string, std::vector<std::string>> m_waiting;
    // What became of pages at each engine (refused, left out as they are), kept in the ledger at
    // the end.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> m_told;
    // The checks the last run kept, and those of this run, kept at its end.
    std::unordered_map<std::string, KeptCheck> m_keptChecks;
    std::unordered_map<std::string, KeptCheck> m_newChecks;
};

// What a quota left of the pages: "sent 100, 900 waiting for tomorrow's quota (quota 100 a
// day)", or "quota used up today" when it was used up with nothing left waiting; empty when the
// quota held everything. quota: the words that tell the quota, when the engine told it.
Phrase quotaNote(std::size_t sent, std::size_t waiting, bool usedUp, const Phrase &quota);
