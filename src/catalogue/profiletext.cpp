/*
 * Parses the text of a profile file and changes single values in it. Index and lookUp both walk
 * the text with lineAt and parseLine and compare names without regard to case, so reading and
 * writing agree on what a section or key is. Index collects the values once for many reads, with
 * enclosing quotes removed and long values cut. withValue works on the raw text instead and edits
 * or adds only what the new value needs.
 */
#include "catalogue/profiletext.h"

#include "platform/text.h"

#include <cstddef>

namespace profile {
namespace {

constexpr std::size_t kMaxValueLength = 1023;
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnd = "\r\n";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::string_view cutToMaximum(std::string_view value)
{
    return value.substr(0, text::codePointCut(value, kMaxValueLength));
}

std::string_view untilNul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

// Offsets into the whole content. end equals next only for a last line without a line end, which
// withValue uses to notice that one must be added.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // end of the text, before the line end
    std::size_t next = 0; // start of the following line
};

// CR LF, LF and a lone CR each end a line; a last line without a line end counts too.
Line lineAt(std::string_view content, std::size_t begin)
{
    const auto end = content.find_first_of(kLineEnd, begin);
    if (end == std::string_view::npos)
        return {begin, content.size(), content.size()};
    // In "a\r\nb" the first line ends at 1 and the next starts at 3; a CR without an LF after it
    // is skipped alone.
    const bool crLf = content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n';
    return {begin, end, end + (crLf ? 2 : 1)};
}

enum class LineKind { Other, Section, Key };

// name and value are views into the parsed line and live only as long as the content.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;
    std::size_t valueOffset = 0; // where the text after the "=" starts, within the line
};

ParsedLine parseLine(std::string_view line)
{
    const auto indent = line.find_first_not_of(kBlanks);
    // Blank lines and lines whose first character after the indent is ";" are neither section nor
    // key.
    if (indent == std::string_view::npos || line[indent] == ';')
        return {};
    if (line[indent] == '[') {
        // The last "]" closes the name, so "[a]b]" names "a]b". A line with "[" but no "]" after
        // it goes on to the key test: "[x=1" is the key "[x".
        const auto close = line.rfind(']');
        if (close != std::string_view::npos && close > indent)
            return {LineKind::Section, trimmed(line.substr(indent + 1, close - indent - 1)), {}, 0};
    }
    // The first "=" splits the line: "a=b=c" is the key "a" with the value "b=c". A ";" after the
    // value does not start a comment but belongs to the value.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return {};
    return {LineKind::Key, trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), equals + 1};
}

// lastKeyOrHeaderLine means something only when sectionFound is true, and key only when keyLine is
// set.
struct KeyLookup {
    bool sectionFound = false;
    std::optional<Line> keyLine;
    Line lastKeyOrHeaderLine;
    ParsedLine key;
};

KeyLookup lookUp(std::string_view content, std::string_view section, std::string_view key)
{
    KeyLookup found;
    for (std::size_t begin = 0; begin < content.size();) {
        const Line line = lineAt(content, begin);
        begin = line.next;
        const ParsedLine parsed = parseLine(content.substr(line.begin, line.end - line.begin));
        if (parsed.kind == LineKind::Section) {
            // The next header ends the search, so a later section of the same name is not looked
            // at, just as Index ignores it.
            if (found.sectionFound)
                break;
            found.sectionFound = text::equalsIgnoringCase(parsed.name, section);
            found.lastKeyOrHeaderLine = line;
        } else if (parsed.kind == LineKind::Key && found.sectionFound) {
            // Follows keys and the header, not blank lines or comments, so a new key goes right
            // after the section's last key and above any comment that trails it.
            found.lastKeyOrHeaderLine = line;
            if (text::equalsIgnoringCase(parsed.name, key)) {
                found.keyLine = line;
                found.key = parsed;
                break;
            }
        }
    }
    return found;
}

std::string_view withoutEnclosingQuotes(std::string_view value)
{
    // Only a matching pair is removed. The size check keeps a single quote character from counting
    // as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::string keyLine(std::string_view key, std::string_view value)
{
    std::string line(key);
    line += '=';
    line += value;
    line += kLineEnd;
    return line;
}

} // namespace

Index::Index(std::string_view content)
{
    Section *section = nullptr;
    for (std::size_t begin = 0; begin < content.size();) {
        const Line line = lineAt(content, begin);
        begin = line.next;
        const ParsedLine parsed = parseLine(content.substr(line.begin, line.end - line.begin));
        if (parsed.kind == LineKind::Section) {
            // Of two sections with one name only the first counts.
            const auto [entry, isNew] = m_sections.try_emplace(text::upper(parsed.name));
            // Null makes the keys of a repeated section be skipped, as are keys above the first
            // header.
            section = isNew ? &entry->second : nullptr;
        } else if (parsed.kind == LineKind::Key && section) {
            // The first of two equal keys wins, because try_emplace leaves an existing entry
            // alone. Quotes go before the cut, so they do not count towards the maximum length.
            section->try_emplace(text::upper(parsed.name),
                                 cutToMaximum(untilNul(withoutEnclosingQuotes(parsed.value))));
        }
    }
}

std::optional<std::string_view> Index::value(std::string_view section, std::string_view key) const
{
    const auto foundSection = m_sections.find(text::upper(trimmed(section)));
    if (foundSection == m_sections.end())
        return std::nullopt;
    const auto foundKey = foundSection->second.find(text::upper(trimmed(key)));
    if (foundKey == foundSection->second.end())
        return std::nullopt;
    // The view points into the index and must not outlive it.
    return foundKey->second;
}

bool Index::hasSection(std::string_view section) const
{
    return m_sections.contains(text::upper(trimmed(section)));
}

std::optional<std::string> withValue(std::string_view content, std::string_view section, std::string_view key,
                                     std::string_view value)
{
    section = trimmed(section);
    key = trimmed(key);
    value = untilNul(value);
    const KeyLookup found = lookUp(content, section, key);
    std::string updated(content);
    if (found.keyLine) {
        // Compares with the text as it stands in the file, quotes included, so writing x over "x"
        // counts as a change. Nothing is returned when the file already holds the value.
        if (found.key.value == value)
            return std::nullopt;
        // Everything after the "=" is replaced: "key = old" becomes "key =new". Indent, the key's
        // spelling and the line end stay.
        const auto valueBegin = found.keyLine->begin + found.key.valueOffset;
        updated.replace(valueBegin, found.keyLine->end - valueBegin, value);
    } else if (found.sectionFound) {
        const Line &last = found.lastKeyOrHeaderLine;
        std::string inserted = keyLine(key, value);
        // The section's last key or header is also the file's last line and lacks a line end;
        // without one added first, the new key would run on in that line.
        if (last.next == last.end)
            inserted.insert(0, kLineEnd);
        updated.insert(last.next, inserted);
    } else {
        // The new section goes to the end of the text, and an unfinished last line is closed first
        // so that the header starts a line of its own.
        if (!updated.empty() && updated.back() != '\n' && updated.back() != '\r')
            updated += kLineEnd;
        updated += '[';
        updated += section;
        updated += ']';
        updated += kLineEnd;
        updated += keyLine(key, value);
    }
    return updated;
}

} // namespace profile
