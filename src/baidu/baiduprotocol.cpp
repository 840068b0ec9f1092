#include "baidu/baiduprotocol.h"

#include "pages/pagesource.h"
#include "platform/secretstore.h"
#include "submit/answerwords.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <set>

namespace {

// The most addresses Baidu takes in one request.
constexpr std::size_t kBatchLimit = 2000;
constexpr qint64 kAnswerLimit = 1024 * 1024;
const char *const kTokenName = "baidu-token";
// The lists of addresses Baidu did not take, and why.
const std::pair<const char *, const char *> kRefusals[] = {{"not_same_site", "Baidu: not on the site"},
                                                           {"not_valid", "Baidu: not a valid address"}};

// The host a Baidu site names: "www.example.com", or an address of it.
std::string siteHost(const std::string &site)
{
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(site));
    return url.host().toLower().toStdString();
}

// A query value, percent-encoded but for the characters a URI leaves as they are.
std::string queryValue(const std::string &text)
{
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

std::string hostOf(const std::string &address)
{
    return QUrl(QString::fromStdString(address)).host().toLower().toStdString();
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
    : m_files(std::move(files))
{
}

std::optional<EngineTurn> BaiduProtocol::turn(const TIniFile &catalogue, const std::string &section,
                                              const SiteValues &site, const std::function<std::string()> &) const
{
    const std::string action = catalogue.readString(section, "Action", "");
    if (action.empty())
        return std::nullopt;
    EngineRequest request;
    request.method = EngineRequest::Method::Post;
    request.action = action;
    request.url = action;
    request.contentType = "text/plain";
    return EngineTurn{section, site, request};
}

EnginePlan BaiduProtocol::plan(const EngineTurn &turn, EngineExchange &exchange)
{
    const SiteValues &site = turn.site;
    EnginePlan plan;
    if (site.baiduSite.empty()) {
        plan.refusal = "Enter the Baidu site for this site (Tools, Accounts…)";
        return plan;
    }
    if (site.pagesSource.empty()) {
        plan.refusal = "The site names no page list (Pages): Baidu takes the site's addresses";
        return plan;
    }
    if (!readPagesAndRecord(site, exchange, plan.refusal))
        return plan;
    std::vector<Page> onSite;
    for (const Page &page : m_pages) {
        if (hostOf(page.address) == m_host)
            onSite.push_back(page);
        else
            exchange.leftOut({page.address, "not on the Baidu site " + site.baiduSite});
    }
    if (onSite.empty()) {
        plan.refusal = "No page of " + site.pagesSource + " lies on the Baidu site " + site.baiduSite;
        return plan;
    }
    // Baidu is told of new and changed pages only; a page gone is no page to push.
    const TakenAddresses &taken = m_record->takenBy(turn.section);
    PagesToSend toSend =
        pagesToSend(onSite, taken, site.changedPagesOnly, m_list, [](const std::string &) { return false; });
    if (site.changedPagesOnly)
        plan.changes = toSend.counts;
    // What Baidu has not taken yet (what waited for the quota) goes first.
    std::stable_partition(toSend.pages.begin(), toSend.pages.end(),
                          [&taken](const Page &page) { return !taken.contains(page.address); });
    const std::string target = turn.request.action + (turn.request.action.find('?') == std::string::npos ? "?" : "&")
        + "site=" + queryValue(site.baiduSite);
    for (std::size_t first = 0; first < toSend.pages.size(); first += kBatchLimit) {
        EngineRequest &batch = plan.requests.emplace_back(turn.request);
        batch.url = target;
        const std::size_t end = std::min(toSend.pages.size(), first + kBatchLimit);
        for (std::size_t i = first; i < end; ++i)
            batch.body += toSend.pages[i].address + (i + 1 < end ? "\n" : "");
        batch.addresses = end - first;
    }
    m_planned.insert_or_assign(turn.section, std::move(toSend));
    return plan;
}

// The token, the pages and the record, once a run.
bool BaiduProtocol::readPagesAndRecord(const SiteValues &site, EngineExchange &exchange, std::string &refusal)
{
    if (m_record)
        return true;
    std::string problem;
    m_token = SecretStore::forUser().read(kTokenName, problem).value_or(std::string());
    if (m_token.empty()) {
        refusal = problem.empty() ? "Enter the Baidu token (Tools, Accounts…)" : problem;
        return false;
    }
    exchange.tell(QStringLiteral("Reading the pages"));
    try {
        PageList pages = readPages(site.pagesSource, fetchThrough(exchange.client(), exchange.network()));
        for (const LeftOutAddress &sitemap : pages.unreadable)
            exchange.unreadable(sitemap);
        for (const LeftOutAddress &address : pages.leftOut)
            exchange.leftOut(address);
        m_list = pages.unreadable.empty() ? PageListState::Whole : PageListState::Partial;
        m_pages = std::move(pages.pages);
        m_host = siteHost(site.baiduSite);
        m_recordFile = m_files.recordFile(m_host);
        m_record = SubmissionRecord::read(m_recordFile);
    } catch (const PageListError &error) {
        refusal = error.what();
        return false;
    } catch (const RecordError &error) {
        refusal = error.what();
        return false;
    }
    return true;
}

// Each batch with the token added where it goes out; Baidu's answer says what it took, what
// it did not (named among the addresses left out), and how many more it takes today.
Delivery BaiduProtocol::send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange)
{
    Delivery delivery;
    const std::vector<Page> &pages = m_planned.at(turn.section).pages;
    std::vector<Page> &taken = m_taken[turn.section];
    taken.clear();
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
        EngineRequest withToken = batch;
        withToken.url += "&token=" + queryValue(m_token);
        exchange.tell(QStringLiteral("Sending the pages"));
        std::string errorText;
        exchange.send(withToken, number, own, errorText);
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
    if (remain)
        delivery.facts.insert(QStringLiteral("remain"), *remain);
    if (waiting > 0) {
        delivery.notes.push_back("quota used up today; " + addressCount(waiting) + " waiting for the next run");
        delivery.facts.insert(QStringLiteral("waiting"), static_cast<qint64>(waiting));
    } else if (remain && *remain <= 0) {
        delivery.notes.push_back("quota used up today");
    }
    return delivery;
}

// What Baidu took counts from now on; what waits is not in the record, so that the next run
// with changed pages only offers it again.
void BaiduProtocol::account(const EngineTurn &turn, const EnginePlan &, const Delivery &)
{
    const auto taken = m_taken.find(turn.section);
    if (taken == m_taken.end() || !m_record)
        return;
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    for (const Page &page : taken->second)
        m_record->take(turn.section, page.address, {now, page.lastModified});
    m_taken.erase(taken);
    m_planned.erase(turn.section);
}

void BaiduProtocol::finish()
{
    if (m_record)
        m_record->save(m_recordFile, m_host);
}
