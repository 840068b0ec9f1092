#pragma once

#include <QString>

#include <string>
#include <string_view>

inline QString applicationTitle()
{
    return QStringLiteral("Zentaporix v1.0");
}

inline QString applicationHelpFile()
{
    return QStringLiteral("D:\\DATA\\Zentaporix\\Zentaporix.hlp");
}

// The web addresses the program shows and opens, kept in one place.
inline constexpr std::string_view kProductPage = "https://www.zentaporix.example/";
inline constexpr std::string_view kAuthorPage = "https://www.zentaporix.example/author/";
inline constexpr std::string_view kCreditedPage = "https://www.zentaporix.example/credits/";

inline QString linkText(std::string_view address)
{
    return QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size()));
}

// How the program names itself in the requests of its own (key file, pages, IndexNow and the
// webmaster APIs), so that a server can tell them apart; the form engines get none.
inline std::string programUserAgent()
{
    return "Zentaporix/" ZENTAPORIX_VERSION " (+" + std::string(kProductPage) + ")";
}
