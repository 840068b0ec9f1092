/*
 * Turns an HTTP date in any of three written forms into milliseconds since 1970 in UTC. The text
 * is split into words, whose order depends on whether it has a comma, and moment checks and
 * combines them. Text that does not fit gives an empty result.
 */
#include "platform/httpdate.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace {

// A run of separators counts as one, so the double blank in "Nov  6" yields no empty word. The
// words point into text, which must outlive them.
std::vector<std::string_view> wordsOf(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(separators);
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// The whole text must be a number: "08" gives 8, while "6x", an empty text or an overflow gives
// nothing.
std::optional<int> numberOf(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<int> monthOf(std::string_view name)
{
    static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (name == kMonths[i])
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::optional<std::int64_t> moment(std::string_view day, std::string_view month, std::string_view year,
                                   std::string_view time)
{
    const auto dayNumber = numberOf(day);
    const auto monthNumber = monthOf(month);
    auto yearNumber = numberOf(year);
    const std::vector<std::string_view> clock = wordsOf(time, ":");
    // Eight characters in three fields demand leading zeros: "08:49:37" passes, "8:49:37" does
    // not.
    if (!dayNumber || !monthNumber || !yearNumber || clock.size() != 3 || time.size() != 8)
        return std::nullopt;
    // A two-digit year of the obsolete form lies within fifty years of today's century.
    if (year.size() == 2)
        *yearNumber += *yearNumber < 70 ? 2000 : 1900;
    const QDate date(*yearNumber, *monthNumber, *dayNumber);
    const auto hour = numberOf(clock[0]);
    const auto minute = numberOf(clock[1]);
    const auto second = numberOf(clock[2]);
    // QDate rejects days the month does not have, such as 31 February.
    if (!date.isValid() || !hour || !minute || !second)
        return std::nullopt;
    const QTime at(*hour, *minute, *second);
    if (!at.isValid())
        return std::nullopt;
    return QDateTime(date, at, Qt::UTC).toMSecsSinceEpoch();
}

} // namespace

// The weekday is not checked against the date. "Sun, 06 Nov 1994 08:49:37 GMT" gives 784111777000.
std::optional<std::int64_t> httpDateMilliseconds(std::string_view text)
{
    if (const std::size_t comma = text.find(','); comma != std::string_view::npos) {
        // "06 Nov 1994 08:49:37 GMT" or "06-Nov-94 08:49:37 GMT"
        const std::vector<std::string_view> words = wordsOf(text.substr(comma + 1), " -");
        if (words.size() != 5 || words[4] != "GMT")
            return std::nullopt;
        return moment(words[0], words[1], words[2], words[3]);
    }
    // "Sun Nov  6 08:49:37 1994"
    const std::vector<std::string_view> words = wordsOf(text, " ");
    if (words.size() != 5)
        return std::nullopt;
    // This form puts the month before the day and the year last, and names no zone; it is read as
    // UTC.
    return moment(words[2], words[1], words[4], words[3]);
}
