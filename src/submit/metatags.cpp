/*
 * Builds both META lines by plain concatenation, the keywords joined with commas first, then the
 * description.
 */
#include "submit/metatags.h"

#include "submit/keywords.h"

std::string metaTagText(std::string_view keywordLine, std::string_view description)
{
    return "<META name=\"Keywords\" content=\"" + FormatKeywords(keywordLine, ',') + "\">\r\n"
        + "<META name=\"Description\" content=\"" + JoinLines(description) + "\">\r\n";
}
