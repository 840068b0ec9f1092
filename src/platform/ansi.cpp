/*
 * Converts between code page 1252 and UTF-8 one code point at a time. codePointOf and byteOf undo
 * each other through one table, which covers the only range where byte and code point differ; the
 * text functions run them over whole strings and return ASCII unchanged. upperChar expects a code
 * page byte, not a part of UTF-8.
 */
#include "platform/ansi.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>

namespace ansi {
namespace {

// Bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::u32string codePointsOf(std::string_view utf8)
{
    // UCS-4 joins surrogate pairs, so a character above U+FFFF counts as one code point and not
    // two.
    const QList<uint> ucs4 = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
    return {ucs4.begin(), ucs4.end()};
}

} // namespace

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char32_t codePointOf(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x80 && value < 0xA0 ? kHighControlRange[value - 0x80] : value;
}

std::optional<char> byteOf(char32_t codePoint)
{
    // Code points 0x80 to 0x9F are left to the table: U+0081 stands at index 1 and gives byte
    // 0x81, while U+0080 is not in it and gives nothing.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    const auto found = std::find(kHighControlRange.begin(), kHighControlRange.end(), codePoint);
    if (found == kHighControlRange.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (found - kHighControlRange.begin()));
}

std::string decode(std::string_view bytes)
{
    if (isAscii(bytes))
        return std::string(bytes);
    std::u32string codePoints;
    codePoints.reserve(bytes.size());
    for (const char byte : bytes)
        codePoints.push_back(codePointOf(byte));
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size())).toStdString();
}

std::optional<std::string> encode(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    std::string bytes;
    for (const char32_t codePoint : codePointsOf(utf8)) {
        const auto byte = byteOf(codePoint);
        // One character without a byte voids the whole result, so no shortened text is returned.
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string encodeWithReferences(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    std::string bytes;
    for (const char32_t codePoint : codePointsOf(utf8)) {
        // U+0416 has no byte here and becomes "&#1046;", the code point in decimal.
        if (const auto byte = byteOf(codePoint))
            bytes.push_back(*byte);
        else
            bytes += "&#" + std::to_string(static_cast<std::uint32_t>(codePoint)) + ";";
    }
    return bytes;
}

char upperChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Lower case lies 0x20 above upper case here: 0xE9 becomes 0xC9. 0xF7 is the division sign, no
    // letter, and 0xFF is left out because its capital is at 0x9F.
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<char>(byte - 0x20);
    switch (byte) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return static_cast<char>(byte - 0x10);
    case 0xFF: // ÿ
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

} // namespace ansi
