#pragma once

#include "google/googleanswer.h"
#include "google/googlecredentials.h"
#include "pages/submissionrecord.h"
#include "submit/protocol.h"

#include <cstdint>
#include <optional>
#include <string>

// Google Search Console: the site's sitemap (or each sitemap of its index, as the site asks)
// submitted for the site's property and its status read back, with an access token of the
// service account whose key file the site names, else of the user who signed in. The
// section's Action is the address of the API ("https://www.googleapis.com/webmasters/v3/"),
// its TokenAddress where a user's tokens are renewed. With InspectPages=1, the site's pages are
// then inspected within the day's and the minute's quota of the property (at its
// InspectionAddress): first the pages changed since they were last inspected, then those never
// inspected, then the longest unchecked; what Google's index holds of each is kept in the
// ledger, and the row tells how many are in it, how many came in and how many dropped out. With
// changed sitemaps only, an unchanged sitemap goes again, once ResubmitAfterDays (7) have passed
// since Google took it, when Google found or crawled pages of it and left them out of its index.
class SearchConsoleProtocol : public SubmissionProtocol
{
public:
    explicit SearchConsoleProtocol(ProgramFiles files);

    std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory) const override;
    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;
    void finish() override;
    bool readsBack(const EngineTurn &turn) const override;

private:
    static std::vector<std::string> sitemapsOfIndex(const std::string &source, EngineExchange &exchange,
                                                    std::string &problem);
    // The access token, a new one when it has expired or forceNew; false, with the delivery's
    // failure filled in, when none came.
    bool ensureToken(EngineExchange &exchange, bool forceNew, Delivery &delivery);
    // One call of the API with the token; a 401 gets one new token, a 429 or a passing server
    // error one more try after the wait Google asks for.
    bool call(const EngineRequest &request, std::size_t number, EngineExchange &exchange, Delivery &delivery);

    // A sitemap an engine is to get: its address in the site and in the API, and its newest
    // <lastmod> when only changed sitemaps are to go (nothing when it has none).
    struct PlannedSitemap {
        std::string address;
        std::string apiAddress;
        std::optional<std::int64_t> newest;
        bool mayBeUnchanged = false; // the engine took it when it was as new as it is now
        // Of its pages, those not in Google's index that another submission may bring in.
        std::size_t offeredAgain = 0;
    };
    // Whether Google has read the sitemap since the engine took it, and found no fault in it.
    bool readSinceTaken(const std::string &section, const PlannedSitemap &sitemap, const SitemapStatus &status) const;
    bool readRecord(const SiteValues &site, Phrase &refusal);
    // The pages inspected, as many as the day's quota still holds, and what Google's index holds
    // of them told.
    void inspectPages(const EngineTurn &turn, EngineExchange &exchange, Delivery &delivery);

    struct Settings;

    ProgramFiles m_files;
    // What the engines took, kept with what the other protocols took for the site.
    std::optional<SubmissionRecord> m_record;
    RecordPlace m_recordPlace;
    std::string m_host;
    GoogleCredentials m_credentials;
    std::string m_token; // the access token of the engine's turn
    QByteArray m_reply;  // the body of the last answer
};
