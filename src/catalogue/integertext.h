#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The one conversion of integer text used by INI reads and placeholder limits. Leading
// spaces, then an optional sign and decimal digits, or "$" and up to eight significant
// hexadecimal digits taken as a 32-bit two's-complement value; nothing may follow.
enum class HexPrefixes {
    DollarOrZeroX, // INI reads also take "0x" and "0X" in place of "$"
    DollarOnly,
};

std::optional<std::int32_t> parseIntegerText(std::string_view text, HexPrefixes prefixes);
