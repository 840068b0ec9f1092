#pragma once

#include "catalogue/inifile.h"

#include <string>
#include <string_view>
#include <vector>

// A list stored as a count key and the keys 1 to count. Readers go by the count: a missing
// key gives an empty entry, keys beyond the count are ignored, a count that is no positive
// number gives an empty list. A count beyond kMaxListEntries, which no real list reaches,
// reads as that many so that a damaged file cannot exhaust memory.
inline constexpr int kMaxListEntries = 10000;

std::vector<std::string> readNumberedList(const TIniFile &ini, std::string_view section, std::string_view countKey);

// A list of the configuration file with the entry its 1-based Default names; selected is
// the entry's position, -1 when Default names none of them.
struct ChoiceList {
    std::vector<std::string> entries;
    int selected = -1;
};

ChoiceList readChoiceList(const TIniFile &ini, std::string_view section, std::string_view countKey);
