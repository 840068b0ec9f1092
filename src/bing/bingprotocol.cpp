#include "bing/bingprotocol.h"

#include "bing/bingapi.h"
#include "submit/answerwords.h"
#include "submit/apicall.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>

namespace {

std::vector<std::string> addressesOf(const std::vector<Page> &pages, std::size_t first, std::size_t count)
{
    std::vector<std::string> addresses;
    for (std::size_t i = first; i < first + count; ++i)
        addresses.push_back(pages[i].address);
    return addresses;
}

} // namespace

BingProtocol::BingProtocol(ProgramFiles files)
    : OwnerProtocol(std::move(files), kBingCredential, kBingApi)
{
}

EnginePlan BingProtocol::plan(const EngineTurn &turn, EngineExchange &exchange)
{
    const std::string &site = turn.site.bingSite;
    EnginePlan plan;
    const std::vector<Page> *pages = planPages(
        turn,
        siteOnHost(
            site,
            Phrase::of("Bing", QT_TRANSLATE_NOOP("Bing", "Choose the Bing site for this site (Tools, Accounts…)")),
            "Bing"),
        exchange, plan);
    if (!pages)
        return plan;
    for (std::size_t first = 0; first < pages->size(); first += kBingBatchLimit) {
        const std::size_t count = std::min(kBingBatchLimit, pages->size() - first);
        plan.requests.push_back(bingSubmitUrlBatch(turn.request.action, site, addressesOf(*pages, first, count)));
    }
    return plan;
}

bool BingProtocol::call(const EngineRequest &request, std::size_t number, const std::string &site,
                        EngineExchange &exchange, Delivery &delivery)
{
    const NetworkSettings &network = exchange.network();
    OwnRequest own = network.ownRequest("Bing", kAnswerLimit, network.limits.answers);
    own.keepAlive = true;
    const SendResult result = exchange.send(withBingKey(request, secret()), number, own);
    m_reply = result.reply;
    delivery.code = result.status;
    // Bing may tell its error in a 200: what it says counts, not the status.
    if (result.ok && !isBingError(m_reply))
        return true;
    delivery.errorText = result.status > 0 ? bingErrorText(result.status, m_reply, site) : result.errorText;
    return false;
}

// Bing is asked what it takes today, then gets as many batches as that holds, the last one
// cut to what is left.
Delivery BingProtocol::send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange)
{
    Delivery delivery;
    const std::string &site = turn.site.bingSite;
    const std::vector<Page> &pages = planned(plan);
    Taking taking = startTaking(turn.section, planned(plan));
    std::vector<Page> &taken = taking.pages;
    exchange.tell(QCoreApplication::translate("Bing", "Asking for the quota"));
    EngineRequest askQuota = bingGet(turn.request.action, "GetUrlSubmissionQuota");
    askQuota.url = withQueryItem(askQuota.url, "siteUrl", site);
    if (!call(askQuota, 1, site, exchange, delivery))
        return delivery;
    const std::optional<BingQuota> quota = parseBingQuota(m_reply);
    if (!quota) {
        delivery.errorText = "Bing's answer tells no quota";
        return delivery;
    }
    qint64 left = std::min(quota->daily, quota->monthly);
    bool usedUp = false;
    for (std::size_t number = 1; number <= plan.requests.size() && left > 0; ++number) {
        const std::size_t first = (number - 1) * kBingBatchLimit;
        const EngineRequest &planned = plan.requests[number - 1];
        const std::size_t count = std::min(planned.addresses, static_cast<std::size_t>(left));
        const EngineRequest batch = count == planned.addresses
            ? planned
            : bingSubmitUrlBatch(turn.request.action, site, addressesOf(pages, first, count));
        exchange.tell(QCoreApplication::translate("Bing", "Sending the pages"));
        if (!call(batch, number, site, exchange, delivery)) {
            if (!bingQuotaUsedUp(m_reply)) {
                delivery.failedBatch = plan.requests.size() > 1 ? number : 0;
                return delivery;
            }
            delivery.errorText.clear();
            usedUp = true;
            break;
        }
        taken.insert(taken.end(), pages.begin() + static_cast<std::ptrdiff_t>(first),
                     pages.begin() + static_cast<std::ptrdiff_t>(first + count));
        left -= static_cast<qint64>(count);
        delivery.taken = taken.size();
        exchange.taken(delivery.taken);
    }
    delivery.delivered = true;
    const std::size_t waiting = pages.size() - taken.size();
    // What is left once the run has sent.
    const Phrase quotaWords =
        //: In brackets after what a quota left: "(quota 0 left today)"
        Phrase::of("Bing", QT_TRANSLATE_NOOP("Bing", "quota %1 left today"),
                   {Phrase::ofNumber(static_cast<std::uint64_t>(usedUp ? 0 : std::max<qint64>(left, 0)))});
    const Phrase note = quotaNote(taken.size(), waiting, usedUp || left <= 0, quotaWords);
    if (!note.empty())
        delivery.notes.push_back(note);
    delivery.facts.insert(
        QStringLiteral("quota"),
        QJsonObject{{QStringLiteral("daily"), quota->daily}, {QStringLiteral("monthly"), quota->monthly}});
    delivery.facts.insert(QStringLiteral("waiting"), static_cast<qint64>(waiting));
    return delivery;
}
