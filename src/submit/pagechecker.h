#pragma once

#include "pages/pagechecks.h"
#include "pages/pagefacts.h"
#include "pages/robotstxt.h"
#include "platform/httpcli.h"
#include "platform/networksettings.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

// What a check of a page came to: what the page says of itself (as it was at the last check,
// when the server answered 304), or why the check could not be made.
struct PageCheck {
    std::optional<PageFacts> facts;
    std::string problem;
    bool unchanged = false; // answered 304
    std::string etag;
    std::string lastModified;

    // What the ledger keeps of it for the next check; only for a check that was made (facts).
    KeptCheck kept() const { return {etag, lastModified, *facts}; }
};

// Checks the pages of a site as they are now, before any is sent: a GET of each with the
// program's User-Agent, conditional on what the last check kept, on the client's kept-alive
// connection, reading at most pageBytes of each; robots.txt read once per origin, its
// Crawl-delay for the program honoured between requests, and all checks within runTime.
class PageChecker
{
public:
    struct Limits {
        qint64 pageBytes = 2 * 1024 * 1024;
        std::chrono::milliseconds pageTime{30'000};
        std::chrono::milliseconds runTime{15 * 60'000};
    };

    // pause: sleeps so long, false when the run was ended meanwhile; now: the clock in milliseconds.
    PageChecker(THttpCli &client, const NetworkSettings &network, Limits limits,
                std::function<bool(std::int64_t)> pause, std::function<std::int64_t()> now);

    PageCheck check(const std::string &address, const KeptCheck *before);
    // The site's robots.txt at the origin of the address, read once; an empty one when there is
    // none (404) or it could not be read (then problem tells why).
    const RobotsTxt &robotsOf(const std::string &address, std::string *problem = nullptr);

private:
    struct Robots {
        RobotsTxt rules;
        std::string problem;
    };
    // Waits for the Crawl-delay since the last request to the origin; false when the run ended.
    bool keepPace(const std::string &origin, const RobotsTxt &robots);

    THttpCli &m_client;
    const NetworkSettings &m_network;
    Limits m_limits;
    std::function<bool(std::int64_t)> m_pause;
    std::function<std::int64_t()> m_now;
    std::int64_t m_started;
    std::map<std::string, Robots> m_robots;         // by origin
    std::map<std::string, std::int64_t> m_lastSent; // by origin
};

// "https://www.example.com" of an address.
std::string originOf(const std::string &address);
