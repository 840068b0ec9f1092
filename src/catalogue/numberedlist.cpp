/*
 * Reads lists stored as a count and numbered keys, and turns a 1-based default into a position.
 */
#include "catalogue/numberedlist.h"

#include <algorithm>

std::vector<std::string> readNumberedList(const TIniFile &ini, std::string_view section, std::string_view countKey)
{
    const TIniFile::Pass wholeList(ini);
    const int count = std::min(ini.readInteger(section, countKey, 0), kMaxListEntries);
    std::vector<std::string> entries;
    for (int k = 1; k <= count; ++k)
        entries.push_back(ini.readString(section, std::to_string(k), {}));
    return entries;
}

ChoiceList readChoiceList(const TIniFile &ini, std::string_view section, std::string_view countKey)
{
    const TIniFile::Pass wholeList(ini);
    ChoiceList list{readNumberedList(ini, section, countKey), -1};
    const int selected = ini.readInteger(section, "Default", 0);
    // Testing for 1 first keeps negative numbers from the unsigned cast. With 3 entries, 3 selects
    // position 2, while 0 and 4 leave -1.
    if (selected >= 1 && static_cast<std::size_t>(selected) <= list.entries.size())
        list.selected = selected - 1;
    return list;
}
