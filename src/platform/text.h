#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

// Texts of the core are UTF-8 in std::string; widgets hold QString. These convert at that
// edge and work on UTF-8 where bytes are not enough. Files, requests and the log choose their
// own bytes (see ansi.h and textfile.h).
namespace text {

std::string fromQString(const QString &text);
QString toQString(std::string_view utf8);

// Upper case for names that match in any letter case: the letters of the Windows code page
// as Windows makes them ("é" becomes "É", "ß" stays), every other letter by its own upper case.
std::string upper(std::string_view utf8);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// The letters A to Z in lower case, every other byte as it is: for the names of a protocol
// (header fields, robots directives), which are ASCII.
std::string asciiLower(std::string_view text);
// Without the white space (ASCII) at either end.
std::string_view trimmedAscii(std::string_view text);

// Where the first `count` characters as the user sees them end, in bytes: a character made
// of several code points (an accent, an emoji) is never cut.
std::size_t characterCut(std::string_view utf8, std::size_t count);
// Where the first `count` code points end, in bytes.
std::size_t codePointCut(std::string_view utf8, std::size_t count);
// Whether a cut at this byte falls between two code points.
bool isCodePointBoundary(std::string_view utf8, std::size_t position);

// Bytes from elsewhere (a server's reason phrase): UTF-8 when they are valid UTF-8, else the
// Windows code page.
std::string fromForeignBytes(std::string_view bytes);
// The value of a hexadecimal digit, either case; -1 for any other character.
int hexDigitValue(char c);

} // namespace text
