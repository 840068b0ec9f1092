#pragma once

#include "submit/protocol.h"
#include "webmaster/ownerpages.h"

#include <map>
#include <optional>
#include <string>

// Baidu's push of a site's addresses: the site's pages on the Baidu site that the site file
// names, at most 2,000 a request as lines of plain text, with the token of the site's owner
// from the secret store; Baidu answers how many it took and how many more it takes today.
// When the day's quota is used up the rest waits: the record notes only what Baidu took, and
// the next run sends first what it has not taken.
class BaiduProtocol : public SubmissionProtocol
{
public:
    explicit BaiduProtocol(ProgramFiles files);

    std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory) const override;
    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;
    void account(const EngineTurn &turn, const EnginePlan &plan, const Delivery &delivery) override;
    void finish() override;

private:
    OwnerPages m_pages;
    std::string m_token;
    // What each engine is to get, and the addresses it took.
    std::map<std::string, std::vector<Page>> m_planned;
    std::map<std::string, std::vector<Page>> m_taken;
};

// Whether Baidu takes the token for the site, asked with a push of no address (which takes
// nothing from the quota): nothing when it does, else what is wrong.
std::optional<std::string> baiduTokenProblem(THttpCli &client, const NetworkSettings &network,
                                             const std::string &action, const std::string &site,
                                             const std::string &token);
