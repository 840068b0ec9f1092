/*
 * Cuts engine captions and category entries into their parts at fixed marker characters.
 */
#include "catalogue/captiontext.h"

std::string GetEngineSection(std::string_view caption)
{
    const auto open = caption.find('(');
    if (open == std::string_view::npos)
        return std::string(caption);
    std::size_t length = open;
    while (length > 1 && caption[length - 1] == ' ')
        --length;
    return std::string(caption.substr(0, length));
}

std::string GetCategoryValue(std::string_view entry)
{
    // Without a "~" the whole entry is the value.
    return std::string(entry.substr(0, entry.find('~')));
}

std::string GetCategoryCaption(std::string_view entry)
{
    const auto tilde = entry.find('~');
    if (tilde == std::string_view::npos)
        return std::string(entry);
    // Skips the "~" and its separator: "12~ Art" gives "Art", while "12~" ends too early and gives
    // an empty caption.
    const auto captionStart = tilde + 2;
    return captionStart < entry.size() ? std::string(entry.substr(captionStart)) : std::string();
}

bool isCategoryCaption(std::string_view caption)
{
    return caption.find("Category") != std::string_view::npos;
}
