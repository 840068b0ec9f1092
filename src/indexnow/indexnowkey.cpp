/*
 * Checks the form of a key and makes new ones, which pass that check because hexadecimal digits
 * are allowed characters and 32 is within the length range.
 */
#include "indexnow/indexnowkey.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>

bool isValidIndexNowKey(std::string_view key)
{
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    };
    return key.size() >= 8 && key.size() <= 128 && std::all_of(key.begin(), key.end(), allowed);
}

std::string newIndexNowKey()
{
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::array<quint32, 4> random;
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    std::string key;
    for (const quint32 word : random) {
        // Each 32-bit word gives eight digits, highest four bits first, so the four words give 32.
        for (int shift = 28; shift >= 0; shift -= 4)
            key += kHexDigits[(word >> shift) & 0xF];
    }
    return key;
}
