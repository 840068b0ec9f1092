/*
 * Submits through an engine's catalogue form: turn builds the complete request, plan wraps it as
 * the only one, and send passes it on.
 */
#include "forms/formprotocol.h"

#include "forms/formrequest.h"
#include "submit/sending.h"

std::optional<EngineTurn> FormProtocol::turn(const TIniFile &catalogue, const std::string &section,
                                             const SiteValues &site,
                                             const std::function<std::string()> &engineCategory) const
{
    return formTurn(catalogue, section, site, engineCategory);
}

EnginePlan FormProtocol::plan(const EngineTurn &turn, EngineExchange &)
{
    EnginePlan plan;
    // The request was finished in turn, so planning needs nothing from the exchange and always
    // yields exactly one request.
    plan.requests.push_back(turn.request);
    return plan;
}

Delivery FormProtocol::send(const EngineTurn &, const EnginePlan &plan, EngineExchange &exchange)
{
    return sendInTurn(plan.requests, exchange, {});
}

// A form engine keeps no record of what it took.
void FormProtocol::finish() { }
