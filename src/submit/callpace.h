#pragma once

#include <cstdint>
#include <deque>
#include <functional>

// Keeps an engine's calls within a quota of so many a minute: before each one, waits while the
// last perMinute of them all fell within a minute.
class CallPace
{
public:
    // now: the clock in milliseconds; wait: sleeps so long, false when the run was ended meanwhile.
    CallPace(int perMinute, std::function<std::int64_t()> now, std::function<bool(std::int64_t)> wait);
    // False when the wait was ended.
    bool next();

private:
    std::size_t m_perMinute;
    std::function<std::int64_t()> m_now;
    std::function<bool(std::int64_t)> m_wait;
    std::deque<std::int64_t> m_recent;
};
