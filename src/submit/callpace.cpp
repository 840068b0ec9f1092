/*
 * Keeps the times of the latest calls, oldest first and at most perMinute of them, in a sliding
 * window.
 */
#include "submit/callpace.h"

CallPace::CallPace(int perMinute, std::function<std::int64_t()> now, std::function<bool(std::int64_t)> wait)
    : m_perMinute(static_cast<std::size_t>(perMinute))
    , m_now(std::move(now))
    , m_wait(std::move(wait))
{
}

bool CallPace::next()
{
    constexpr std::int64_t kMinuteMs = 60'000;
    if (m_recent.size() == m_perMinute) {
        // With perMinute 2 and calls at 0 and 10,000 ms, a third at 20,000 waits 40,000.
        const std::int64_t free = m_recent.front() + kMinuteMs;
        if (const std::int64_t now = m_now(); now < free && !m_wait(free - now))
            return false;
        m_recent.pop_front();
    }
    m_recent.push_back(m_now());
    return true;
}
