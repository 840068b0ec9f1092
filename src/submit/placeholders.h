#pragma once

#include "catalogue/inifile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The site info values that placeholders stand for, as Windows-1252 bytes.
struct SiteValues {
    std::string url;
    std::string title;
    std::string keywords;    // the keyword line as typed
    std::string description; // lines joined by CR LF
    std::string language;    // selected entry, empty when none
    std::string country;     // selected entry, empty when none
    std::string name;
    std::string email;
    std::string company;
    std::string address;
    std::string city;
    std::string state;
    std::string zipCode;
    std::string phone;
    std::string fax;
    std::string indexNowKey;
};

// Reads the limit suffix after the closing "%" (closingPosition counts from 1 and is the
// value's length plus 1 when there is no closing "%"). Each limit is assigned only when
// its text is present; a text that is no number gives 0.
void ParseFieldLimits(std::string_view value, std::size_t closingPosition, std::int32_t &charLimit,
                      std::int32_t &wordLimit);

// One catalogue value turned into the text that is sent: a literal unchanged, a
// placeholder replaced by the site value it names (empty for an unknown name). The engine
// category is asked for only when the value names it.
std::string ExpandPlaceholder(std::string_view value, const SiteValues &site,
                              const std::function<std::string()> &engineCategory);

// The engine's category value: entry `choice` of its category file, or, when the choice
// is 0, the entry that the file maps the main category to (key 0 when none is selected).
std::string EngineCategoryValue(const TIniFile &categoryFile, std::uint8_t choice,
                                int mainCategoryPosition);
