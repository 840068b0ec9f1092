#pragma once

#include <string>
#include <string_view>

// The Keywords and Description META tags of a page, each line ended by CR LF. Nothing is
// escaped: the texts go into the tags as typed. Texts are code page bytes.
std::string metaTagText(std::string_view keywordLine, std::string_view description);
