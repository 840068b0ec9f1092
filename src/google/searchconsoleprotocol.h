#pragma once

#include "google/googlecredentials.h"
#include "submit/protocol.h"

#include <map>
#include <optional>
#include <string>

// Google Search Console: the site's sitemap (or each sitemap of its index, as the site asks)
// submitted for the site's property and its status read back, with an access token of the
// service account whose key file the site names, else of the user who signed in. The
// section's Action is the address of the API ("https://www.googleapis.com/webmasters/v3/"),
// its TokenAddress where a user's tokens are renewed.
class SearchConsoleProtocol : public SubmissionProtocol
{
public:
    std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory) const override;
    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;
    void account(const EngineTurn &, const EnginePlan &, const Delivery &) override { }
    void finish() override { }

private:
    static std::vector<std::string> sitemapsOfIndex(const std::string &source, EngineExchange &exchange,
                                                    std::string &problem);
    // The access token, a new one when it has expired or forceNew; false, with the delivery's
    // failure filled in, when none came.
    bool ensureToken(EngineExchange &exchange, bool forceNew, Delivery &delivery);
    // One call of the API with the token; a 401 gets one new token, a 429 or a passing server
    // error one more try after the wait Google asks for.
    bool call(const EngineRequest &request, std::size_t number, EngineExchange &exchange, Delivery &delivery);

    // Where each engine's user tokens are renewed, from its section (TokenAddress).
    mutable std::map<std::string, std::string> m_tokenAddresses;
    GoogleCredentials m_credentials;
    std::string m_token; // the access token of the engine's turn
};
