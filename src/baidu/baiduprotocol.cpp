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
constexpr qint64 kAnswerLimit = 1024 * 1024;
// The lists of addresses Baidu did not take, and why.
const std::pair<const char *, const char *> kRefusals[] = {{"not_same_site", "Baidu: not on the site"},
                                                           {"not_valid", "Baidu: not a valid address"}};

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

// What Baidu's error answers mean, and what the user can do.
std::string baiduErrorText(int code, const std::string &message, const std::string &site)
{
    std::string text = "HTTP " + std::to_string(code) + (message.empty() ? "" : ": " + message);
    if (message == "token is not valid")
        text += ". Copy the token from the API submission page of Baidu's search resource platform into Tools, "
                "Accounts…";
    else if (message == "site error")
        text += ". The site " + site + " is not verified for this token on Baidu's search resource platform";
    return text;
}

} // namespace

BaiduProtocol::BaiduProtocol(ProgramFiles files)
    : OwnerProtocol(std::move(files), kBaiduCredential, kBaiduApi)
{
}

EnginePlan BaiduProtocol::plan(const EngineTurn &turn, EngineExchange &exchange)
{
    const std::string &site = turn.site.baiduSite;
    EnginePlan plan;
    const std::vector<Page> *planned = planPages(
        turn,
        siteOnHost(site,
                   Phrase::of(QT_TRANSLATE_NOOP("RunWords", "Enter the Baidu site for this site (Tools, Accounts…)")),
                   "Baidu"),
        exchange, plan);
    if (!planned)
        return plan;
    const std::vector<Page> &pages = *planned;
    const std::string target = withQueryItem(turn.request.action, "site", site);
    for (std::size_t first = 0; first < pages.size(); first += kBatchLimit) {
        EngineRequest &batch = plan.requests.emplace_back(turn.request);
        batch.url = target;
        batch.contentType = "text/plain";
        const std::size_t end = std::min(pages.size(), first + kBatchLimit);
        for (std::size_t i = first; i < end; ++i)
            batch.body += pages[i].address + (i + 1 < end ? "\n" : "");
        batch.addresses = end - first;
    }
    return plan;
}

// Each batch with the token added where it goes out; Baidu's answer says what it took, what
// it did not (named among the addresses left out), and how many more it takes today.
Delivery BaiduProtocol::send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange)
{
    Delivery delivery;
    const std::vector<Page> &pages = planned(turn.section);
    std::vector<Page> &taken = startTaking(turn.section);
    const NetworkSettings &network = exchange.network();
    const OwnRequest own = network.ownRequest("Baidu", kAnswerLimit, network.limits.answers);
    std::size_t waiting = 0;
    std::optional<qint64> remain;
    for (std::size_t number = 1; number <= plan.requests.size(); ++number) {
        const EngineRequest &batch = plan.requests[number - 1];
        if (remain && *remain <= 0) {
            waiting += batch.addresses;
            continue;
        }
        exchange.tell(QCoreApplication::translate("Progress", "Sending the pages"));
        std::string errorText;
        push(batch, number, own, exchange, errorText);
        const QJsonObject answer = QJsonDocument::fromJson(exchange.lastReply()).object();
        const int code = exchange.client().lastOutcome().statusCode;
        delivery.code = code;
        if (!errorText.empty()) {
            const std::string message = answer.value(QStringLiteral("message")).toString().toStdString();
            if (message == "over quota") {
                remain = 0;
                waiting += batch.addresses;
                continue;
            }
            delivery.errorText = code > 0 ? baiduErrorText(code, message, turn.site.baiduSite) : errorText;
            delivery.failedBatch = plan.requests.size() > 1 ? number : 0;
            return delivery;
        }
        std::set<std::string> refused;
        for (const auto &[list, reason] : kRefusals) {
            for (const QJsonValue &address : answer.value(QLatin1String(list)).toArray()) {
                refused.insert(address.toString().toStdString());
                exchange.leftOut({address.toString().toStdString(), reason});
            }
        }
        const std::size_t first = (number - 1) * kBatchLimit;
        for (std::size_t i = first; i < first + batch.addresses; ++i) {
            if (!refused.contains(pages[i].address))
                taken.push_back(pages[i]);
        }
        remain = answer.value(QStringLiteral("remain")).toInteger();
        delivery.taken += static_cast<std::size_t>(answer.value(QStringLiteral("success")).toInteger());
        exchange.taken(delivery.taken);
    }
    delivery.delivered = true;
    tellClearText(delivery);
    if (remain)
        delivery.facts.insert(QStringLiteral("remain"), *remain);
    delivery.facts.insert(QStringLiteral("waiting"), static_cast<qint64>(waiting));
    const Phrase note = quotaNote(taken.size(), waiting, remain && *remain <= 0, {});
    if (!note.empty())
        delivery.notes.push_back(note);
    return delivery;
}

void BaiduProtocol::push(const EngineRequest &batch, std::size_t number, const OwnRequest &own,
                         EngineExchange &exchange, std::string &errorText)
{
    const std::optional<std::string> encrypted = encryptedAddress(batch.url);
    if (encrypted && !m_inClear) {
        EngineRequest overTls = batch;
        overTls.url = withQueryItem(*encrypted, "token", secret());
        exchange.send(overTls, number, own, errorText);
        if (m_overTls || !answeredNothing(exchange.client().lastOutcome().statusCode, errorText)) {
            m_overTls = true;
            return;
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
    exchange.send(withToken, number, inClear, errorText);
}

// Once a run: the token went over http, where anyone on the way may read it.
void BaiduProtocol::tellClearText(Delivery &delivery)
{
    if (!m_inClear || m_clearTextTold)
        return;
    m_clearTextTold = true;
    delivery.notes.push_back(
        Phrase::of(QT_TRANSLATE_NOOP("RunWords", "the Baidu token went unencrypted (http), as Baidu documents it")));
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
    // An empty push is refused as such once the token and the site are good.
    if (answer.status == 401 || message == "token is not valid" || message == "site error")
        return baiduErrorText(answer.status, message, site);
    return std::nullopt;
}
