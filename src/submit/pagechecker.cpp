/*
 * Fetches pages through one client and turns the replies into page facts, at a pace the site's
 * robots.txt sets. A check first looks at the time left for the run, then gets the rules of the
 * origin, waits if a delay is due, and sends a conditional GET. The rules and the time of the last
 * request are kept by origin for the life of the checker. An answer with an error status still
 * yields facts; a problem is reported only when no answer came or the check was not begun.
 */
#include "submit/pagechecker.h"

#include "platform/errors.h"
#include "platform/text.h"

#include <QBuffer>
#include <QUrl>

#include <algorithm>

namespace {

std::string field(const std::vector<std::pair<std::string, std::string>> &fields, std::string_view name)
{
    // Header names are compared without regard to case and the first match wins. An absent field
    // gives an empty text, which for ETag and Last-Modified means that the next check sends no
    // such condition.
    for (const auto &[key, value] : fields) {
        if (text::equalsIgnoringCase(key, name))
            return value;
    }
    return {};
}

std::vector<ReplyHeader> replyHeader(const std::vector<std::pair<std::string, std::string>> &fields)
{
    std::vector<ReplyHeader> header;
    header.reserve(fields.size());
    for (const auto &[name, value] : fields)
        header.push_back({name, value});
    return header;
}

} // namespace

std::string originOf(const std::string &address)
{
    const QUrl url(QString::fromStdString(address));
    // The port stays, so one host on two ports counts as two origins, with separate rules and
    // pace.
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

// The time for the run counts from here. m_started calls m_now, so m_now has to stay declared
// before it in the class: members are initialised in the order of their declaration.
PageChecker::PageChecker(THttpCli &client, const NetworkSettings &network, Limits limits,
                         std::function<bool(std::int64_t)> pause, std::function<std::int64_t()> now)
    : m_client(client)
    , m_network(network)
    , m_limits(limits)
    , m_pause(std::move(pause))
    , m_now(std::move(now))
    , m_started(m_now())
{
}

bool PageChecker::keepPace(const std::string &origin, const RobotsTxt &robots)
{
    const std::optional<double> delay = robots.crawlDelay("Zentaporix");
    const auto last = m_lastSent.find(origin);
    if (delay && last != m_lastSent.end()) {
        // With a delay of 2.5 seconds and the last request at 10000, the next is due at 12500; at
        // 11000 the pause is 1500 milliseconds.
        const std::int64_t due = last->second + static_cast<std::int64_t>(*delay * 1000);
        if (const std::int64_t now = m_now(); now < due && !m_pause(due - now))
            return false;
    }
    // Noted before the request goes out, so the delay runs from start to start and not from the
    // end of a reply.
    m_lastSent[origin] = m_now();
    return true;
}

const RobotsTxt &PageChecker::robotsOf(const std::string &address, std::string *problem)
{
    const std::string origin = originOf(address);
    auto known = m_robots.find(origin);
    if (known == m_robots.end()) {
        Robots robots;
        QBuffer body;
        body.open(QIODevice::WriteOnly);
        OwnRequest own = m_network.ownRequest("site", RobotsTxt::kReadLimit,
                                              std::chrono::duration_cast<std::chrono::seconds>(m_limits.pageTime));
        own.keepAlive = true;
        const std::string robotsAddress = origin + "/robots.txt";
        m_network.prepare(m_client, robotsAddress);
        // The request for robots.txt counts too, so the first page of an origin already waits for
        // the delay.
        m_lastSent[origin] = m_now();
        try {
            m_client.Get(robotsAddress, body, own);
            robots.rules = RobotsTxt::parse(body.data().toStdString());
        } catch (const EHttpException &) {
            // No robots.txt (4xx) allows everything; one that cannot be read is told.
            const int status = m_client.lastOutcome().statusCode;
            // A 404 leaves the problem empty, while a 503 or no answer at all sets it; in both
            // cases the rules stay empty.
            if (status < 400 || status >= 500)
                robots.problem = "robots.txt cannot be read: " + m_client.errorText();
        }
        // A failure is kept like a success, so an origin is not asked again. The returned
        // reference stays valid as long as the checker, because a std::map does not move its
        // entries when others are added.
        known = m_robots.emplace(origin, std::move(robots)).first;
    }
    if (problem)
        *problem = known->second.problem;
    return known->second.rules;
}

PageCheck PageChecker::check(const std::string &address, const KeptCheck *before)
{
    PageCheck check;
    if (m_now() - m_started > m_limits.runTime.count()) {
        check.problem = "the time for the checks of this run is over";
        return check;
    }
    const RobotsTxt &robots = robotsOf(address);
    if (!keepPace(originOf(address), robots)) {
        check.problem = "the run was ended";
        return check;
    }
    OwnRequest own = m_network.ownRequest("site", m_limits.pageBytes,
                                          std::chrono::duration_cast<std::chrono::seconds>(m_limits.pageTime));
    own.keepAlive = true;
    // A redirection has to come back as an answer of its own: fitPages reads its location and
    // judges each address on the way.
    own.followRedirections = false;
    if (before && !before->etag.empty())
        own.headerFields.push_back("If-None-Match: " + before->etag);
    if (before && !before->lastModified.empty())
        own.headerFields.push_back("If-Modified-Since: " + before->lastModified);
    QBuffer body;
    body.open(QIODevice::WriteOnly);
    m_network.prepare(m_client, address);
    bool answered = true;
    try {
        m_client.Get(address, body, own);
    } catch (const EHttpException &) {
        // The client also throws for error statuses. A status above 0 means the server did answer,
        // and such an answer becomes facts below.
        answered = m_client.lastOutcome().statusCode > 0;
        if (!answered)
            check.problem = m_client.errorText();
    }
    if (!answered)
        return check;
    const THttpCli::Outcome &outcome = m_client.lastOutcome();
    // A 304 brings no page, so the facts and both validators of the last check are carried over;
    // without them the next check could not be conditional.
    if (outcome.statusCode == 304 && before) {
        check.unchanged = true;
        check.facts = before->facts;
        check.etag = before->etag;
        check.lastModified = before->lastModified;
        return check;
    }
    check.facts =
        readPageFacts(address, outcome.statusCode, replyHeader(outcome.headerFields), body.data().toStdString());
    check.etag = field(outcome.headerFields, "ETag");
    check.lastModified = field(outcome.headerFields, "Last-Modified");
    return check;
}
