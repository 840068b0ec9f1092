/*
 * Turns a catalogue value into the text sent for a site. expandPlaceholder returns literals as
 * they are and compares the upper-cased name between the percent signs with the known names in
 * turn, the first match deciding. Keyword lists and the description are also cut to limits read by
 * ParseFieldLimits. The last two functions work out an engine's category from its category file.
 */
#include "submit/placeholders.h"

#include "catalogue/captiontext.h"
#include "catalogue/integertext.h"
#include "platform/addresstext.h"
#include "platform/ansi.h"
#include "platform/text.h"
#include "submit/keywords.h"

#include <QUrl>

namespace {

std::int32_t limitOrZero(std::string_view text)
{
    return parseIntegerText(text, HexPrefixes::DollarOnly).value_or(0);
}

// A limit of 0 means none, and the character limit wins: with 200 and 30 the word limit is not
// looked at. A negative character limit gives an empty text before the cast could make a huge
// number of it.
std::string cutByLimits(const std::string &text, std::int32_t charLimit, std::int32_t wordLimit)
{
    if (charLimit != 0)
        return charLimit < 0 ? std::string()
                             : text.substr(0, text::characterCut(text, static_cast<std::size_t>(charLimit)));
    if (wordLimit != 0)
        return text.substr(0, WordCutPos(text, wordLimit));
    return text;
}

// The number n of KEYWORD1 to KEYWORD10, 0 for any other name.
std::int32_t keywordNumber(const std::string &name)
{
    for (std::int32_t n = 1; n <= 10; ++n) {
        if (name == "KEYWORD" + std::to_string(n))
            return n;
    }
    return 0;
}

} // namespace

// One character of any kind separates the closing "%" from the limits: in "%KEYWORDS%:100,5"
// closingPosition is 10, the suffix is ":100,5" and the limits are 100 and 5. The caller must set
// both beforehand, as an absent text leaves its limit untouched.
void ParseFieldLimits(std::string_view value, std::size_t closingPosition, std::int32_t &charLimit,
                      std::int32_t &wordLimit)
{
    const std::string_view suffix = closingPosition < value.size() ? value.substr(closingPosition) : std::string_view();
    if (suffix.size() < 2)
        return;
    const std::string_view limits = suffix.substr(1);
    const auto comma = limits.find(',');
    charLimit = limitOrZero(limits.substr(0, comma));
    if (comma == std::string_view::npos || comma + 1 == limits.size())
        return;
    const std::string_view words = limits.substr(comma + 1);
    // Text after a second comma is ignored.
    wordLimit = limitOrZero(words.substr(0, words.find(',')));
}

std::string expandPlaceholder(std::string_view value, const SiteValues &site,
                              const std::function<std::string()> &engineCategory)
{
    if (value.empty() || value.front() != '%')
        return std::string(value);
    const auto closing = value.find('%', 1);
    // For "%URL", which has no closing sign, this is 5, so the name below takes the remaining 3
    // characters and no limits are found.
    const std::size_t closingPosition = closing == std::string_view::npos ? value.size() + 1 : closing + 1;
    const std::string name = text::upper(value.substr(1, closingPosition - 2));
    std::int32_t charLimit = 0;
    std::int32_t wordLimit = 0;

    if (name == "URL")
        return asciiAddress(site.url);
    if (name == "URLWOHTTP") {
        const std::string url = asciiAddress(site.url);
        return url.starts_with("http://") ? url.substr(7) : url;
    }
    for (const SiteField &field : kSiteFields) {
        // The name is empty for "%%"; without the first test it would match a field that has no
        // placeholder.
        if (!field.placeholder.empty() && name == field.placeholder)
            return site.*field.text;
    }
    if (name == "KEYWORDS" || name == "KEYWORDSSPACE") {
        ParseFieldLimits(value, closingPosition, charLimit, wordLimit);
        return cutByLimits(FormatKeywords(site.keywords, name == "KEYWORDS" ? ',' : ' '), charLimit, wordLimit);
    }
    if (const std::int32_t n = keywordNumber(name); n != 0)
        return GetKeyword(site.keywords, n);
    if (name == "DESCRIPTION") {
        ParseFieldLimits(value, closingPosition, charLimit, wordLimit);
        // Here the limits count the text as typed, before its lines are joined, whereas keywords
        // are cut after formatting.
        return JoinLines(cutByLimits(site.description, charLimit, wordLimit));
    }
    if (name == "CATEGORY")
        return engineCategory();
    if (name == "LANGUAGE")
        return site.language;
    // A country entry is a code of two characters, ": " and the name.
    if (name == "COUNTRY") {
        // "DE: Germany" is cut after its fourth character, leaving "Germany"; an entry with no
        // more than that gives an empty text.
        const std::size_t nameStart = text::characterCut(site.country, 4);
        return nameStart < site.country.size() ? site.country.substr(nameStart) : std::string();
    }
    if (name == "COUNTRYSHORT")
        return site.country.substr(0, text::characterCut(site.country, 2));
    return {};
}

std::string engineCategoryValue(const TIniFile &categoryFile, std::uint8_t choice, int mainCategoryPosition)
{
    std::int32_t entry = choice;
    // Positions count from 0 and keys from 1, so the third main category reads key 3 and -1, for
    // none, reads key 0.
    if (entry == 0)
        entry = categoryFile.readInteger("Automatic", std::to_string(mainCategoryPosition + 1), 0);
    return GetCategoryValue(categoryFile.readString("Original", std::to_string(entry), {}));
}

std::string categoryOfEngine(const SiteValues &site, int engineIndex, const std::optional<QString> &categoryFile)
{
    if (!categoryFile)
        return {};
    const bool hasRoom = engineIndex >= 0 && static_cast<std::size_t>(engineIndex) < site.engineCategory.size();
    // An index outside the stored choices counts as choice 0, which leads to the automatic
    // mapping.
    const std::uint8_t choice = hasRoom ? site.engineCategory[static_cast<std::size_t>(engineIndex)] : 0;
    return engineCategoryValue(TIniFile(*categoryFile), choice, site.categoryPosition);
}
