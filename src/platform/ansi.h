#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Windows code page 1252, which files, requests and the log keep for every text that it
// can hold, so that their bytes stay those of the Windows system.
namespace ansi {

// The character of a byte; the five bytes the code page leaves undefined stand for the C1
// control characters of the same value, as on Windows, so that every byte survives a round trip.
char32_t codePointOf(char byte);
// The byte of a character, nothing when the code page has none.
std::optional<char> byteOf(char32_t codePoint);

// Whether every byte is ASCII, which the code page and UTF-8 write alike.
bool isAscii(std::string_view text);

// Code page bytes as UTF-8.
std::string decode(std::string_view bytes);
// UTF-8 text as code page bytes; nothing when a character is outside the code page.
std::optional<std::string> encode(std::string_view utf8);
// UTF-8 text as code page bytes, a character outside the code page written as an HTML
// numeric character reference ("&#382;"), as browsers send such characters in forms.
std::string encodeWithReferences(std::string_view utf8);

// Upper case as the Windows code page defines it ("é" becomes "É").
char upperChar(char c);

} // namespace ansi
