/*
 * Scans texts byte by byte for blanks, commas and line breaks, takes a run of them as one boundary
 * between keywords or words, and rewrites or cuts the text there.
 */
#include "submit/keywords.h"

namespace {

bool isKeywordSeparator(char c)
{
    return c == ' ' || c == ',';
}

bool isWordBreak(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

} // namespace

std::string JoinLines(std::string_view text)
{
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            joined += ' ';
            ++i;
        } else {
            joined += text[i];
        }
    }
    return joined;
}

std::string FormatKeywords(std::string_view text, char separator)
{
    std::string list;
    list.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size();) {
        if (!isKeywordSeparator(text[i])) {
            list += text[i++];
            continue;
        }
        const std::size_t runStart = i;
        while (i < text.size() && isKeywordSeparator(text[i]))
            ++i;
        // With ';' as separator "a, b," becomes "a; b,": the lone comma at the end stays as typed,
        // while a longer run there is still replaced.
        if (i - runStart == 1 && i == text.size()) {
            list += text[runStart];
        } else {
            list += separator;
            list += ' ';
        }
    }
    return list;
}

std::string GetKeyword(std::string_view text, std::int32_t n)
{
    if (n < 1)
        return {};
    std::string_view keyword;
    std::int32_t number = 0;
    // A leading separator makes keyword 1 empty: " a" gives "a" only from n = 2. Separators at the
    // end add no keyword.
    for (std::size_t i = 0; i < text.size() && number < n;) {
        const std::size_t start = i;
        while (i < text.size() && !isKeywordSeparator(text[i]))
            ++i;
        keyword = text.substr(start, i - start);
        ++number;
        while (i < text.size() && isKeywordSeparator(text[i]))
            ++i;
    }
    return std::string(keyword);
}

std::size_t WordCutPos(std::string_view text, std::int32_t n)
{
    if (n < 1)
        return 0;
    std::size_t cut = text.size();
    std::int32_t runs = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A run counts at its first character, so "one two three" with n = 2 is cut at 7.
        if (isWordBreak(text[i]) && (i == 0 || !isWordBreak(text[i - 1])) && ++runs == n) {
            cut = i;
            break;
        }
    }
    // "one, two" with n = 1 is cut at 4, and dropping the comma gives 3.
    while (cut > 0 && (isWordBreak(text[cut - 1]) || text[cut - 1] == ','))
        --cut;
    return cut;
}
