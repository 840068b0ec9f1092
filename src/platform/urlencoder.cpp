/*
 * Encodes in one pass over the bytes, so a UTF-8 letter outside ASCII gets one escape for each of
 * its bytes: "é" becomes "%C3%A9".
 */
#include "platform/urlencoder.h"

namespace {

bool isLetterOrDigit(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
}

} // namespace

std::string urlEncode(std::string_view text)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    // At worst each byte becomes three, so the string need not grow in the loop.
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isLetterOrDigit(byte)) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHexDigits[byte >> 4];
            encoded += kHexDigits[byte & 0x0F];
        }
    }
    return encoded;
}
