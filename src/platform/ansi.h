#pragma once

#include <QString>

#include <string>
#include <string_view>

// Texts of the core are Windows-1252 bytes; widgets hold QString. These convert at that edge.
namespace ansi {

// A character that Windows-1252 cannot hold becomes "?".
std::string fromUnicode(const QString &text);
QString toUnicode(std::string_view bytes);

// Upper case as the Windows code page defines it ("é" becomes "É").
char upperChar(char c);
std::string upper(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace ansi
