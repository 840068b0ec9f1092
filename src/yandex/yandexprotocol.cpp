#include "yandex/yandexprotocol.h"

#include "submit/answerwords.h"
#include "webmaster/ownercredential.h"
#include "yandex/yandexapi.h"

#include <QJsonObject>

namespace {

constexpr qint64 kAnswerLimit = 64 * 1024;

// The planned path with the user's id in place of its stand-in.
std::string withUserId(std::string url, const std::string &userId)
{
    const std::string standIn = kYandexUserId;
    const std::size_t at = url.find(standIn);
    if (at != std::string::npos)
        url.replace(at, standIn.size(), userId);
    return url;
}

bool isWebAddress(const std::string &source)
{
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

} // namespace

YandexProtocol::YandexProtocol(ProgramFiles files)
    : m_pages(std::move(files))
{
}

std::optional<EngineTurn> YandexProtocol::turn(const TIniFile &catalogue, const std::string &section,
                                               const SiteValues &site, const std::function<std::string()> &) const
{
    EngineRequest request;
    request.method = EngineRequest::Method::Post;
    request.action = catalogue.readString(section, "Action", kYandexApi);
    request.url = request.action;
    return EngineTurn{section, site, request};
}

EnginePlan YandexProtocol::plan(const EngineTurn &turn, EngineExchange &exchange)
{
    const SiteValues &site = turn.site;
    EnginePlan plan;
    if (site.yandexHost.empty()) {
        plan.refusal = "Choose the Yandex host for this site (Tools, Accounts…)";
        return plan;
    }
    if (m_token.empty()) {
        std::string problem;
        m_token = storedCredential(kYandexCredential, problem);
        if (m_token.empty()) {
            plan.refusal = problem.empty() ? "Enter the Yandex OAuth token (Tools, Accounts…)" : problem;
            return plan;
        }
    }
    if (!m_pages.read(site, yandexHostName(site.yandexHost), exchange, plan.refusal))
        return plan;
    const std::string &host = site.yandexHost;
    std::optional<PagesToSend> toSend = m_pages.toSend(
        turn.section, site, [&host](const std::string &address) { return onYandexHost(host, address); },
        "the Yandex host " + host, exchange, plan.refusal);
    if (!toSend)
        return plan;
    if (site.changedPagesOnly)
        plan.changes = toSend->counts;
    const std::string queue = yandexHostPath(kYandexUserId, host) + "recrawl/queue";
    plan.requests.reserve(toSend->pages.size());
    for (const Page &page : toSend->pages)
        plan.requests.push_back(yandexPostUrl(turn.request.action, queue, page.address));
    m_planned.insert_or_assign(turn.section, std::move(toSend->pages));
    return plan;
}

bool YandexProtocol::call(EngineRequest request, std::size_t number, EngineExchange &exchange, Delivery &delivery)
{
    const NetworkSettings &network = exchange.network();
    OwnRequest own = network.ownRequest("Yandex", kAnswerLimit, network.limits.answers);
    own.authorization = yandexAuthorization(m_token);
    // One page a request: the connection serves them all.
    own.keepAlive = true;
    request.url = withUserId(std::move(request.url), m_userId);
    std::string errorText;
    exchange.send(request, number, own, errorText);
    // A server that echoes the token must not leave it in the response file.
    QByteArray reply = exchange.lastReply();
    if (reply.contains(QByteArray::fromStdString(m_token))) {
        reply.replace(QByteArray::fromStdString(m_token), "[OAuth token]");
        exchange.replaceLastReply(reply);
    }
    delivery.code = exchange.client().lastOutcome().statusCode;
    delivery.errorText = errorText;
    return errorText.empty();
}

// A sitemap that Yandex cannot add is told, not a failure: the pages still go.
void YandexProtocol::addSitemap(const EngineTurn &turn, EngineExchange &exchange, Delivery &delivery)
{
    const std::string &source = turn.site.pagesSource;
    if (!isWebAddress(source))
        return;
    exchange.tell(QStringLiteral("Adding the sitemap"));
    const std::string path = yandexHostPath(m_userId, turn.site.yandexHost) + "user-added-sitemaps";
    if (call(yandexPostUrl(turn.request.action, path, source), 1, exchange, delivery))
        delivery.notes.push_back("sitemap added");
    else if (yandexErrorCode(exchange.lastReply()) != "SITEMAP_ALREADY_ADDED")
        delivery.notes.push_back("sitemap not added: " + yandexErrorText(delivery.code, exchange.lastReply(), {}));
    delivery.errorText.clear();
}

// The user's id and the quota first, then one page a request while the quota lasts.
Delivery YandexProtocol::send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange)
{
    Delivery delivery;
    const std::string &host = turn.site.yandexHost;
    const auto failed = [&delivery, &exchange, &host]() {
        if (delivery.code > 0)
            delivery.errorText = yandexErrorText(delivery.code, exchange.lastReply(), host);
        return delivery;
    };
    if (m_userId.empty()) {
        exchange.tell(QStringLiteral("Asking for the user"));
        if (!call(yandexGet(turn.request.action, "user"), 1, exchange, delivery))
            return failed();
        m_userId = parseYandexUserId(exchange.lastReply()).value_or(std::string());
        if (m_userId.empty()) {
            delivery.errorText = "Yandex's answer names no user";
            return delivery;
        }
    }
    exchange.tell(QStringLiteral("Asking for the quota"));
    if (!call(yandexGet(turn.request.action, yandexHostPath(m_userId, host) + "recrawl/quota"), 1, exchange, delivery))
        return failed();
    const std::optional<YandexQuota> quota = parseYandexQuota(exchange.lastReply());
    if (!quota) {
        delivery.errorText = "Yandex's answer tells no quota";
        return delivery;
    }
    addSitemap(turn, exchange, delivery);

    const std::vector<Page> &pages = m_planned.at(turn.section);
    std::vector<Page> &taken = m_taken[turn.section];
    taken.clear();
    qint64 left = quota->remainder;
    bool usedUp = false;
    std::size_t tried = 0;
    exchange.tell(QStringLiteral("Sending the pages"));
    for (; tried < plan.requests.size() && left > 0; ++tried) {
        if (call(plan.requests[tried], tried + 1, exchange, delivery)) {
            taken.push_back(pages[tried]);
            --left;
            delivery.taken = taken.size();
            exchange.taken(delivery.taken);
            continue;
        }
        const QByteArray reply = exchange.lastReply();
        if (delivery.code == 429 || yandexErrorCode(reply) == "QUOTA_EXCEEDED") {
            usedUp = true;
            break;
        }
        if (delivery.code == 400 || delivery.code == 422) {
            const std::string message = yandexErrorMessage(reply);
            exchange.leftOut(
                {pages[tried].address, "Yandex: " + yandexErrorCode(reply) + (message.empty() ? "" : ", " + message)});
            continue;
        }
        delivery.failedBatch = plan.requests.size() > 1 ? tried + 1 : 0;
        return failed();
    }
    delivery.errorText.clear();
    delivery.delivered = true;
    const std::size_t waiting = pages.size() - tried;
    const std::string note = quotaNote(taken.size(), waiting, usedUp || left <= 0,
                                       "quota " + countText(static_cast<std::size_t>(quota->daily)) + " a day");
    if (!note.empty())
        delivery.notes.push_back(note);
    delivery.facts.insert(
        QStringLiteral("quota"),
        QJsonObject{{QStringLiteral("daily"), quota->daily}, {QStringLiteral("remainder"), quota->remainder}});
    delivery.facts.insert(QStringLiteral("waiting"), static_cast<qint64>(waiting));
    return delivery;
}

// What Yandex took counts from now on; what waits is not in the record, so it is offered again.
void YandexProtocol::account(const EngineTurn &turn, const EnginePlan &, const Delivery &)
{
    const auto taken = m_taken.find(turn.section);
    if (taken == m_taken.end())
        return;
    m_pages.took(turn.section, taken->second);
    m_taken.erase(taken);
    m_planned.erase(turn.section);
}

void YandexProtocol::finish()
{
    m_pages.save();
}
