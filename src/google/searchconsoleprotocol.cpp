/*
 * Submits a site's sitemaps to the Search Console API, reads their status back and inspects the
 * site's pages. turn() makes a request and settings of a catalogue section, plan() checks the site
 * and decides for each sitemap whether it may be left alone, and send() carries the plan out. They
 * share state: plan() prepares m_credentials and reads m_record, which send() uses without a
 * check, so a plan without refusal must come first. ensureToken() leaves the token in m_token,
 * call() the answer in m_reply. finish() saves the record that send() has updated.
 */
#include "google/searchconsoleprotocol.h"

#include "google/googleaddresses.h"
#include "google/indexinspection.h"
#include "google/urlinspection.h"
#include "pages/indexreadings.h"
#include "pages/pagesource.h"
#include "pages/readingorder.h"
#include "pages/sitemap.h"
#include "platform/addresstext.h"
#include "platform/w3cdatetime.h"
#include "submit/dayofreadings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>

namespace {

// The entries of a sitemap; nothing when it cannot be read (it is then submitted, and Google
// says what it makes of it).
std::optional<std::vector<Page>> sitemapEntries(const std::string &sitemap, EngineExchange &exchange)
{
    try {
        return parsePageList(exchange.fetchPageList(sitemap)).entries;
    } catch (const PageListError &) {
        return std::nullopt;
    }
}

// The newest <lastmod> of the entries; nothing when one of them has none.
std::optional<std::int64_t> newestLastModified(const std::vector<Page> &entries)
{
    std::optional<std::int64_t> newest;
    for (const Page &entry : entries) {
        // A single entry without a date makes the whole sitemap's age unknown, since that page
        // could have changed unnoticed. The caller then submits the sitemap rather than skip it.
        if (!entry.lastModified)
            return std::nullopt;
        // The first entry seeds the maximum with its own date: for 100, 300 and 200 the value goes
        // 100, 300, 300. A list without entries gives nothing.
        newest = std::max(newest.value_or(*entry.lastModified), *entry.lastModified);
    }
    return newest;
}

// Encodes a whole address so that it fits in one segment of a path: "a/b" becomes "a%2Fb". With
// its slashes left as they are, the address would split into several segments.
std::string pathSegment(const std::string &text)
{
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

// The address of a sitemap of the property in the API.
std::string sitemapAddress(const std::string &api, const std::string &property, const std::string &sitemap)
{
    return withSlash(api) + "sites/" + pathSegment(property) + "/sitemaps/" + pathSegment(sitemap);
}

// What the shared retry rule said of a wait too long to take ("(retry after 3600 seconds)").
std::string retryNote(const std::string &errorText);

} // namespace

// Where an engine's user tokens are renewed, where its pages are inspected (empty: they are
// not), and how long after Google took a sitemap it goes again for its pages not in the index.
struct SearchConsoleProtocol::Settings {
    std::string token;
    std::string inspection;
    std::int64_t offerAgainAfterMs = 0;
};

namespace {

std::string retryNote(const std::string &errorText)
{
    // The last match is taken, so the same words earlier in the text do no harm. The note keeps
    // its leading space and can be appended to a message as it is.
    const std::size_t note = errorText.rfind(" (retry after ");
    return note == std::string::npos ? std::string() : errorText.substr(note);
}

} // namespace

SearchConsoleProtocol::SearchConsoleProtocol(ProgramFiles files)
    : m_files(std::move(files))
{
}

std::optional<EngineTurn> SearchConsoleProtocol::turn(const TIniFile &catalogue, const std::string &section,
                                                      const SiteValues &site,
                                                      const std::function<std::string()> &) const
{
    const std::string api = catalogue.readString(section, "Action", "");
    if (api.empty())
        return std::nullopt;
    EngineRequest request;
    request.method = EngineRequest::Method::Put;
    request.action = api;
    request.url = api;
    constexpr std::int64_t kDayMs = 86'400'000;
    // An empty inspection address stands for "no inspections": it also keeps plan() from offering
    // unchanged sitemaps again and makes readsBack() false. A negative number of days counts as 0,
    // and the default 7 gives 7 * 86,400,000 = 604,800,000 ms, multiplied in 64 bits because
    // kDayMs is.
    Settings settings{catalogue.readString(section, "TokenAddress", GoogleAddresses().token),
                      catalogue.readInteger(section, "InspectPages", 0) != 0
                          ? catalogue.readString(section, "InspectionAddress", kInspectionApi)
                          : std::string(),
                      std::max(0, catalogue.readInteger(section, "ResubmitAfterDays", 7)) * kDayMs};
    return EngineTurn{section, site, request, settings};
}

// The checks that need only the site's values come first, so a site set up incompletely is refused
// before anything is fetched. A refusal returns at once, and the plan's requests are then not to
// be sent.
EnginePlan SearchConsoleProtocol::plan(const EngineTurn &turn, EngineExchange &exchange)
{
    const SiteValues &site = turn.site;
    EnginePlan plan;
    if (site.googleProperty.empty()) {
        plan.refusal = Phrase::of(
            "Google", QT_TRANSLATE_NOOP("Google", "Choose the Google property for this site (Tools, Accounts…)"));
        return plan;
    }
    if (site.pagesSource.empty()) {
        plan.refusal = Phrase::of(
            "Google",
            QT_TRANSLATE_NOOP("Google",
                              "The site names no sitemap (Pages): Google reads the sitemap from the site itself"));
        return plan;
    }
    // The refusal suggests an address: the site's address with a slash at its end, followed by the
    // bare file name without its folders.
    if (!isWebAddress(site.pagesSource)) {
        const std::string root = withSlash(site.url);
        plan.refusal = Phrase::of(
            "Google",
            QT_TRANSLATE_NOOP("Google",
                              "Google reads a sitemap from the site itself, not from the file %1: serve it "
                              "at %2 and name that address as the site's pages"),
            {Phrase::asIs(site.pagesSource),
             Phrase::asIs(root + QFileInfo(QString::fromStdString(site.pagesSource)).fileName().toStdString())});
        return plan;
    }
    if (!m_credentials.prepare(site.googleKeyFile, std::any_cast<const Settings &>(turn.data).token, plan.refusal))
        return plan;
    if (site.checkOnly) {
        // A check submits nothing, so the plan has no requests. The record is read all the same,
        // because readRecord() sets m_recordPlace, where inspectPages() finds the earlier
        // readings.
        plan.readsBack = readRecord(site, plan.refusal);
        return plan;
    }
    std::vector<std::string> sitemaps{site.pagesSource};
    if (site.googleEachSitemap) {
        std::string problem;
        sitemaps = sitemapsOfIndex(site.pagesSource, exchange, problem);
        if (!problem.empty()) {
            plan.refusal = Phrase::asIs(problem);
            return plan;
        }
    }
    if (!readRecord(site, plan.refusal))
        return plan;
    if (const std::string damage = m_record->damage(); !damage.empty())
        plan.warnings.push_back(Phrase::asIs(damage));
    // Runs parallel to plan.requests: each pass of the loop adds one element to both, and send()
    // pairs them by position. Whoever skips or reorders one must do the same to the other.
    std::vector<PlannedSitemap> &planned = plan.data.emplace<std::vector<PlannedSitemap>>();
    const TakenAddresses &taken = m_record->takenBy(turn.section);
    const Settings &settings = std::any_cast<const Settings &>(turn.data);
    // Loaded at the first sitemap that needs them and then shared by the rest of the loop.
    std::optional<std::unordered_map<std::string, IndexReading>> readings;
    for (const std::string &sitemap : sitemaps) {
        // The reference holds only for this pass, since the next emplace_back may move the
        // elements.
        PlannedSitemap &next = planned.emplace_back(PlannedSitemap{
            sitemap, sitemapAddress(turn.request.action, site.googleProperty, sitemap), std::nullopt, false, 0});
        EngineRequest request = turn.request;
        request.url = next.apiAddress;
        plan.requests.push_back(request);
        if (!site.changedPagesOnly)
            continue;
        const std::optional<std::vector<Page>> entries = sitemapEntries(sitemap, exchange);
        next.newest = entries ? newestLastModified(*entries) : std::nullopt;
        const auto before = taken.find(sitemap);
        // Unchanged means taken with a <lastmod> at least as new as today's: taken with 200, a
        // newest of 200 is unchanged and one of 300 is not. Without a date on either side the
        // sitemap counts as changed.
        next.mayBeUnchanged = next.newest && before != taken.end() && before->second.lastModified
            && *before->second.lastModified >= *next.newest;
        // The order of the tests matters: only a sitemap that may be unchanged is sure to have an
        // entry in the record, so before must not be dereferenced earlier. The code below relies
        // on the same for entries.
        if (!next.mayBeUnchanged || settings.inspection.empty()
            || QDateTime::currentMSecsSinceEpoch() - before->second.taken < settings.offerAgainAfterMs)
            continue;
        try {
            if (!readings)
                readings = indexreadings::latest(m_recordPlace, turn.section);
        } catch (const RecordError &error) {
            plan.warnings.push_back(Phrase::asIs(error.what()));
            // An empty map marks the readings as tried, so the failure is warned of once and not
            // for each sitemap. Without readings no page counts as worth offering, and unchanged
            // sitemaps stay unchanged.
            readings.emplace();
        }
        // Only readings made since Google was last given the sitemap count: an older one cannot
        // tell what that submission achieved.
        next.offeredAgain = static_cast<std::size_t>(std::count_if(entries->begin(), entries->end(),
                                                                   [&readings, &before](const Page &entry) {
            const auto read = readings->find(entry.address);
            return read != readings->end() && read->second.at >= before->second.taken
                && googleOfferAgainHelps(entry, read->second);
        }));
        // One such page is enough to have the whole sitemap submitted again.
        next.mayBeUnchanged = next.offeredAgain == 0;
    }
    return plan;
}

// The record of the site's host, read once a run.
bool SearchConsoleProtocol::readRecord(const SiteValues &site, Phrase &refusal)
{
    const std::string host = QUrl(QString::fromStdString(site.url)).host().toStdString();
    // A failed reading leaves m_record empty, so the same host is tried again at the next call.
    // When the host is the same and the record is there, the takes noted in memory stay in use.
    if (m_record && host == m_host)
        return true;
    m_host = host;
    m_recordPlace = recordPlace(m_files, host);
    try {
        m_record = SubmissionRecord::read(m_recordPlace);
    } catch (const RecordError &error) {
        // Drops the record of an earlier host, which would otherwise be saved by finish() at the
        // new host's place.
        m_record.reset();
        refusal = Phrase::asIs(error.what());
        return false;
    }
    return true;
}

// The sitemaps an index names, or the source alone when it is no index.
std::vector<std::string> SearchConsoleProtocol::sitemapsOfIndex(const std::string &source, EngineExchange &exchange,
                                                                std::string &problem)
{
    exchange.tell(QCoreApplication::translate("Google", "Reading the sitemap index"));
    PageListContent content;
    try {
        content = parsePageList(exchange.fetchPageList(source));
    } catch (const PageListError &error) {
        // The caller tells failure by the problem text, not by the empty list, so each empty
        // result has to set it.
        problem = "The sitemap index " + source + " cannot be read: " + error.what();
        return {};
    }
    if (content.kind != PageListContent::Kind::SitemapIndex)
        return {source};
    std::vector<std::string> sitemaps;
    for (const Page &child : content.entries) {
        // Entries that are not web addresses are left out, and an index with nothing else counts
        // as naming no sitemap.
        if (isWebAddress(child.address))
            sitemaps.push_back(child.address);
    }
    if (sitemaps.empty())
        problem = "The sitemap index " + source + " names no sitemap";
    return sitemaps;
}

// With forceNew the credentials are asked for a new token even if the kept one has not expired.
// The token stays in m_token for call() and for inspectPages(), which does not fetch one itself.
bool SearchConsoleProtocol::ensureToken(EngineExchange &exchange, bool forceNew, Delivery &delivery)
{
    std::string problem;
    int code = 0;
    const std::optional<std::string> token =
        m_credentials.accessToken(callerThrough(exchange), exchange.network(), forceNew, problem, code);
    if (!token) {
        delivery.errorText = problem;
        delivery.code = code;
        return false;
    }
    m_token = *token;
    // Done for each token that comes, before a request here carries it, so that the exchange knows
    // what to hide.
    exchange.hideSecrets(m_credentials.secrets());
    return true;
}

bool SearchConsoleProtocol::call(const EngineRequest &request, std::size_t number, EngineExchange &exchange,
                                 Delivery &delivery)
{
    const NetworkSettings &network = exchange.network();
    // A 401 gets one new token: the one kept may have been revoked before it expired.
    for (bool renewed : {false, true}) {
        // The first pass takes the kept token, the second forces a new one. An expired token thus
        // costs 401, renewal and a second try; a second 401 ends in failure.
        if (!ensureToken(exchange, renewed, delivery))
            return false;
        OwnRequest own = network.ownRequest("Google", kAnswerLimit, network.limits.answers);
        own.authorization = "Bearer " + m_token;
        const SendResult result = exchange.send(request, number, own);
        // Stored on failure too, because the error text below is drawn from the body.
        m_reply = result.reply;
        delivery.code = result.status;
        if (result.ok)
            return true;
        if (result.status == 401 && !renewed) {
            // The request goes out again under the same number, so the refused first answer must
            // not stand as its reply.
            exchange.undoLastReply();
            continue;
        }
        // With an HTTP status, Google's own explanation is used and the wait noted by the retry
        // rule is added. Without one there is no answer to explain, and the error of the transfer
        // is passed on.
        delivery.errorText = result.status == 401 ? "Sign in to Google again (Tools, Accounts…)"
            : result.status > 0
            ? googleErrorText(m_reply, result.status, m_credentials.serviceAccount()) + retryNote(result.errorText)
            : result.errorText;
        return false;
    }
    return false;
}

// Each sitemap submitted and its status read back; with changed sitemaps only, one that Google
// has read since the engine took it, unchanged, and found without fault is only read back.
Delivery SearchConsoleProtocol::send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange)
{
    Delivery delivery;
    if (turn.site.checkOnly) {
        // inspectPages() sends its requests with m_token, and no call() has fetched one on this
        // path.
        if (ensureToken(exchange, false, delivery)) {
            delivery.delivered = true;
            inspectPages(turn, exchange, delivery);
        }
        return delivery;
    }
    QJsonArray sitemaps;
    // What Google was given counts from now on, however the turn ends; kept in the record at the
    // end of the run.
    std::vector<PlannedSitemap> submitted;
    // Runs at every return below, so if the third of five sitemaps fails, the two already
    // submitted are still noted. It must be declared after submitted, which it reads while being
    // destroyed. Outside the changed-only mode newest is empty, so such a take carries no date to
    // compare with later.
    const auto account = qScopeGuard([this, &turn, &submitted] {
        const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
        for (const PlannedSitemap &sitemap : submitted)
            m_record->take(turn.section, sitemap.address, {now, sitemap.newest});
    });
    const auto &planned = std::any_cast<const std::vector<PlannedSitemap> &>(plan.data);
    for (std::size_t number = 1; number <= plan.requests.size(); ++number) {
        const EngineRequest &submit = plan.requests[number - 1];
        // The same address serves both: PUT submits the sitemap and GET reads its status.
        EngineRequest status = submit;
        status.method = EngineRequest::Method::Get;
        const PlannedSitemap &sitemap = planned.at(number - 1);
        // The record alone does not decide: Google's status must confirm that it has read the
        // sitemap since. If it does not, control falls through to the submission.
        if (sitemap.mayBeUnchanged) {
            exchange.tell(QCoreApplication::translate("Google", "Reading the sitemap's status"));
            if (call(status, number, exchange, delivery)) {
                const std::optional<SitemapStatus> read = parseSitemapStatus(m_reply);
                if (read && readSinceTaken(turn.section, sitemap, *read)) {
                    //: %1 is a sitemap's status as Google reports it; the sitemap was not submitted again
                    delivery.notes.push_back(
                        Phrase::of("Google", QT_TRANSLATE_NOOP("Google", "%1, unchanged since"), {read->words()}));
                    sitemaps.append(read->json());
                    continue;
                }
            } else if (delivery.code != 404) {
                // The number is given only when there are several requests: the second of three
                // gives 2, a single one gives 0.
                delivery.failedBatch = plan.requests.size() > 1 ? number : 0;
                return delivery;
            }
            // Removes the text of a 404, which would otherwise stay in a delivery that goes on to
            // succeed.
            delivery.errorText.clear();
        }
        exchange.tell(QCoreApplication::translate("Google", "Submitting the sitemap"));
        if (!call(submit, number, exchange, delivery)) {
            delivery.failedBatch = plan.requests.size() > 1 ? number : 0;
            return delivery;
        }
        // Noted before the status is read back: Google has the sitemap even if that reading fails.
        submitted.push_back(sitemap);
        if (sitemap.offeredAgain > 0)
            delivery.notes.push_back(Phrase::counted(
                "Google",
                QT_TRANSLATE_N_NOOP("Google",
                                    "submitted again for %Ln page(s) Google found or crawled and did not index"),
                static_cast<int>(sitemap.offeredAgain)));
        exchange.tell(QCoreApplication::translate("Google", "Reading the sitemap's status"));
        if (!call(status, number, exchange, delivery))
            return delivery;
        // A status that cannot be parsed only leaves out the note and the fact; the submission
        // still counts.
        if (const std::optional<SitemapStatus> read = parseSitemapStatus(m_reply)) {
            delivery.notes.push_back(read->words());
            sitemaps.append(read->json());
        }
    }
    delivery.delivered = true;
    delivery.facts.insert(QStringLiteral("sitemaps"), sitemaps);
    // Comes after delivered is set: trouble in reading the pages or the ledger is a warning and
    // does not undo the submission.
    if (!std::any_cast<const Settings &>(turn.data).inspection.empty() && turn.site.readIndexStatus)
        inspectPages(turn, exchange, delivery);
    return delivery;
}

// Needs m_recordPlace from readRecord() and a token from ensureToken(). It loads the pages and
// their last readings, puts them in order and inspects as many as today's quota allows.
void SearchConsoleProtocol::inspectPages(const EngineTurn &turn, EngineExchange &exchange, Delivery &delivery)
{
    const SiteValues &site = turn.site;
    const std::string &engine = turn.section;
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    std::vector<Page> pages;
    std::unordered_map<std::string, IndexReading> before;
    int left = 0;
    try {
        pages = exchange.pageList(site.pagesSource).pages;
        before = indexreadings::latest(m_recordPlace, engine);
        // The quota is counted from the kept readings since the day's start, so earlier runs of
        // the same day use it up too.
        left = kInspectionsPerDay - indexreadings::countSince(m_recordPlace, engine, inspectionDayStart(now));
    } catch (const std::exception &error) {
        delivery.warnings.push_back(Phrase::asIs(error.what()));
        return;
    }
    const std::vector<std::string> order = readingOrder(pages, before);
    // A negative rest counts as 0 before the cast, which would turn it into a huge number. With 30
    // pages waiting and 12 inspections left, 12 are inspected.
    const std::size_t today = std::min<std::size_t>(order.size(), static_cast<std::size_t>(std::max(left, 0)));
    const std::string &api = std::any_cast<const Settings &>(turn.data).inspection;
    OwnRequest own = exchange.network().ownRequest("Google", kAnswerLimit, exchange.network().limits.answers);
    own.authorization = "Bearer " + m_token;
    const DayOfReadings day = readDay(
        order, today, kInspectionsPerMinute, exchange,
        [&](const std::string &address) -> std::variant<IndexReading, std::string> {
            // Gives a reading or the text of a failure. An answer that came without error but
            // holds no index status is a failure as well, with a text of its own since Google sent
            // none.
            const ApiAnswer answer =
                exchange.call(inspectionRequest(api, site.googleProperty, address), own, m_credentials.secrets());
            if (const std::optional<IndexStatus> status =
                    answer.errorText.empty() ? parseIndexStatus(answer.body) : std::nullopt)
                return readingOf(*status, QDateTime::currentMSecsSinceEpoch());
            if (answer.errorText.empty())
                return std::string("Google's answer holds no index status");
            return googleErrorText(answer.body, answer.status, m_credentials.serviceAccount());
        },
        [](std::size_t done, std::size_t all) {
        return QCoreApplication::translate("Google", "Inspecting the pages: %1 of %2").arg(done).arg(all);
        });
    keepReadings(m_recordPlace, engine, day, delivery);
    // The earlier readings were loaded before the inspections. Loaded after keepReadings(), they
    // would already include today's, and no page would seem to have come in or dropped out.
    tellInspections(day.read, before, order.size(), day.stopped, delivery);
}

bool SearchConsoleProtocol::readSinceTaken(const std::string &section, const PlannedSitemap &sitemap,
                                           const SitemapStatus &status) const
{
    const TakenAddresses &taken = m_record->takenBy(section);
    const auto before = taken.find(sitemap.address);
    // A missing download time gives false, so the sitemap is submitted. One equal to the time of
    // the take is late enough; errors or a pending state also lead to a new submission.
    const std::optional<std::int64_t> downloaded = w3cMilliseconds(status.lastDownloaded);
    return before != taken.end() && downloaded && *downloaded >= before->second.taken && status.errors == 0
        && !status.pending;
}

bool SearchConsoleProtocol::readsBack(const EngineTurn &turn) const
{
    return !std::any_cast<const Settings &>(turn.data).inspection.empty();
}

void SearchConsoleProtocol::finish()
{
    // No record means that none was read or that the last reading failed, and then nothing is
    // written.
    if (m_record)
        m_record->save(m_recordPlace);
}
