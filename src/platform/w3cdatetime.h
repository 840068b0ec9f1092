#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The moment a W3C date and time names (YYYY, YYYY-MM, YYYY-MM-DD, and with a time
// Thh:mm, Thh:mm:ss or Thh:mm:ss.s followed by Z or +hh:mm/-hh:mm), in milliseconds since
// 1970 UTC. A date, or a time without a zone, is read as UTC. Nothing for any other text, nor
// for a moment that its zone carries outside the years 0000 to 9999 UTC.
std::optional<std::int64_t> w3cMilliseconds(std::string_view text);

// A moment as "YYYY-MM-DDThh:mm:ssZ", with ".mmm" before the Z when it has milliseconds.
std::string w3cText(std::int64_t milliseconds);
