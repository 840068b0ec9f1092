#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Keyword and description reshaping for search engine forms and META tags. Texts are UTF-8,
// whose separators are single bytes; the routines keep no state and never fail.
// Keyword separators are the blank and the comma; word breaks the blank, CR and LF.

// Every CR LF pair becomes one blank; lone CRs and LFs stay.
std::string JoinLines(std::string_view text);

// Each run of keyword separators becomes the separator and a blank, except a run of one
// character that ends the text.
std::string FormatKeywords(std::string_view text, char separator);

// Keyword n counted from 1; the last keyword when there are fewer; empty for n below 1.
std::string GetKeyword(std::string_view text, std::int32_t n);

// The length of the text's first n words less the blanks, commas and line breaks after them.
std::size_t WordCutPos(std::string_view text, std::int32_t n);
