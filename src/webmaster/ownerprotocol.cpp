/*
 * Does the planning shared by engines that take a site's pages from its owner. turn() builds the
 * request from the catalogue, and planPages() loads the secret, reads the pages and sifts them,
 * ending early with a refusal in the plan when a step fails. m_pages carries what was read over to
 * the noting of what the engine took, and finish() saves it, so that call belongs at the end of
 * the run.
 */
#include "webmaster/ownerprotocol.h"

#include "platform/addresstext.h"
#include "platform/secretstore.h"

OwnerProtocol::OwnerProtocol(ProgramFiles files, const OwnerCredential &credential, std::string defaultApi,
                             Crawler crawler)
    : m_pages(std::move(files))
    , m_credential(credential)
    , m_defaultApi(std::move(defaultApi))
    , m_crawler(std::move(crawler))
{
}

std::optional<EngineTurn> OwnerProtocol::turn(const TIniFile &catalogue, const std::string &section,
                                              const SiteValues &site, const std::function<std::string()> &) const
{
    EngineRequest request;
    request.method = EngineRequest::Method::Post;
    request.action = catalogue.readString(section, "Action", m_defaultApi);
    request.url = request.action;
    return EngineTurn{section, site, request, {}};
}

OwnerProtocol::EngineSite OwnerProtocol::siteOnHost(const std::string &name, Phrase missing, const std::string &engine)
{
    // The host is worked out once and copied into the test, which can be called after this
    // function has returned.
    const std::string host = addressHost(name);
    return {name, std::move(missing),
            //: An engine's site: "the Bing site https://www.example.com/"
            Phrase::of("Webmaster", QT_TRANSLATE_NOOP("Webmaster", "the %1 site %2"),
                       {Phrase::asIs(engine), Phrase::asIs(name)}),
            host, [host](const std::string &address) { return addressHost(address) == host; }};
}

const std::vector<Page> *OwnerProtocol::planPages(const EngineTurn &turn, const EngineSite &site,
                                                  EngineExchange &exchange, EnginePlan &plan, const OfferAgain *again)
{
    if (site.name.empty()) {
        plan.refusal = site.missing;
        return nullptr;
    }
    // The secret is kept for later turns once it is found; a failed read leaves it empty, so the
    // next turn tries again.
    if (m_secret.empty()) {
        std::string problem;
        m_secret = storedCredential(m_credential, problem);
        if (m_secret.empty()) {
            const Phrase label = m_credential.labelWords();
            // A problem the store tells comes first; without one, a credential that is set but
            // gave no secret is told apart from one not entered yet.
            plan.refusal = !problem.empty() ? Phrase::asIs(problem)
                : credentialSet(m_credential)
                ? unreachableSecret(label)
                : Phrase::of("Webmaster", QT_TRANSLATE_NOOP("Webmaster", "Enter the %1 (Tools, Accounts…)"), {label});
            return nullptr;
        }
        m_hidden.hide(m_secret, std::string(m_credential.placeholder));
    }
    // The exchange has to know what to hide before the page reading below uses it.
    exchange.hideSecrets(m_hidden);
    if (!m_pages.read(turn.site, site.recordHost, exchange, plan.refusal))
        return nullptr;
    // Every engine that reads the record tells its damage, not only the IndexNow ones.
    if (!m_pages.damage().empty())
        plan.warnings.push_back(Phrase::asIs(m_pages.damage()));
    if (!m_pages.futureNote().empty())
        plan.notes.push_back(m_pages.futureNote());
    std::optional<PagesToSend> toSend =
        m_pages.toSend(turn.section, turn.site, site.holds, site.words, exchange, plan.refusal, again);
    if (!toSend)
        return nullptr;
    if (!turn.site.pagesUnchecked && !turn.site.checkOnly) {
        if (turn.site.changedPagesOnly)
            m_pages.judgeByContent(turn.section, site.holds, exchange, *toSend, plan.notes);
        m_pages.leaveOutUnfit(turn.section, m_crawler, exchange, *toSend, plan.notes);
    }
    if (turn.site.changedPagesOnly)
        plan.changes = toSend->counts;
    // The pointer returned aims into the plan's own data: it holds only while the plan exists and
    // its data is not replaced.
    plan.data = std::move(toSend->pages);
    return &std::any_cast<std::vector<Page> &>(plan.data);
}

bool OwnerProtocol::toldBefore(const std::string &section, const std::string &what, const std::string &address) const
{
    // The key has to be built just as in toldNow(), or what was told would not be found again.
    return m_pages.holds(section + " (" + what + ")", address);
}

void OwnerProtocol::toldNow(const std::string &section, const std::string &what, const std::string &address)
{
    m_pages.took(section + " (" + what + ")", {{address, std::nullopt}});
}

void OwnerProtocol::finish()
{
    m_pages.save();
}
