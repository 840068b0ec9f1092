/*
 * Loads a site's settings from its ini file, saves them back and resolves their list positions to
 * texts. Reading and writing walk a table of fields, whose kind decides how a value is stored, and
 * then the category choices of the engines whose caption qualifies. The description is spread over
 * numbered keys: saving cuts it into lines, loading joins them with the same line break.
 * selectEntries works on a copy and touches no file.
 */
#include "submit/siteinfo.h"

#include "catalogue/captiontext.h"
#include "catalogue/inifile.h"
#include "platform/text.h"

#include <algorithm>

namespace {

constexpr std::string_view kLineBreak = "\r\n";
// The longest value a profile file gives back.
constexpr std::size_t kMaxLineLength = 1023;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Where a line too long to be read back is cut: as late as it fits, between two characters
// that are no blanks, since a value loses the blanks at its ends.
std::size_t cutPosition(std::string_view line)
{
    const std::size_t fits = text::codePointCut(line, kMaxLineLength);
    // The caller passes only a line longer than fits, so line[position] stays in range. With
    // letters up to index 1022 and a blank at 1023, position 1023 is refused and 1022 taken: the
    // blank then lies inside the next piece, where it survives.
    for (std::size_t position = fits; position > 1; --position) {
        if (text::isCodePointBoundary(line, position) && !isBlank(line[position - 1]) && !isBlank(line[position]))
            return position;
    }
    return fits;
}

// The description's own lines, a final empty line not counted, so that saving and loading
// keep every paragraph whole. A paragraph longer than a value can be is kept as several
// lines, so that no character of it is lost.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t begin = 0;;) {
        const auto end = text.find(kLineBreak, begin);
        std::string_view line =
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        while (text::codePointCut(line, kMaxLineLength) < line.size()) {
            const std::size_t cut = cutPosition(line);
            lines.push_back(line.substr(0, cut));
            line.remove_prefix(cut);
        }
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        begin = end + kLineBreak.size();
    }
    // Only one empty line goes: "a" followed by two breaks still gives two lines, the second
    // empty. Empty text gives none. back() is valid because the loop has pushed at least one line.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string readLines(const TIniFile &ini, const SiteField &field)
{
    // The cap bounds the loop whatever the file claims; a zero, negative or missing count gives an
    // empty text.
    const int count = std::min(ini.readInteger(field.section, "NumOf" + std::string(field.key), 0), kMaxListEntries);
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += kLineBreak;
        text += ini.readString(field.section, std::string(field.key) + std::to_string(i), {});
    }
    return text;
}

void addLines(std::vector<TIniFile::Entry> &entries, const SiteField &field, std::string_view text)
{
    const auto lines = linesOf(text);
    const std::string section(field.section);
    entries.push_back({section, "NumOf" + std::string(field.key), std::to_string(lines.size())});
    // Keys numbered past the new count get no entry, so those of a longer, earlier description
    // stay in the file; readLines stops at the count and passes them over.
    for (std::size_t i = 0; i < lines.size(); ++i)
        entries.push_back({section, std::string(field.key) + std::to_string(i), std::string(lines[i])});
}

// Bounds the loops that index engineCategory: an engine past its capacity has no choice to read or
// write.
std::size_t enginesWithChoice(const std::vector<std::string> &engineCaptions)
{
    return std::min(engineCaptions.size(), kEngineCategoryCapacity);
}

// Besides returning the text, resets a position outside the list to -1, so the caller is left with
// a valid index or that one marker.
std::string entryAt(const ChoiceList &list, int &position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= list.entries.size()) {
        position = -1;
        return {};
    }
    return list.entries[static_cast<std::size_t>(position)];
}

} // namespace

SiteInfo readSiteFile(const QString &fileName, std::span<const SiteField> fields,
                      const std::vector<std::string> &engineCaptions)
{
    const TIniFile ini(fileName);
    SiteInfo site;
    for (const SiteField &field : fields) {
        // Each kind follows its own member pointer and the others may be null, so a table entry
        // must set the one its kind uses.
        switch (field.kind) {
        case SiteField::Kind::Text:
        case SiteField::Kind::Optional:
            site.*field.text = ini.readString(field.section, field.key, {});
            break;
        case SiteField::Kind::Position:
            site.*field.position = ini.readInteger(field.section, field.key, 0);
            break;
        case SiteField::Kind::Description:
            site.*field.text = readLines(ini, field);
            break;
        case SiteField::Kind::OptionalFlag:
            site.*field.flag = ini.readInteger(field.section, field.key, 0) != 0;
            break;
        }
    }
    // The array goes by place in the list, the file by the engine's section, so the choices must
    // be used with the same list they were read with.
    for (std::size_t position = 0; position < enginesWithChoice(engineCaptions); ++position) {
        if (isCategoryCaption(engineCaptions[position]))
            site.engineCategory[position] =
                static_cast<std::uint8_t>(ini.readInteger(GetEngineSection(engineCaptions[position]), "Category", 0));
    }
    return site;
}

void writeSiteFile(const QString &fileName, const SiteInfo &site, std::span<const SiteField> fields,
                   const std::vector<std::string> &engineCaptions)
{
    const TIniFile file(fileName);
    std::vector<TIniFile::Entry> entries{{"Zentaporix", "Version", "1.0"}};
    for (const SiteField &field : fields) {
        const std::string section(field.section);
        const std::string key(field.key);
        switch (field.kind) {
        case SiteField::Kind::Text:
            entries.push_back({section, key, site.*field.text});
            break;
        case SiteField::Kind::Optional:
            // A file that never had the value keeps its bytes when there is none.
            if (!(site.*field.text).empty() || file.valueExists(section, key))
                entries.push_back({section, key, site.*field.text});
            break;
        case SiteField::Kind::Position:
            entries.push_back({section, key, std::to_string(site.*field.position)});
            break;
        case SiteField::Kind::Description:
            addLines(entries, field, site.*field.text);
            break;
        case SiteField::Kind::OptionalFlag:
            // A flag turned off is written as 0 where the file has the key; otherwise an old 1
            // would come back at the next load.
            if (site.*field.flag || file.valueExists(section, key))
                entries.push_back({section, key, site.*field.flag ? "1" : "0"});
            break;
        }
    }
    for (std::size_t position = 0; position < enginesWithChoice(engineCaptions); ++position) {
        if (isCategoryCaption(engineCaptions[position]))
            entries.push_back({GetEngineSection(engineCaptions[position]), "Category",
                               std::to_string(site.engineCategory[position])});
    }
    TIniFile(fileName).writeValues(entries);
}

SiteValues selectEntries(const SiteInfo &site, const ConfigurationLists &lists)
{
    SiteValues values{site, {}, {}};
    // The category's text is dropped: this call only turns a position outside the list into -1.
    entryAt(lists.categories, values.categoryPosition);
    values.language = entryAt(lists.languages, values.languagePosition);
    values.country = entryAt(lists.countries, values.countryPosition);
    return values;
}
