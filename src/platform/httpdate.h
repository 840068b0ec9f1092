#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The moment an HTTP date names, in milliseconds since 1970 UTC: the preferred form
// ("Sun, 06 Nov 1994 08:49:37 GMT") and the two obsolete ones a recipient must still read
// ("Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"). Nothing for any other text.
std::optional<std::int64_t> httpDateMilliseconds(std::string_view text);
