#include "baidu/baiduprotocol.h"

#include "platform/httpmessage.h"
#include "submit/answerwords.h"
#include "submit/apicall.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <set>

namespace {

// The most addresses Baidu takes in one request.
constexpr std::size_t kBatchLimit = 2000;
// The lists of addresses Baidu did not take, and why.
const std::pair<const char *, const char *> kRefusals[] = {
    {"not_same_site", QT_TRANSLATE_NOOP("Baidu", "Baidu: not on the site")},
    {"not_valid", QT_TRANSLATE_NOOP("Baidu", "Baidu: not a valid address")}};

// Baidu documents an address on http, which carries the token in clear: the same address on
// https, tried first; nothing when the address is on https already or names its own port.
std::optional<std::string> encryptedAddress(const std::string &address)
{
    const HttpAddress parsed = parseHttpAddress(address);
    if (parsed.scheme != "http" || !parsed.portText.empty())
        return std::nullopt;
    return "https://" + parsed.host + parsed.path;
}

// Whether a request that went unanswered over https is to go over http instead: no status came.
bool answeredNothing(int status, const std::string &errorText)
{
    return status == 0 && !errorText.empty();
}

// A push of the pages first to first + count - 1, one address a line.
EngineRequest pushOf(const EngineRequest &turnRequest, const std::string &target, const std::vector<Page> &pages,
                     std::size_t first, std::size_t count)
{
    EngineRequest batch = turnRequest;
    batch.url = target;
    batch.contentType = "text/plain";
    for (std::size_t i = first; i < first + count; ++i)
        batch.body += pages[i].address + (i + 1 < first + count ? "\n" : "");
    batch.addresses = count;
    return batch;
}

// What Baidu's error answers mean, and what the user can do.
std::string baiduErrorText(int code, const std::string &message, const std::string &site)
{
    std::string text = "HTTP " + std::to_string(code) + (message.empty() ? "" : ": " + message);
    if (message == "token is not valid")
        text += ". Copy the token from the API submission page of Baidu's search resource platform into Tools, "
                "Accounts…";
    else if (message == "site error")
        text += ". The site " + site + " is not verified for this token on Baidu's search resource platform"
            + (site.find("://") == std::string::npos
                   ? "; a site on https is named with its scheme, https://" + site + " (Tools, Accounts…)"
                   : "");
    return text;
}

} // namespace

BaiduProtocol::BaiduProtocol(ProgramFiles files)
    : OwnerProtocol(std::move(files), kBaiduCredential, kBaiduApi, {"Baiduspider", "baiduspider", "Baidu"})
{
}

EnginePlan BaiduProtocol::plan(const EngineTurn &turn, EngineExchange &exchange)
{
    const std::string &site = turn.site.baiduSite;
    EnginePlan plan;
    const std::vector<Page> *planned = planPages(
        turn,
        siteOnHost(
            site,
            Phrase::of("Baidu", QT_TRANSLATE_NOOP("Baidu", "Enter the Baidu site for this site (Tools, Accounts…)")),
            "Baidu"),
        exchange, plan);
    if (!planned)
        return plan;
    const std::vector<Page> &pages = *planned;
    const std::string target = withQueryItem(turn.request.action, "site", site);
    for (std::size_t first = 0; first < pages.size(); first += kBatchLimit)
        plan.requests.push_back(
            pushOf(turn.request, target, pages, first, std::min(kBatchLimit, pages.size() - first)));
    return plan;
}

// Each batch with the token added where it goes out; Baidu's answer says what it took, what
// it did not (named among the addresses left out), and how many more it takes today.
// The pushes in turn: the first of one address, whose answer tells how many more Baidu takes
// today, then as many as that leaves, so that no push goes beyond the quota. Only what Baidu says
// it took is recorded: a push whose count does not match what it named as refused is kept
// waiting whole.
Delivery BaiduProtocol::send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange)
{
    Delivery delivery;
    const std::vector<Page> &pages = planned(plan);
    Taking taking = startTaking(turn.section, planned(plan));
    std::vector<Page> &taken = taking.pages;
    const NetworkSettings &network = exchange.network();
    const OwnRequest own = network.ownRequest("Baidu", kAnswerLimit, network.limits.answers);
    const std::string &target = plan.requests.front().url;
    std::size_t refusedCount = 0;
    std::optional<qint64> remain;
    std::size_t next = 0;
    for (std::size_t number = 1; next < pages.size(); ++number) {
        const std::size_t count =
            !remain ? 1 : std::min({kBatchLimit, pages.size() - next, static_cast<std::size_t>(*remain)});
        if (count == 0)
            break;
        exchange.tell(QCoreApplication::translate("Baidu", "Sending the pages"));
        const SendResult result = push(pushOf(turn.request, target, pages, next, count), number, own, exchange);
        const QJsonObject answer = QJsonDocument::fromJson(result.reply).object();
        const int code = result.status;
        delivery.code = code;
        const std::string message = answer.value(QStringLiteral("message")).toString().toStdString();
        if (!result.ok || answer.contains(QStringLiteral("error"))) {
            if (message == "over quota") {
                remain = 0;
                break;
            }
            delivery.errorText = code > 0 ? baiduErrorText(code, message, turn.site.baiduSite) : result.errorText;
            delivery.failedBatch = number;
            return delivery;
        }
        const std::optional<qint64> success = countIn(answer.value(QStringLiteral("success")));
        remain = countIn(answer.value(QStringLiteral("remain")));
        if (!success || !remain) {
            delivery.errorText = "Baidu's answer does not say how many addresses it took";
            delivery.failedBatch = number;
            return delivery;
        }
        std::set<std::string> refused;
        for (const auto &[list, reason] : kRefusals) {
            for (const QJsonValue &address : answer.value(QLatin1String(list)).toArray()) {
                refused.insert(address.toString().toStdString());
                exchange.leftOut({address.toString().toStdString(), Phrase::of("Baidu", reason)});
                OwnerProtocol::refused(turn.section, address.toString().toStdString(), list);
            }
        }
        refusedCount += refused.size();
        if (static_cast<std::size_t>(*success) + refused.size() == count) {
            for (std::size_t i = next; i < next + count; ++i) {
                if (!refused.contains(pages[i].address))
                    taken.push_back(pages[i]);
            }
        }
        next += count;
        delivery.taken = taken.size();
        exchange.taken(delivery.taken);
    }
    delivery.delivered = true;
    tellClearText(delivery);
    const std::size_t waiting = pages.size() - taken.size() - std::min(refusedCount, pages.size() - taken.size());
    if (remain)
        delivery.facts.insert(QStringLiteral("remain"), *remain);
    delivery.facts.insert(QStringLiteral("waiting"), static_cast<qint64>(waiting));
    const Phrase note = quotaNote(taken.size(), waiting, remain && *remain <= 0, {});
    if (!note.empty())
        delivery.notes.push_back(note);
    return delivery;
}

SendResult BaiduProtocol::push(const EngineRequest &batch, std::size_t number, const OwnRequest &own,
                               EngineExchange &exchange)
{
    const std::optional<std::string> encrypted = encryptedAddress(batch.url);
    if (encrypted && !m_inClear) {
        EngineRequest overTls = batch;
        overTls.url = withQueryItem(*encrypted, "token", secret());
        SendResult result = exchange.send(overTls, number, own);
        if (m_overTls || !answeredNothing(result.status, result.errorText)) {
            m_overTls = true;
            return result;
        }
        exchange.undoLastReply();
        m_inClear = true;
    }
    const HttpAddress target = parseHttpAddress(batch.url);
    m_inClear = m_inClear || (!target.isHttps() && !isThisMachine(target.host));
    EngineRequest withToken = batch;
    withToken.url = withQueryItem(batch.url, "token", secret());
    OwnRequest inClear = own;
    inClear.clearTextAllowed = true;
    return exchange.send(withToken, number, inClear);
}

// Once a run: the token went over http, where anyone on the way may read it.
void BaiduProtocol::tellClearText(Delivery &delivery)
{
    if (!m_inClear || m_clearTextTold)
        return;
    m_clearTextTold = true;
    delivery.notes.push_back(Phrase::of(
        "Baidu", QT_TRANSLATE_NOOP("Baidu", "the Baidu token went unencrypted (http), as Baidu documents it")));
}

std::optional<std::string> baiduTokenProblem(THttpCli &client, const NetworkSettings &network,
                                             const std::string &action, const std::string &site,
                                             const std::string &token)
{
    EngineRequest push;
    push.method = EngineRequest::Method::Post;
    push.contentType = "text/plain";
    Redaction secrets;
    secrets.hide(token, std::string(kBaiduCredential.placeholder));
    OwnRequest own = network.ownRequest("Baidu", kAnswerLimit, network.limits.answers);
    ApiAnswer answer;
    if (const std::optional<std::string> encrypted = encryptedAddress(action)) {
        push.url = withQueryItem(withQueryItem(*encrypted, "site", site), "token", token);
        answer = callApi(client, network, push, own, secrets);
    }
    if (answer.status == 0) {
        push.url = withQueryItem(withQueryItem(action, "site", site), "token", token);
        own.clearTextAllowed = true;
        answer = callApi(client, network, push, own, secrets);
    }
    if (answer.status == 0)
        return answer.errorText;
    const std::string message =
        QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("message")).toString().toStdString();
    // Only the refusal of an empty push as such shows that the token and the site are good.
    if (answer.status == 400 && message == "empty content")
        return std::nullopt;
    return baiduErrorText(answer.status, message, site);
}
