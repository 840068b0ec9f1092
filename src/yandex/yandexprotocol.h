#pragma once

#include "submit/protocol.h"
#include "webmaster/ownerpages.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Yandex Webmaster's recrawl queue: the site's pages on the Yandex host that the site file
// names, one address a request, with the OAuth token of the site's owner from the secret store.
// Yandex is asked first for its quota; what the quota does not hold waits for the next run,
// where it goes first. A sitemap given as an address is added to the host's sitemaps as well.
class YandexProtocol : public SubmissionProtocol
{
public:
    explicit YandexProtocol(ProgramFiles files);

    std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory) const override;
    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;
    void account(const EngineTurn &turn, const EnginePlan &plan, const Delivery &delivery) override;
    void finish() override;

private:
    // Sends the request with the token; false when Yandex refused it or no answer came, the
    // status and the error text in the delivery.
    bool call(EngineRequest request, std::size_t number, EngineExchange &exchange, Delivery &delivery);
    void addSitemap(const EngineTurn &turn, EngineExchange &exchange, Delivery &delivery);

    OwnerPages m_pages;
    std::string m_token;
    std::string m_userId;
    std::map<std::string, std::vector<Page>> m_planned;
    std::map<std::string, std::vector<Page>> m_taken;
};
