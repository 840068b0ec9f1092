#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// The Windows profile-file rules on the text of a whole file (UTF-8). Section and key names
// match without regard to letter case and to the blanks and tabs around them; of repeated
// sections or keys only the first counts. A NUL ends a value.
namespace profile {

// Every value of a file, found by section and key in any letter case.
class Index
{
public:
    explicit Index(std::string_view content);

    // The key's value without the blanks around it and without one pair of enclosing
    // quotes, cut to 1023 characters; nothing when the section or key is missing.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;

private:
    using Section = std::unordered_map<std::string, std::string>; // by upper-case key
    std::unordered_map<std::string, Section> m_sections;          // by upper-case name
};

// The file with the key set to the value, every other byte kept; nothing when the key
// already has that value and the file need not change. The value ends at a NUL.
std::optional<std::string> withValue(std::string_view content, std::string_view section, std::string_view key,
                                     std::string_view value);

} // namespace profile
