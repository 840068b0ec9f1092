#include "indexnow/indexnowprotocol.h"

#include "forms/formrequest.h"
#include "indexnow/indexnowbatch.h"
#include "indexnow/keycheck.h"
#include "indexnow/keyscope.h"
#include "pages/pagesource.h"
#include "platform/text.h"
#include "platform/urlencoder.h"
#include "submit/answerwords.h"
#include "submit/sending.h"

#include <QCoreApplication>
#include <QDateTime>

#include <utility>

namespace {

const std::string kJsonContentType = "application/json; charset=utf-8";

// What IndexNow's answers mean, after the server's own reason phrase.
std::string indexNowMeaning(int statusCode)
{
    // A status not listed gives an empty text, so nothing is added to the reason for it.
    switch (statusCode) {
    case 400:
        return "invalid format";
    case 403:
        return "the key is not valid (no key file on the site, or it does not hold the key)";
    case 422:
        return "addresses not on the key's host";
    case 429:
        return "too many requests, seen as spam";
    default:
        return {};
    }
}

} // namespace

IndexNowProtocol::IndexNowProtocol(ProgramFiles files)
    : m_files(std::move(files))
{
}

std::optional<EngineTurn> IndexNowProtocol::turn(const TIniFile &catalogue, const std::string &section,
                                                 const SiteValues &site,
                                                 const std::function<std::string()> &engineCategory) const
{
    std::optional<EngineTurn> turn = formTurn(catalogue, section, site, engineCategory);
    // The engine's own crawler, as its section names it (Crawler=Bingbot, CrawlerMeta=bingbot);
    // one that names none is checked as any crawler is.
    if (turn)
        turn->data = Crawler{catalogue.readString(section, "Crawler", "*"),
                             catalogue.readString(section, "CrawlerMeta", {}), section};
    return turn;
}

EnginePlan IndexNowProtocol::plan(const EngineTurn &turn, EngineExchange &exchange)
{
    if (!m_site)
        prepare(turn.site, exchange);
    EnginePlan plan;
    if (!m_site->ready) {
        plan.refusal = m_site->verdict;
        plan.refusalCode = m_site->verdictCode;
        return plan;
    }
    const KeyScope scope(m_site->selected.keyLocation);
    PagesToSend toSend =
        pagesToSend(m_site->selected.pages, m_site->record.takenBy(turn.section), turn.site.changedPagesOnly,
                    m_site->list, [&scope](const std::string &address) { return scope.covers(address); });
    if (!turn.site.pagesUnchecked && m_site->list != PageListState::None) {
        if (turn.site.changedPagesOnly)
            m_site->newChecks.merge(judgeByContent(
                m_site->selected.pages, m_site->record.takenBy(turn.section),
                [&scope](const std::string &address) { return scope.covers(address); }, m_site->keptChecks, exchange,
                toSend, plan.notes));
        leaveOutUnfit(turn, exchange, toSend, plan.notes);
    }
    if (turn.site.changedPagesOnly && !m_site->selected.pages.empty())
        plan.changes = toSend.counts;
    plan.warnings = warningsFor(turn.section, toSend);
    if (!m_site->futureNote.empty())
        plan.notes.push_back(m_site->futureNote);
    if (!plan.changes || !toSend.pages.empty())
        plan.requests = requestsFor(turn, toSend);
    plan.data = std::move(toSend);
    return plan;
}

// The pages the engine's crawler is not to get as they are live now are left out, each told and
// kept; those removed from the site go as they are, to say they are gone.
void IndexNowProtocol::leaveOutUnfit(const EngineTurn &turn, EngineExchange &exchange, PagesToSend &toSend,
                                     std::vector<Phrase> &notes)
{
    const auto removed = toSend.pages.begin() + static_cast<std::ptrdiff_t>(toSend.firstRemoved);
    FitPages fit = fitPages({toSend.pages.begin(), removed}, std::any_cast<const Crawler &>(turn.data),
                            m_site->keptChecks, exchange);
    std::vector<std::pair<std::string, IndexReading>> &told = m_site->told[turn.section];
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    for (const auto &[address, reason] : fit.skipped)
        told.emplace_back(address, IndexReading{now, false, "Skipped: " + reason, "{}", false});
    m_site->newChecks.merge(fit.checks);
    const std::size_t present = fit.pages.size();
    fit.pages.insert(fit.pages.end(), removed, toSend.pages.end());
    toSend.pages = std::move(fit.pages);
    toSend.firstRemoved = present;
    if (const Phrase note = uncheckedNote(fit); !note.empty())
        notes.push_back(note);
}

// The key file first; when it holds the key, the pages, then the record.
void IndexNowProtocol::prepare(const SiteValues &site, EngineExchange &exchange)
{
    SitePlan &plan = m_site.emplace();
    exchange.tell(QCoreApplication::translate("IndexNow", "Checking the IndexNow key file"));
    const KeyCheck check = checkIndexNowKey(callerThrough(exchange), site, exchange.network());
    if (!check.passed) {
        plan.verdict = check.verdict;
        plan.verdictCode = check.statusCode;
        return;
    }
    if (site.pagesSource.empty())
        plan.selected = selectIndexNowPages(site, {});
    else
        readPageList(site, exchange);
    if (plan.verdict.empty())
        readRecord();
}

// The site's pages; a sitemap of its index that cannot be read leaves the others to send, a
// list without an address is no list.
void IndexNowProtocol::readPageList(const SiteValues &site, EngineExchange &exchange)
{
    SitePlan &plan = *m_site;
    exchange.tell(QCoreApplication::translate("IndexNow", "Reading the pages"));
    const PageList *read = nullptr;
    try {
        read = &exchange.pageList(site.pagesSource);
    } catch (const PageListError &error) {
        plan.verdict = Phrase::asIs(error.what());
        return;
    }
    const PageList &pages = *read;
    for (const LeftOutAddress &sitemap : pages.unreadable)
        exchange.unreadable(sitemap);
    plan.unreadableSitemaps = pages.unreadable.size();
    plan.futureNote = futureLastModifiedNote(pages);
    plan.list = pages.unreadable.empty() ? PageListState::Whole : PageListState::Partial;
    if (pages.pages.empty()) {
        plan.verdict =
            Phrase::of("IndexNow",
                       pages.unreadable.empty() ? QT_TRANSLATE_NOOP("IndexNow", "The page list %1 holds no address")
                                                : QT_TRANSLATE_NOOP("IndexNow", "No sitemap of %1 could be read"),
                       {Phrase::asIs(site.pagesSource)});
        return;
    }
    plan.selected = selectIndexNowPages(site, pages.pages);
    for (const LeftOutAddress &address : pages.leftOut)
        exchange.leftOut(address);
    for (const LeftOutAddress &address : plan.selected.leftOut)
        exchange.leftOut(address);
    if (plan.selected.pages.empty())
        plan.verdict = Phrase::of("IndexNow", QT_TRANSLATE_NOOP("IndexNow", "No page of %1 lies on the key's host %2"),
                                  {Phrase::asIs(site.pagesSource), Phrase::asIs(plan.selected.host)});
}

void IndexNowProtocol::readRecord()
{
    SitePlan &plan = *m_site;
    plan.recordPlace = recordPlace(m_files, plan.selected.host);
    try {
        plan.record = SubmissionRecord::read(plan.recordPlace);
    } catch (const RecordError &error) {
        plan.verdict = Phrase::asIs(error.what());
        return;
    }
    plan.recordDamage = plan.record.damage();
    try {
        plan.keptChecks = pagechecks::of(plan.recordPlace);
    } catch (const RecordError &error) {
        plan.verdict = Phrase::asIs(error.what());
        return;
    }
    plan.ready = true;
}

// An engine gets its pages in batches when the site has a page list, else its form, which
// names the key file when it does not lie at the root.
std::vector<EngineRequest> IndexNowProtocol::requestsFor(const EngineTurn &turn, const PagesToSend &toSend) const
{
    if (m_site->list == PageListState::None) {
        // A copy, since the turn's own request is const and must stay as the catalogue gave it.
        EngineRequest form = turn.request;
        if (!turn.site.indexNowKeyLocation.empty()) {
            const std::string field = "keyLocation=" + urlEncode(keyFileAddress(turn.site));
            // A GET form carries its fields in the address, another form in its body.
            std::string &data = form.method == EngineRequest::Method::Get ? form.url : form.body;
            // "ping?" becomes "ping?keyLocation=...", and "ping?url=x" becomes
            // "ping?url=x&keyLocation=...". An empty body takes the field without a separator.
            data += data.ends_with('?') || data.empty() ? field : "&" + field;
        }
        return {form};
    }
    std::vector<EngineRequest> batches;
    for (const IndexNowBatch &batch : indexNowBatches(m_site->selected, toSend.pages)) {
        // Each batch starts as a copy of the form request, so whatever is not overwritten below
        // carries over. The address is the bare action, without the form's fields.
        EngineRequest &post = batches.emplace_back(turn.request);
        post.method = EngineRequest::Method::Post;
        post.url = turn.request.action;
        post.body = batch.body;
        post.contentType = kJsonContentType;
        post.addresses = batch.addresses;
    }
    return batches;
}

// What an engine should have had and did not: pages of sitemaps that could not be read, and
// removed pages held back.
std::vector<Phrase> IndexNowProtocol::warningsFor(const std::string &section, const PagesToSend &toSend) const
{
    std::vector<Phrase> warnings;
    if (!m_site->recordDamage.empty())
        warnings.push_back(Phrase::asIs(m_site->recordDamage));
    if (const std::size_t unreadable = m_site->unreadableSitemaps; unreadable > 0)
        warnings.push_back(Phrase::counted("IndexNow",
                                           QT_TRANSLATE_N_NOOP("IndexNow", "%Ln sitemap(s) could not be read"),
                                           static_cast<int>(unreadable)));
    const int heldBack = static_cast<int>(toSend.counts.heldBack);
    if (heldBack > 0 && m_site->list == PageListState::Partial) {
        warnings.push_back(Phrase::counted(
            "IndexNow",
            QT_TRANSLATE_N_NOOP("IndexNow",
                                "%Ln address(es) removed from the pages held back until every sitemap can be read"),
            heldBack));
    } else if (heldBack > 0) {
        warnings.push_back(Phrase::counted(
            "IndexNow",
            QT_TRANSLATE_N_NOOP("IndexNow",
                                "%Ln address(es) removed from the pages held back: that is more than half of what %1 "
                                "took. If the site did shrink, forget what %1 took (Start over, or zentaporix "
                                "--forget) and run again"),
            heldBack, {Phrase::asIs(section)}));
    }
    return warnings;
}

// What the engine accepted is noted in the record, which counts for the rest of the run and is
// saved at its end.
Delivery IndexNowProtocol::send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange)
{
    const NetworkSettings &network = exchange.network();
    const Delivery delivery = sendInTurn(
        plan.requests, exchange, {network.ownRequest("engine", kAnswerLimit, network.limits.answers), indexNowMeaning});
    noteTaken(m_site->record, turn.section, std::any_cast<const PagesToSend &>(plan.data), delivery.taken,
              QDateTime::currentMSecsSinceEpoch());
    return delivery;
}

// What the engines took goes into the record once, at the end of the run, merged with what
// another run may have written meanwhile.
void IndexNowProtocol::finish()
{
    if (!m_site || !m_site->ready)
        return;
    m_site->record.save(m_site->recordPlace);
    for (const auto &[section, told] : m_site->told)
        indexreadings::add(m_site->recordPlace, section, told);
    pagechecks::keep(m_site->recordPlace, m_site->newChecks, QDateTime::currentMSecsSinceEpoch());
}
