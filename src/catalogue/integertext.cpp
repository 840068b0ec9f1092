/*
 * Converts text to a 32-bit integer, or to nothing when the text is not entirely a number in
 * range. A leading 0x is first rewritten to $, where the caller allows it, so that one hexadecimal
 * branch serves both prefixes; the rest is read as decimal.
 */
#include "catalogue/integertext.h"

#include "platform/text.h"

#include <cstdint>
#include <string>

namespace {

std::optional<std::int32_t> parseHexDigits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = text::hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so value can't overflow its 64 bits however long the text is;
        // leading zeros do no harm.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // The full 32-bit pattern is accepted, so "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> parseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::optional<std::int32_t> parseIntegerText(std::string_view text, HexPrefixes prefixes)
{
    // Declared out here because text becomes a view of it and is used to the end of the function.
    std::string rewritten;
    // Looks only at the very start: " 0x10" with a blank in front is not rewritten and fails as a
    // decimal.
    if (prefixes == HexPrefixes::DollarOrZeroX && text.size() > 2 && text[0] == '0'
        && (text[1] == 'x' || text[1] == 'X')) {
        rewritten = "$";
        rewritten.append(text.substr(2));
        text = rewritten;
    }
    // Only leading blanks are skipped; a tab or a trailing blank makes the text invalid.
    const auto firstNonSpace = text.find_first_not_of(' ');
    if (firstNonSpace == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(firstNonSpace);
    if (text.front() == '$')
        return parseHexDigits(text.substr(1));
    return parseDecimal(text);
}
