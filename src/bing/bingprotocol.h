#pragma once

#include "submit/protocol.h"
#include "webmaster/ownerpages.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Bing Webmaster Tools' URL submission: the site's pages on the Bing site that the site file
// names, at most 500 a SubmitUrlBatch, with the API key of the site's owner from the secret
// store. Bing is asked first how many more it takes today; what the quota does not hold waits
// for the next run, where it goes first.
class BingProtocol : public SubmissionProtocol
{
public:
    explicit BingProtocol(ProgramFiles files);

    std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory) const override;
    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;
    void account(const EngineTurn &turn, const EnginePlan &plan, const Delivery &delivery) override;
    void finish() override;

private:
    // Sends the request with the key; false with the delivery's error when Bing refused it.
    bool call(const EngineRequest &request, std::size_t number, const std::string &site, EngineExchange &exchange,
              Delivery &delivery);

    OwnerPages m_pages;
    std::string m_key;
    std::map<std::string, std::vector<Page>> m_planned;
    std::map<std::string, std::vector<Page>> m_taken;
};
