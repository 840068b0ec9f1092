#pragma once

#include "submit/protocol.h"
#include "webmaster/ownercredential.h"
#include "webmaster/ownerpages.h"

#include <functional>
#include <string>
#include <vector>

// What the ways of submitting to an engine that takes the site's pages from its verified owner
// share: the owner's credential from the secret store, the site's pages on the engine's site,
// and the record, which notes only what the engine took, so that what waited for the quota
// goes first the next time.
class OwnerProtocol : public SubmissionProtocol
{
public:
    // A POST to the section's Action, else to the engine's own address.
    std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory) const override;
    void finish() override;

protected:
    // The engine's site as the site file names it.
    struct EngineSite {
        std::string name;       // empty: none chosen
        Phrase missing;         // the refusal when none is chosen
        Phrase words;           // "the Bing site https://www.example.com/"
        std::string recordHost; // the host whose record keeps what the engine took
        std::function<bool(const std::string &address)> holds;
    };

    // A site that an engine names by its host or an address of it: the pages on that host.
    static EngineSite siteOnHost(const std::string &name, Phrase missing, const std::string &engine);

    OwnerProtocol(ProgramFiles files, const OwnerCredential &credential, std::string defaultApi, Crawler crawler);

    // The pages the engine is to get, in the order they are to go; nothing, with the plan's
    // refusal, when it is to get none.
    // again: what is offered again, when the engine reads back its index.
    const std::vector<Page> *planPages(const EngineTurn &turn, const EngineSite &site, EngineExchange &exchange,
                                       EnginePlan &plan, const OfferAgain *again = nullptr);
    const std::string &secret() const { return m_secret; }
    // The secret, as the run hides it.
    const Redaction &hidden() const { return m_hidden; }
    const OwnerPages &pages() const { return m_pages; }
    static const std::vector<Page> &planned(const EnginePlan &plan)
    {
        return std::any_cast<const std::vector<Page> &>(plan.data);
    }
    // What else the engine was told once and need not be told again (Yandex: a sitemap), kept in
    // the record under "<section> (what)".
    bool toldBefore(const std::string &section, const std::string &what, const std::string &address) const;
    void toldNow(const std::string &section, const std::string &what, const std::string &address);
    // The engine refused the page, for the reason in its words: kept in the ledger.
    void refused(const std::string &section, const std::string &address, const std::string &reason)
    {
        m_pages.refused(section, address, reason);
    }
    // The pages the engine takes in its turn: noted in the record when the turn ends, however it
    // ends, so that what the engine took counts from then on, and what it was to get and did not
    // take waits.
    class Taking
    {
    public:
        Taking(OwnerPages &record, std::string section, const std::vector<Page> &planned)
            : m_record(record)
            , m_section(std::move(section))
            , m_planned(planned)
        {
        }
        ~Taking() { m_record.took(m_section, pages, &m_planned); }
        Taking(const Taking &) = delete;
        Taking &operator=(const Taking &) = delete;

        std::vector<Page> pages;

    private:
        OwnerPages &m_record;
        std::string m_section;
        const std::vector<Page> &m_planned;
    };
    Taking startTaking(const std::string &section, const std::vector<Page> &planned)
    {
        return Taking(m_pages, section, planned);
    }

private:
    OwnerPages m_pages;
    const OwnerCredential &m_credential;
    const std::string m_defaultApi;
    const Crawler m_crawler;
    std::string m_secret;
    Redaction m_hidden; // the secret, as the run is to hide it
};
