#pragma once

#include "webmaster/ownerprotocol.h"

#include <optional>
#include <string>

// Bing Webmaster Tools' URL submission: the site's pages on the Bing site that the site file
// names, at most 500 a SubmitUrlBatch, with the API key of the site's owner. Bing is asked first
// how many more it takes today; what the quota does not hold waits for the next run, where it
// goes first.
class BingProtocol : public OwnerProtocol
{
public:
    explicit BingProtocol(ProgramFiles files);

    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;

private:
    // Sends the request with the key; false with the delivery's error when Bing refused it.
    bool call(const EngineRequest &request, std::size_t number, const std::string &site, EngineExchange &exchange,
              Delivery &delivery);

    QByteArray m_reply; // the body of the last answer
};
