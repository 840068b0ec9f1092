#pragma once

#include <string>
#include <string_view>

// Form encoding byte by byte: letters and digits stay, the space becomes "+", every other
// byte becomes "%" and two upper-case hexadecimal digits.
std::string urlEncode(std::string_view text);

// The URL encoding component under the system's name: a text in InputString, its encoded form out.
class TNMURL
{
public:
    std::string InputString;

    std::string encode() const { return urlEncode(InputString); }
};
