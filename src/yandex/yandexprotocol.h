#pragma once

#include "webmaster/ownerprotocol.h"

#include <string>

// Yandex Webmaster's recrawl queue: the site's pages on the Yandex host that the site file
// names, one address a request, with the OAuth token of the site's owner. Yandex is asked first
// for its quota; what the quota does not hold waits for the next run, where it goes first. A
// sitemap given as an address is added to the host's sitemaps as well.
class YandexProtocol : public OwnerProtocol
{
public:
    explicit YandexProtocol(ProgramFiles files);

    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;

private:
    // Sends the request with the token; false when Yandex refused it or no answer came, the
    // status and the error text in the delivery.
    bool call(EngineRequest request, std::size_t number, EngineExchange &exchange, Delivery &delivery);
    void addSitemap(const EngineTurn &turn, EngineExchange &exchange, Delivery &delivery);

    std::string m_userId;
    QByteArray m_reply; // the body of the last answer
};
