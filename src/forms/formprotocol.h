#pragma once

#include "submit/protocol.h"

// The engine's form of the catalogue, filled from the site and sent as it has always gone.
class FormProtocol : public SubmissionProtocol
{
public:
    std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory) const override;
    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;
    void finish() override;
};
