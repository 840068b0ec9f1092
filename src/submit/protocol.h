#pragma once

#include "catalogue/inifile.h"
#include "catalogue/programfiles.h"
#include "pages/page.h"
#include "pages/pagechanges.h"
#include "pages/pagesource.h"
#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "platform/phrase.h"
#include "platform/redaction.h"
#include "submit/apicall.h"
#include "submit/enginerequest.h"
#include "submit/pagechecker.h"
#include "submit/siteinfo.h"

#include <QJsonObject>
#include <QString>

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An engine's turn in a run: its section of the catalogue, the site as it stands when the
// turn begins, and the request the section describes.
struct EngineTurn {
    std::string section;
    SiteValues site;
    EngineRequest request;
    std::any data; // what else the protocol read of the section, for its plan
};

// What an engine is to get for the site: its requests, or why it can get nothing. No request
// and no refusal: nothing is to be sent (only changed pages were asked for, and none changed).
struct EnginePlan {
    std::vector<EngineRequest> requests;
    Phrase refusal;
    int refusalCode = 0;               // the HTTP status that told so; 0 when none did
    std::optional<PageCounts> changes; // when only changed pages were to be sent
    // What the engine will not get that it should have; the plan goes ahead all the same.
    std::vector<Phrase> warnings;
    // What else the row is to tell of the plan (pages that could not be checked).
    std::vector<Phrase> notes;
    // The send reads back what the engine's index holds of the pages, and is to come even when
    // no request is planned.
    bool readsBack = false;
    std::any data; // what the protocol planned, for its send
};

// How an engine's requests went.
struct Delivery {
    bool delivered = false;      // every request was answered well
    std::string errorText;       // why one was not
    int code = 0;                // the HTTP status that decided it, 0 when none came
    std::size_t taken = 0;       // how many of the site's addresses the engine took
    std::size_t failedBatch = 0; // the request that failed, counted from 1; 0 when none did
    // What the engine reported of what it took, in words for the report and the log, and as
    // fields for the JSON output.
    std::vector<Phrase> notes;
    QJsonObject facts;
    // What went wrong once the engine had taken what it got (as a plan's warnings do).
    std::vector<Phrase> warnings;
};

// What one of an engine's requests came to: answered well or not, the status of its answer (0
// when none came whole), why it failed (with the run's secrets hidden), and its body as the
// response file keeps it.
struct SendResult {
    bool ok = false;
    int status = 0;
    std::string errorText;
    QByteArray reply;
};

// Whether an engine's 429 is worth waiting for: not where it says the day's quota is used up.
enum class TooManyRequests { Retried, Final };

// What the run does for a protocol while an engine has its turn.
class EngineExchange
{
public:
    virtual ~EngineExchange() = default;

    // How the turn's requests reach the network.
    virtual const NetworkSettings &network() const = 0;
    // A request of the turn that submits nothing (a key file, a token), as callApi makes it,
    // through the run's client, which Skip and Stop end; its reply is not kept.
    virtual ApiAnswer call(const EngineRequest &request, const OwnRequest &own, const Redaction &secrets) = 0;
    // Tells what is being done.
    virtual void tell(const QString &activity) = 0;
    // Waits so long, as an engine's quota asks; Skip and Stop end the wait: false then.
    virtual bool pause(std::int64_t milliseconds) = 0;
    // The site's page list, read once a run for every engine that needs it; throws PageListError
    // when it cannot be read, for every engine that asks.
    virtual const PageList &pageList(const std::string &source) = 0;
    // A page list's bytes at an address, through the run's client; the site's own page source is
    // fetched once a run. Throws PageListError.
    virtual QByteArray fetchPageList(const std::string &address) = 0;
    // The page as it is now (see PageChecker), checked once a run; before: what the last check
    // kept of it.
    virtual const PageCheck &checkPage(const std::string &address, const KeptCheck *before) = 0;
    // Checks these pages ahead, several at once where the site allows it (no Crawl-delay), for
    // checkPage to answer from.
    virtual void checkPages(const std::vector<std::pair<std::string, const KeptCheck *>> &pages) = 0;
    // The robots.txt of the address's origin, read once a run (empty when there is none).
    virtual const RobotsTxt &robotsOf(const std::string &address) = 0;
    // An address of the site's pages that no engine gets, or a sitemap that could not be read:
    // told and logged, once per run.
    virtual void leftOut(const LeftOutAddress &address) = 0;
    virtual void unreadable(const LeftOutAddress &sitemap) = 0;

    // The secrets of the engine's turn (a key, tokens), each with what stands in its place: from
    // now on until the run ends, no reply kept and no text told holds one in any form.
    virtual void hideSecrets(const Redaction &secrets) = 0;
    // Sends one of the engine's requests, the one counted from 1, its reply added to the
    // engine's response file; own: a request of the program's own, else the form as it has
    // always gone. A request that carries a secret tells its status without the server's reason
    // phrase, and a reply to it that cannot be searched for the secrets (compressed, cut at its
    // limit) is kept as not shown.
    // A refusal for a while is tried once more after the wait the engine asks for: a request of
    // the program's own after a 429 (unless tooMany is Final) or a passing server error (500,
    // 502, 503, 504), after its Retry-After, else 5 s; a form engine's after a 429 that names its
    // wait, as it always has. Never more than a minute: a longer wait is told in the error text
    // instead. Skip and Stop end the wait; the retry's reply takes the place of the refusal's.
    virtual SendResult send(const EngineRequest &request, std::size_t number, const std::optional<OwnRequest> &own,
                            TooManyRequests tooMany = TooManyRequests::Retried) = 0;
    // Takes the last reply out of the response file, for a request sent again in its place.
    virtual void undoLastReply() = 0;
    // How many of the site's addresses the engine has taken so far.
    virtual void taken(std::size_t addresses) = 0;
};

// The exchange's call, to hand on where a call outside a run would go through a client.
inline ApiCaller callerThrough(EngineExchange &exchange)
{
    return [&exchange](const EngineRequest &request, const OwnRequest &own, const Redaction &secrets) {
        return exchange.call(request, own, secrets);
    };
}

// A way of submitting to an engine. The run makes one of each kind for a run and asks it, for
// each engine of that kind in turn: what the engine's section makes of it, what the engine is
// to get, and to send that.
class SubmissionProtocol
{
public:
    virtual ~SubmissionProtocol() = default;

    // The engine's turn; nothing when its section leaves it out.
    virtual std::optional<EngineTurn> turn(const TIniFile &catalogue, const std::string &section,
                                           const SiteValues &site,
                                           const std::function<std::string()> &engineCategory) const = 0;
    // May read what every engine of the kind needs (a key file, the pages, a record) at the
    // first engine of the run.
    virtual EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) = 0;
    // Sends what the plan holds; what the engine took counts from then on, for the rest of the
    // run, however the turn ends.
    virtual Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) = 0;
    // Keeps what the engines took once the run has sent: at its end, or when an error ends it.
    virtual void finish() = 0;
    // Whether the engine of the turn reads back what its index holds; a run that only checks
    // passes the others by.
    virtual bool readsBack(const EngineTurn &) const { return false; }
};

// The protocol of an engine kind, as its section names it (Protocol=); one that the program
// does not know is sent as a form.
using ProtocolFactory =
    std::function<std::unique_ptr<SubmissionProtocol>(const std::string &kind, const ProgramFiles &files)>;
