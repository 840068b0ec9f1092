#pragma once

#include "indexnow/indexnowpages.h"
#include "pages/indexreadings.h"
#include "pages/pagechanges.h"
#include "pages/pagechecks.h"
#include "pages/submissionrecord.h"
#include "submit/pagefitness.h"
#include "submit/protocol.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// IndexNow engines reject everything while the site does not serve its key: the key file is
// read once, at the first of them in a run, then the site's pages and what each engine took
// before. When the site has a page list, an engine gets its pages (or only those that
// changed) in batches of JSON; else it gets its form, which names the key file when it does
// not lie at the root. What each engine took is noted in the site's record, saved once at
// the end of the run.
class IndexNowProtocol : public SubmissionProtocol
{
public:
    explicit IndexNowProtocol(ProgramFiles files);

    std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory) const override;
    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;
    void finish() override;

private:
    // What the engines get in this run, found out at the first of them.
    struct SitePlan {
        bool ready = false;
        Phrase verdict;      // why nothing can be sent, when not ready
        int verdictCode = 0; // the key file's HTTP status, when the key check said so
        // Batches go when the pages come from a page list; else the engine gets its form.
        PageListState list = PageListState::None;
        std::size_t unreadableSitemaps = 0;
        Phrase futureNote;       // of pages the list dates in the future
        IndexNowPages selected;  // the pages, or the site's own address without a list
        SubmissionRecord record; // what each engine took before this run, and in it
        RecordPlace recordPlace;
        std::string recordDamage; // what of the record could not be read
        // The checks of the pages the last run kept, those of this run, and what became of the
        // pages each engine was not sent; kept at the end of the run.
        std::unordered_map<std::string, KeptCheck> keptChecks;
        std::unordered_map<std::string, KeptCheck> newChecks;
        std::map<std::string, std::vector<std::pair<std::string, IndexReading>>> told;
    };

    void prepare(const SiteValues &site, EngineExchange &exchange);
    void readPageList(const SiteValues &site, EngineExchange &exchange);
    void readRecord();
    std::vector<EngineRequest> requestsFor(const EngineTurn &turn, const PagesToSend &toSend) const;
    std::vector<Phrase> warningsFor(const std::string &section, const PagesToSend &toSend) const;
    void leaveOutUnfit(const EngineTurn &turn, EngineExchange &exchange, PagesToSend &toSend,
                       std::vector<Phrase> &notes);

    const ProgramFiles m_files;
    std::optional<SitePlan> m_site;
};
