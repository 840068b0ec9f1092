#pragma once

#include <string_view>

// The product's own web addresses, kept in one place.
inline constexpr std::string_view kProductPage = "https://www.zentaporix.example/";
