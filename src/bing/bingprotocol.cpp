/*
 * Turns a run's pages into batches for Bing, sends as many as Bing's quota holds and, where the
 * catalogue asks, reads back what Bing knows of the pages it took. The catalogue's settings travel
 * from turn to plan, send and readsBack as a Readings in the turn's data, so these need a turn
 * that was made here. plan builds requests without the key; it is added only as each one goes out.
 * While submitting, the body of the last answer stays in m_reply, which has to be read before the
 * next request overwrites it. Reading back follows only a submission that was delivered.
 */
#include "bing/bingprotocol.h"

#include "bing/bingapi.h"
#include "bing/bingurlinfo.h"
#include "pages/readingorder.h"
#include "submit/answerwords.h"
#include "submit/apicall.h"
#include "submit/dayofreadings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>

#include <algorithm>

namespace {

// Indexes pages without a check: the caller keeps first + count within pages.size().
std::vector<std::string> addressesOf(const std::vector<Page> &pages, std::size_t first, std::size_t count)
{
    std::vector<std::string> addresses;
    for (std::size_t i = first; i < first + count; ++i)
        addresses.push_back(pages[i].address);
    return addresses;
}

// Serves both to turn days into milliseconds and to find the start of the UTC day.
constexpr std::int64_t kDayMs = 86'400'000;

} // namespace

// How the engine's section has Bing's index read back: whether at all, how many pages a day and
// a minute, and how long a page waits before it is offered again.
struct BingProtocol::Readings {
    bool read = false;
    int perDay = kBingReadingsPerDay;
    int perMinute = kBingReadingsPerMinute;
    OfferAgain again;
};

BingProtocol::BingProtocol(ProgramFiles files)
    : OwnerProtocol(std::move(files), kBingCredential, kBingApi, {"Bingbot", "bingbot", "Bing"})
{
}

std::optional<EngineTurn> BingProtocol::turn(const TIniFile &catalogue, const std::string &section,
                                             const SiteValues &site,
                                             const std::function<std::string()> &engineCategory) const
{
    std::optional<EngineTurn> turn = OwnerProtocol::turn(catalogue, section, site, engineCategory);
    Readings readings;
    readings.read = catalogue.readInteger(section, "InspectPages", 0) != 0;
    // A negative number in the catalogue becomes 0, which leaves no readings for the day; the rate
    // per minute is held at 1 or more.
    readings.perDay = std::max(0, catalogue.readInteger(section, "InspectionsPerDay", kBingReadingsPerDay));
    readings.perMinute = std::max(1, catalogue.readInteger(section, "InspectionsPerMinute", kBingReadingsPerMinute));
    // The wait is kept in milliseconds: the default 7 days give 7 * 86,400,000 = 604,800,000.
    readings.again = {std::max(0, catalogue.readInteger(section, "ResubmitAfterDays", 7)) * kDayMs,
                      bingOfferAgainHelps};
    turn->data = readings;
    return turn;
}

EnginePlan BingProtocol::plan(const EngineTurn &turn, EngineExchange &exchange)
{
    const std::string &site = turn.site.bingSite;
    const auto &readings = std::any_cast<const Readings &>(turn.data);
    EnginePlan plan;
    // The rule for offering pages again is passed only when the catalogue has the index read;
    // otherwise planPages gets a null pointer for it. A null result ends the planning with the
    // plan as planPages left it.
    const std::vector<Page> *pages = planPages(
        turn,
        siteOnHost(
            site,
            Phrase::of("Bing", QT_TRANSLATE_NOOP("Bing", "Choose the Bing site for this site (Tools, Accounts…)")),
            "Bing"),
        exchange, plan, readings.read ? &readings.again : nullptr);
    if (!pages)
        return plan;
    plan.readsBack = readings.read && turn.site.readIndexStatus;
    // A run that only checks gets no requests, and its changes are cleared.
    if (turn.site.checkOnly) {
        plan.changes.reset();
        return plan;
    }
    // Batch n starts at page (n - 1) * kBingBatchLimit, and submit counts on that to find a
    // batch's pages again. 1,200 pages give batches of 500, 500 and 200.
    for (std::size_t first = 0; first < pages->size(); first += kBingBatchLimit) {
        const std::size_t count = std::min(kBingBatchLimit, pages->size() - first);
        plan.requests.push_back(bingSubmitUrlBatch(turn.request.action, site, addressesOf(*pages, first, count)));
    }
    return plan;
}

// Leaves the answer's body in m_reply and its status in the delivery whether or not the call
// succeeds, so that submit can still look into a refusal.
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
    // A status of 0 means no HTTP answer came, so there is nothing of Bing's to quote and the
    // sending's own error text is used.
    delivery.errorText = result.status > 0 ? bingErrorText(result.status, m_reply, site) : result.errorText;
    return false;
}

Delivery BingProtocol::send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange)
{
    Delivery delivery = submit(turn, plan, exchange);
    const auto &readings = std::any_cast<const Readings &>(turn.data);
    // An empty plan and a used-up quota count as delivered too, so the readings also take place on
    // a run that sent nothing.
    if (delivery.delivered && readings.read && turn.site.readIndexStatus)
        readBack(turn, readings, exchange, delivery);
    return delivery;
}

// Bing is asked what it takes today, then gets as many batches as that holds, the last one
// cut to what is left.
Delivery BingProtocol::submit(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange)
{
    Delivery delivery;
    // With nothing to send, not even the quota is asked for.
    if (plan.requests.empty()) {
        delivery.delivered = true;
        return delivery;
    }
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
    // The tighter of the two quotas rules: 100 for the day and 40 for the month let 40 pages
    // through.
    qint64 left = std::min(quota->daily, quota->monthly);
    bool usedUp = false;
    // With 1,200 pages planned and 700 left, batch 1 goes whole and leaves 200, batch 2 is rebuilt
    // with the 200 pages from index 500 on, and the loop ends at 0 with 500 pages waiting. The
    // condition left > 0 also keeps the cast below from making a huge count of a negative number.
    for (std::size_t number = 1; number <= plan.requests.size() && left > 0; ++number) {
        const std::size_t first = (number - 1) * kBingBatchLimit;
        const EngineRequest &planned = plan.requests[number - 1];
        const std::size_t count = std::min(planned.addresses, static_cast<std::size_t>(left));
        const EngineRequest batch = count == planned.addresses
            ? planned
            : bingSubmitUrlBatch(turn.request.action, site, addressesOf(pages, first, count));
        exchange.tell(QCoreApplication::translate("Bing", "Sending the pages"));
        if (!call(batch, number, site, exchange, delivery)) {
            // Any refusal but a used-up quota ends the run as failed, with the earlier batches
            // still counted as taken. The batch is numbered only when there are several.
            if (!bingQuotaUsedUp(m_reply)) {
                delivery.failedBatch = plan.requests.size() > 1 ? number : 0;
                return delivery;
            }
            // Running out of quota midway is no failure: the error text that call has set is
            // dropped, and the remaining pages count as waiting.
            delivery.errorText.clear();
            usedUp = true;
            break;
        }
        // Pages join the taken ones only after Bing accepted their batch, so a refused batch adds
        // none.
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
    // These are the numbers Bing gave before the sending, not reduced by what was sent.
    delivery.facts.insert(
        QStringLiteral("quota"),
        QJsonObject{{QStringLiteral("daily"), quota->daily}, {QStringLiteral("monthly"), quota->monthly}});
    delivery.facts.insert(QStringLiteral("waiting"), static_cast<qint64>(waiting));
    return delivery;
}

// Looks at the catalogue's setting alone, whereas plan and send also require the site's
// readIndexStatus.
bool BingProtocol::readsBack(const EngineTurn &turn) const
{
    return std::any_cast<const Readings &>(turn.data).read;
}

// What Bing knows of the pages it took, the day's readings going first to those taken since they
// were last read, then to those never read, then to the longest unchecked.
void BingProtocol::readBack(const EngineTurn &turn, const Readings &readings, EngineExchange &exchange,
                            Delivery &delivery)
{
    const std::string &site = turn.site.bingSite;
    const std::string &engine = turn.section;
    const RecordPlace &place = pages().place();
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const EngineSite bingSite = siteOnHost(site, {}, "Bing");
    std::unordered_map<std::string, IndexReading> before;
    int left = 0;
    // If the records can't be read, the readings are skipped with a warning; the submission stays
    // delivered.
    try {
        before = indexreadings::latest(place, engine);
        // now % kDayMs is the time since midnight UTC, so the readings made since then are taken
        // off the day's allowance: 1,000 a day with 940 made leaves 60.
        left = readings.perDay - indexreadings::countSince(place, engine, now - now % kDayMs);
    } catch (const RecordError &error) {
        delivery.warnings.push_back(Phrase::asIs(error.what()));
        return;
    }
    const std::vector<std::string> order = readingOrder(pages().takenPages(engine, bingSite.holds), before);
    // More readings than the allowance may already be recorded, for instance after the catalogue's
    // number was lowered; a negative rest then counts as 0.
    const std::size_t today = std::min<std::size_t>(order.size(), static_cast<std::size_t>(std::max(left, 0)));
    OwnRequest own = exchange.network().ownRequest("Bing", kAnswerLimit, exchange.network().limits.answers);
    own.keepAlive = true;
    // For each address the function gives either a reading or the text of what went wrong.
    const DayOfReadings day = readDay(
        order, today, readings.perMinute, exchange,
        [&](const std::string &address) -> std::variant<IndexReading, std::string> {
            const ApiAnswer answer = exchange.call(
                withBingKey(bingUrlInfoRequest(turn.request.action, site, address), secret()), own, hidden());
            const std::optional<BingUrlInfo> info =
                answer.errorText.empty() && !isBingError(answer.body) ? parseBingUrlInfo(answer.body) : std::nullopt;
            if (info)
                return bingReading(*info, QDateTime::currentMSecsSinceEpoch());
            // No HTTP answer came, so the error text of the call itself is given.
            if (!answer.errorText.empty() && answer.status == 0)
                return answer.errorText;
            if (isBingError(answer.body) || !answer.errorText.empty())
                return bingErrorText(answer.status, answer.body, site);
            // Reached when the call succeeded and the body is no Bing error, yet holds no usable
            // HttpStatus.
            return std::string("Bing's answer tells nothing of the page");
        },
        [](std::size_t done, std::size_t all) {
        return QCoreApplication::translate("Bing", "Reading what Bing knows of the pages: %1 of %2").arg(done).arg(all);
        });
    keepReadings(place, engine, day, delivery);
    // before was fetched ahead of the new readings, which makes it the state to compare them with.
    tellBingReadings(day.read, before, order.size(), day.stopped, delivery);
}
