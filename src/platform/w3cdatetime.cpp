/*
 * Turns W3C date texts into milliseconds since 1970 UTC and back. The reader works from front to
 * back: the helpers take what they recognise off the front of a view, so what is left decides
 * which form the text has, and anything left over at the end makes it invalid. w3cText writes in
 * UTC, so a zone given in the original text is not kept.
 */
#include "platform/w3cdatetime.h"

#include <chrono>
#include <cstdio>

namespace {

// Reads exactly `digits` decimal digits at the front of the text.
std::optional<int> takeNumber(std::string_view &text, std::size_t digits)
{
    // The text is shortened only after all its digits have been read, so a failure leaves it as it
    // was.
    if (text.size() < digits)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(digits);
    return value;
}

bool take(std::string_view &text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// The time after the "T" and its zone, in milliseconds from midnight UTC.
std::optional<std::int64_t> readTime(std::string_view text)
{
    const auto hour = takeNumber(text, 2);
    if (!hour || *hour > 23 || !take(text, ':'))
        return std::nullopt;
    const auto minute = takeNumber(text, 2);
    if (!minute || *minute > 59)
        return std::nullopt;
    std::int64_t milliseconds = (*hour * 60 + *minute) * 60'000;
    if (take(text, ':')) {
        const auto second = takeNumber(text, 2);
        // 60 lets a leap second through: "23:59:60" gives 86,400,000, the midnight that follows.
        if (!second || *second > 60)
            return std::nullopt;
        milliseconds += *second * 1000;
        if (take(text, '.')) {
            // The first digit counts hundreds of milliseconds: ".25" gives 200 + 50. After three
            // digits scale is 0, so further ones are read but add nothing, and ".1239" gives 123.
            std::int64_t scale = 100;
            if (text.empty() || text.front() < '0' || text.front() > '9')
                return std::nullopt;
            while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
                milliseconds += (text.front() - '0') * scale;
                scale /= 10;
                text.remove_prefix(1);
            }
        }
    }
    if (text.empty() || text == "Z")
        return milliseconds;
    const char sign = text.front();
    if (sign != '+' && sign != '-')
        return std::nullopt;
    text.remove_prefix(1);
    const auto zoneHour = takeNumber(text, 2);
    if (!zoneHour || *zoneHour > 23 || !take(text, ':'))
        return std::nullopt;
    const auto zoneMinute = takeNumber(text, 2);
    if (!zoneMinute || *zoneMinute > 59 || !text.empty())
        return std::nullopt;
    const std::int64_t offset = (*zoneHour * 60 + *zoneMinute) * 60'000;
    // A clock ahead of UTC shows a later time, so its offset is taken away: "01:00+02:00" gives
    // minus one hour, which falls on the day before once added to midnight. The result may
    // therefore be below zero or beyond 24 hours.
    return sign == '+' ? milliseconds - offset : milliseconds + offset;
}

} // namespace

std::optional<std::int64_t> w3cMilliseconds(std::string_view text)
{
    const auto year = takeNumber(text, 4);
    if (!year)
        return std::nullopt;
    // A part that is not given counts as the first: "2024" is 1 January 2024.
    int month = 1;
    int day = 1;
    if (take(text, '-')) {
        const auto givenMonth = takeNumber(text, 2);
        if (!givenMonth)
            return std::nullopt;
        month = *givenMonth;
        if (take(text, '-')) {
            const auto givenDay = takeNumber(text, 2);
            if (!givenDay)
                return std::nullopt;
            day = *givenDay;
        }
    }
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // The digits alone allow month 13 or 30 February; the calendar check refuses them, with leap
    // years taken into account, before the date is converted to days.
    if (!date.ok())
        return std::nullopt;
    // Negative for dates before 1970.
    const std::int64_t midnight =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::sys_days(date).time_since_epoch()).count();
    if (text.empty())
        return midnight;
    if (!take(text, 'T'))
        return std::nullopt;
    const auto time = readTime(text);
    if (!time)
        return std::nullopt;
    // A zone can carry a moment past the years of four digits, which no text could give back.
    const std::int64_t moment = midnight + *time;
    const auto inMilliseconds = [](std::chrono::year_month_day first) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::sys_days(first).time_since_epoch())
            .count();
    };
    using std::chrono::January;
    // The end is exclusive, so the last millisecond of 9999 still passes. "9999-12-31T23:30-01:00"
    // is half past midnight in the year 10000 and is refused.
    if (moment < inMilliseconds(std::chrono::year(0) / January / 1)
        || moment >= inMilliseconds(std::chrono::year(10000) / January / 1))
        return std::nullopt;
    return moment;
}

std::string w3cText(std::int64_t milliseconds)
{
    const std::chrono::sys_time<std::chrono::milliseconds> moment{std::chrono::milliseconds(milliseconds)};
    // floor goes back to the start of the day even before 1970: -1 gives 1969-12-31 and a time of
    // 23:59:59.999, where plain truncation would give 1970-01-01 and a negative time.
    const auto days = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(days);
    const std::chrono::hh_mm_ss time(moment - days);
    char text[40];
    const int length = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                     static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                                     static_cast<int>(time.seconds().count()));
    std::string written(text, static_cast<std::size_t>(length));
    // Three digits with leading zeros, so 5 milliseconds become ".005" and not ".5"; 1500 is
    // written "1970-01-01T00:00:01.500Z" and 1000 without a fraction.
    if (const auto fraction = time.subseconds().count(); fraction != 0) {
        std::snprintf(text, sizeof text, ".%03d", static_cast<int>(fraction));
        written += text;
    }
    return written + 'Z';
}
