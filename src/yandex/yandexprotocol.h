#pragma once

#include "webmaster/ownerprotocol.h"

#include <string>
#include <utility>
#include <vector>

// Yandex Webmaster's recrawl queue: the site's pages on the Yandex host that the site file
// names, one address a request, with the OAuth token of the site's owner. Yandex is asked first
// for its quota; what the quota does not hold waits for the next run, where it goes first. A
// sitemap given as an address is added to the host's sitemaps as well. Where the catalogue asks
// (InspectPages=1), the ledger keeps each page's recrawl task, and the next run reads the state
// of those still in the queue before it sends.
class YandexProtocol : public OwnerProtocol
{
public:
    explicit YandexProtocol(ProgramFiles files);

    std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory) const override;
    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;
    bool readsBack(const EngineTurn &turn) const override;

private:
    // Sends the request with the token; false when Yandex refused it or no answer came, the
    // status and the error text in the delivery.
    bool call(EngineRequest request, std::size_t number, EngineExchange &exchange, Delivery &delivery);
    void addSitemap(const EngineTurn &turn, EngineExchange &exchange, Delivery &delivery);
    // The state of each task still in the queue when the last run ended, kept in the ledger when
    // it changed, and told.
    void readTasks(const EngineTurn &turn, EngineExchange &exchange, Delivery &delivery);
    // The tasks Yandex answered with for the pages sent, kept in the ledger.
    void keepTasks(const EngineTurn &turn, const std::vector<std::pair<std::string, IndexReading>> &tasks,
                   Delivery &delivery);

    std::string m_userId;
    QByteArray m_reply; // the body of the last answer
};
