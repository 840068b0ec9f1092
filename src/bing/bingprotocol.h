#pragma once

#include "webmaster/ownerprotocol.h"

#include <optional>
#include <string>

// Bing Webmaster Tools' URL submission: the site's pages on the Bing site that the site file
// names, at most 500 a SubmitUrlBatch, with the API key of the site's owner. Bing is asked first
// how many more it takes today; what the quota does not hold waits for the next run, where it
// goes first. Where the catalogue asks (InspectPages=1), what Bing knows of each page it took is
// read back after (GetUrlInfo), within the day's and the minute's readings, and a page Bing has
// not crawled, or crawled before it changed, is offered again once ResubmitAfterDays (7) passed.
class BingProtocol : public OwnerProtocol
{
public:
    explicit BingProtocol(ProgramFiles files);

    std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory) const override;
    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;
    bool readsBack(const EngineTurn &turn) const override;

private:
    struct Readings;

    // Sends the request with the key; false with the delivery's error when Bing refused it.
    bool call(const EngineRequest &request, std::size_t number, const std::string &site, EngineExchange &exchange,
              Delivery &delivery);
    Delivery submit(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange);
    void readBack(const EngineTurn &turn, const Readings &readings, EngineExchange &exchange, Delivery &delivery);

    QByteArray m_reply; // the body of the last answer
};
