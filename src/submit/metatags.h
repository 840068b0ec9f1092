#pragma once

#include <string>
#include <string_view>

// The Keywords and Description META tags of a page, each line ended by CR LF. Nothing is
// escaped: the texts go into the tags as typed. Texts are UTF-8.
std::string metaTagText(std::string_view keywordLine, std::string_view description);
