#pragma once

#include <string>
#include <string_view>

// An IndexNow key is 8 to 128 characters of a-z, A-Z, 0-9 and "-".
bool isValidIndexNowKey(std::string_view key);

// A new key: 32 lower-case hexadecimal characters from the system's secure random source.
std::string newIndexNowKey();
