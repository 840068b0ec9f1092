#include "yandex/yandexprotocol.h"

#include "pages/pagesource.h"
#include "submit/answerwords.h"
#include "submit/callpace.h"
#include "yandex/recrawltasks.h"
#include "yandex/yandexapi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>

#include <algorithm>
#include <tuple>

namespace {

// The planned path with the user's id in place of its stand-in.
std::string withUserId(std::string url, const std::string &userId)
{
    const std::string standIn = kYandexUserId;
    const std::size_t at = url.find(standIn);
    if (at != std::string::npos)
        url.replace(at, standIn.size(), userId);
    return url;
}

// Where the record keeps the sitemap Yandex was given.
constexpr const char *kSitemapRecord = "sitemap";

} // namespace

YandexProtocol::YandexProtocol(ProgramFiles files)
    : OwnerProtocol(std::move(files), kYandexCredential, kYandexApi, {"YandexBot", "yandex", "Yandex"})
{
}

// The turn's data: whether the recrawl tasks are kept and read back.
std::optional<EngineTurn> YandexProtocol::turn(const TIniFile &catalogue, const std::string &section,
                                               const SiteValues &site,
                                               const std::function<std::string()> &engineCategory) const
{
    std::optional<EngineTurn> turn = OwnerProtocol::turn(catalogue, section, site, engineCategory);
    // The comparison makes this a bool, the exact type that readsBack(), plan() and send() cast
    // to; any other type would make those casts throw. A catalogue without InspectPages keeps no
    // tasks.
    turn->data = catalogue.readInteger(section, "InspectPages", 0) != 0;
    return turn;
}

bool YandexProtocol::readsBack(const EngineTurn &turn) const
{
    return std::any_cast<bool>(turn.data);
}

void YandexProtocol::readTasks(const EngineTurn &turn, EngineExchange &exchange, Delivery &delivery)
{
    // Only tasks last known to be in progress are asked about. Readings that tell of the index,
    // finished tasks and readings without a task id are passed over.
    std::vector<std::pair<std::string, IndexReading>> waiting;
    try {
        for (auto &[address, reading] : indexreadings::latest(pages().place(), turn.section)) {
            if (!reading.tellsIndex && reading.state == kRecrawlInProgress && !recrawlTaskOf(reading).empty())
                waiting.emplace_back(address, std::move(reading));
        }
    } catch (const RecordError &error) {
        // A record that cannot be read costs a warning and this step; the caller goes on with the
        // rest of the turn.
        delivery.warnings.push_back(Phrase::asIs(error.what()));
        return;
    }
    if (waiting.empty())
        return;
    // The oldest tasks first: they are the likeliest to be done.
    std::sort(waiting.begin(), waiting.end(), [](const auto &a, const auto &b) {
        // The address settles equal times, so the order is the same from run to run.
        return std::tie(a.second.at, a.first) < std::tie(b.second.at, b.first);
    });
    OwnRequest own = exchange.network().ownRequest("Yandex", kAnswerLimit, exchange.network().limits.answers);
    own.authorization = yandexAuthorization(secret());
    own.keepAlive = true;
    CallPace pace(
        kRecrawlReadsPerMinute, [] { return QDateTime::currentMSecsSinceEpoch(); },
        [&exchange](std::int64_t ms) { return exchange.pause(ms); });
    const std::string hostPath = yandexHostPath(m_userId, turn.site.yandexHost);
    std::vector<std::pair<std::string, IndexReading>> changed;
    RecrawlStates states;
    std::optional<std::string> stopped;
    // When the pace refuses another read, the loop ends without a reason in stopped. The tasks not
    // reached keep their old reading and are asked about in a later run.
    for (std::size_t read = 0; read < waiting.size() && pace.next(); ++read) {
        exchange.tell(QCoreApplication::translate("Yandex", "Reading the recrawl tasks: %1 of %2")
                          .arg(read + 1)
                          .arg(waiting.size()));
        const std::string task = recrawlTaskOf(waiting[read].second);
        const ApiAnswer answer = exchange.call(recrawlTaskRequest(turn.request.action, hostPath, task), own, hidden());
        const std::optional<std::string> state =
            answer.errorText.empty() ? parseRecrawlTaskState(answer.body) : std::nullopt;
        if (!state) {
            stopped = answer.status > 0     ? yandexErrorText(answer.status, answer.body, turn.site.yandexHost)
                : !answer.errorText.empty() ? answer.errorText
                                            : std::string("Yandex's answer tells no state");
            // One failed read ends the round, but the states read before it are still stored and
            // told below.
            break;
        }
        ++(*state == "DONE" ? states.done : *state == "FAILED" ? states.failed : states.inProgress);
        // A task still in progress is not written again. Its reading keeps the time it was first
        // noted, and with it the task's place near the front of the next round.
        if (*state != kRecrawlInProgress)
            changed.emplace_back(waiting[read].first,
                                 recrawlReading(task, *state, QDateTime::currentMSecsSinceEpoch()));
    }
    keepTasks(turn, changed, delivery);
    tellRecrawlTasks(states, stopped, delivery);
}

void YandexProtocol::keepTasks(const EngineTurn &turn, const std::vector<std::pair<std::string, IndexReading>> &tasks,
                               Delivery &delivery)
{
    // Yandex already has the pages by the time their tasks are stored, so a failed write is a
    // warning and does not undo the delivery.
    try {
        indexreadings::add(pages().place(), turn.section, tasks);
    } catch (const RecordError &error) {
        delivery.warnings.push_back(Phrase::asIs(error.what()));
    }
}

EnginePlan YandexProtocol::plan(const EngineTurn &turn, EngineExchange &exchange)
{
    const std::string &host = turn.site.yandexHost;
    EnginePlan plan;
    // The record goes by host name alone, "example.com" for "https:example.com:443", while the
    // test for a page also compares scheme and port.
    const std::vector<Page> *pages = planPages(
        turn,
        {host,
         Phrase::of("Yandex", QT_TRANSLATE_NOOP("Yandex", "Choose the Yandex host for this site (Tools, Accounts…)")),
         Phrase::of("Yandex", QT_TRANSLATE_NOOP("Yandex", "the Yandex host %1"), {Phrase::asIs(host)}),
         yandexHostName(host), [&host](const std::string &address) { return onYandexHost(host, address); }},
        exchange, plan);
    if (!pages)
        return plan;
    // Reading back needs both the engine's setting in the catalogue and the site's own wish.
    plan.readsBack = std::any_cast<bool>(turn.data) && turn.site.readIndexStatus;
    // A check sends no pages, so the plan ends without requests and without counts of changes,
    // though the pages have been read and the token loaded.
    if (turn.site.checkOnly) {
        plan.changes.reset();
        return plan;
    }
    const std::string queue = yandexHostPath(kYandexUserId, host) + "recrawl/queue";
    plan.requests.reserve(pages->size());
    // Request i carries page i. send() uses one index for both lists, so no page may be skipped or
    // reordered here.
    for (const Page &page : *pages)
        plan.requests.push_back(yandexPostUrl(turn.request.action, queue, page.address));
    return plan;
}

bool YandexProtocol::call(EngineRequest request, std::size_t number, EngineExchange &exchange, Delivery &delivery)
{
    const NetworkSettings &network = exchange.network();
    OwnRequest own = network.ownRequest("Yandex", kAnswerLimit, network.limits.answers);
    own.authorization = yandexAuthorization(secret());
    // One page a request: the connection serves them all.
    own.keepAlive = true;
    request.url = withUserId(std::move(request.url), m_userId);
    // Yandex's 429 says the day's quota is used up: waiting would not bring it back.
    const SendResult result = exchange.send(request, number, own, TooManyRequests::Final);
    // Kept for failures too: the callers take Yandex's error code and message from it.
    m_reply = result.reply;
    delivery.code = result.status;
    delivery.errorText = result.errorText;
    // Yandex may tell its error in a 2xx: what it says counts, not the status.
    if (result.ok && !yandexErrorCode(m_reply).empty())
        delivery.errorText = "HTTP " + std::to_string(delivery.code);
    // Success means an empty error text, so a 200 that carries an error_code returns false with
    // "HTTP 200", and the callers look up the code in m_reply.
    return delivery.errorText.empty();
}

// A sitemap that Yandex cannot add is told, not a failure: the pages still go.
void YandexProtocol::addSitemap(const EngineTurn &turn, EngineExchange &exchange, Delivery &delivery)
{
    const std::string &source = turn.site.pagesSource;
    // Yandex reads an added sitemap again by itself: it is told once.
    if (!isWebAddress(source) || toldBefore(turn.section, kSitemapRecord, source))
        return;
    exchange.tell(QCoreApplication::translate("Yandex", "Adding the sitemap"));
    const std::string path = yandexHostPath(m_userId, turn.site.yandexHost) + "user-added-sitemaps";
    if (call(yandexPostUrl(turn.request.action, path, source), 1, exchange, delivery)) {
        delivery.notes.push_back(Phrase::of("Yandex", QT_TRANSLATE_NOOP("Yandex", "sitemap added")));
        toldNow(turn.section, kSitemapRecord, source);
    } else if (yandexErrorCode(m_reply) == "SITEMAP_ALREADY_ADDED") {
        // Yandex has the sitemap from elsewhere. Noting it as told spares the next runs the call,
        // and there is nothing to tell the user.
        toldNow(turn.section, kSitemapRecord, source);
    } else {
        // Not noted as told, so the next run offers the sitemap again.
        delivery.notes.push_back(Phrase::of("Yandex", QT_TRANSLATE_NOOP("Yandex", "sitemap not added: %1"),
                                            {Phrase::asIs(yandexErrorText(delivery.code, m_reply, {}))}));
    }
    // call() left its error in the delivery; it has to go, or the sitemap's failure would look
    // like the turn's.
    delivery.errorText.clear();
}

// The user's id and the quota first, then one page a request while the quota lasts.
Delivery YandexProtocol::send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange)
{
    Delivery delivery;
    const std::string &host = turn.site.yandexHost;
    // With a status the text is reworded from Yandex's last answer. Code 0 means no answer came,
    // and the error text from call() stands.
    const auto failed = [this, &delivery, &host]() {
        if (delivery.code > 0)
            delivery.errorText = yandexErrorText(delivery.code, m_reply, host);
        return delivery;
    };
    // The id stays in the object, so later turns save this call.
    if (m_userId.empty()) {
        exchange.tell(QCoreApplication::translate("Yandex", "Asking for the user"));
        if (!call(yandexGet(turn.request.action, "user"), 1, exchange, delivery))
            return failed();
        m_userId = parseYandexUserId(m_reply).value_or(std::string());
        if (m_userId.empty()) {
            delivery.errorText = "Yandex's answer names no user";
            return delivery;
        }
    }
    // A check ends here, before the quota, the sitemap and the pages.
    if (turn.site.checkOnly) {
        readTasks(turn, exchange, delivery);
        delivery.delivered = true;
        return delivery;
    }
    exchange.tell(QCoreApplication::translate("Yandex", "Asking for the quota"));
    if (!call(yandexGet(turn.request.action, yandexHostPath(m_userId, host) + "recrawl/quota"), 1, exchange, delivery))
        return failed();
    const std::optional<YandexQuota> quota = parseYandexQuota(m_reply);
    // Without a remainder the loop below would have no bound, so nothing is sent.
    if (!quota) {
        delivery.errorText = "Yandex's answer tells no quota";
        return delivery;
    }
    const bool keepsTasks = std::any_cast<bool>(turn.data);
    // Old tasks are read before any page goes out. This run's tasks enter the record only after
    // the sending, so they are not asked about right after being made.
    if (keepsTasks && turn.site.readIndexStatus)
        readTasks(turn, exchange, delivery);
    addSitemap(turn, exchange, delivery);

    const std::vector<Page> &pages = planned(plan);
    // Its destructor notes the taken pages on every way out of here, the failing ones included. It
    // refers to the pages inside the plan, which outlives it.
    Taking taking = startTaking(turn.section, planned(plan));
    std::vector<Page> &taken = taking.pages;
    qint64 left = quota->remainder;
    bool usedUp = false;
    std::size_t tried = 0;
    int queued = 0;
    std::vector<std::pair<std::string, IndexReading>> tasks;
    exchange.tell(QCoreApplication::translate("Yandex", "Sending the pages"));
    // Only an accepted page lowers left; pages already queued or refused do not. With 5 pages and
    // a remainder of 2, the answers accepted, 409, accepted bring left to 0 and tried to 3.
    for (; tried < plan.requests.size() && left > 0; ++tried) {
        if (call(plan.requests[tried], tried + 1, exchange, delivery)) {
            // The page counts as taken even if the answer names no task; it then just cannot be
            // followed up.
            if (const std::optional<std::string> task = parseRecrawlTaskId(m_reply); task && keepsTasks)
                tasks.emplace_back(pages[tried].address,
                                   recrawlReading(*task, kRecrawlInProgress, QDateTime::currentMSecsSinceEpoch()));
            taken.push_back(pages[tried]);
            --left;
            delivery.taken = taken.size();
            exchange.taken(delivery.taken);
            continue;
        }
        const QByteArray reply = m_reply;
        if (delivery.code == 409) {
            // Already in Yandex's queue (a page sent yesterday and not crawled yet): Yandex has it.
            taken.push_back(pages[tried]);
            ++queued;
            delivery.taken = taken.size();
            exchange.taken(delivery.taken);
            continue;
        }
        // The break comes before tried is raised, so the page that met the limit counts as
        // waiting: a 429 on the third of 5 pages leaves tried at 2 and 3 pages waiting.
        if (delivery.code == 429 || yandexErrorCode(reply) == "QUOTA_EXCEEDED") {
            usedUp = true;
            break;
        }
        // Yandex rejects this one page, not the run. It is neither taken nor waiting, its reason
        // goes to the ledger, and the next page follows.
        if (delivery.code == 400 || delivery.code == 422) {
            const std::string message = yandexErrorMessage(reply);
            const std::string reason = yandexErrorCode(reply) + (message.empty() ? "" : ", " + message);
            exchange.leftOut({pages[tried].address, Phrase::asIs("Yandex: " + reason)});
            refused(turn.section, pages[tried].address, reason);
            continue;
        }
        // Counted from 1, so a failure on the third of 5 requests gives 3; 0 when there was only
        // one request.
        delivery.failedBatch = plan.requests.size() > 1 ? tried + 1 : 0;
        // The pages accepted before the failure have tasks too, and leaving without this would
        // lose them.
        keepTasks(turn, tasks, delivery);
        return failed();
    }
    keepTasks(turn, tasks, delivery);
    // The last call may have ended in a 409, a refused page or the quota limit, none of which
    // makes the delivery fail.
    delivery.errorText.clear();
    delivery.delivered = true;
    // In the example of 5 pages with tried at 3, 2 wait for the next run.
    const std::size_t waiting = pages.size() - tried;
    const Phrase quotaWords = quota->daily
        //: In brackets after what a quota left: "(quota 100 a day)"
        ? Phrase::of("Yandex", QT_TRANSLATE_NOOP("Yandex", "quota %1 a day"),
                     {Phrase::ofNumber(static_cast<std::uint64_t>(*quota->daily))})
        : Phrase{};
    // Pages that were already queued are taken off, since they used none of the quota: 3 taken
    // with 1 of them queued tells of 2 sent.
    const Phrase note =
        quotaNote(taken.size() - static_cast<std::size_t>(queued), waiting, usedUp || left <= 0, quotaWords);
    if (!note.empty())
        delivery.notes.push_back(note);
    if (queued > 0)
        delivery.notes.push_back(
            Phrase::counted("Yandex", QT_TRANSLATE_N_NOOP("Yandex", "%Ln already in Yandex's recrawl queue"), queued));
    // The remainder is the figure Yandex gave before the sending, not what is left now. A missing
    // daily figure is written as null, so the key is always there.
    delivery.facts.insert(
        QStringLiteral("quota"),
        QJsonObject{{QStringLiteral("daily"), quota->daily ? QJsonValue(*quota->daily) : QJsonValue()},
                    {QStringLiteral("remainder"), quota->remainder}});
    delivery.facts.insert(QStringLiteral("waiting"), static_cast<qint64>(waiting));
    return delivery;
}
