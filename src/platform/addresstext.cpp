/*
 * Tests and rewrites address text, keeping no state. One character test decides both what a
 * refusal names and what a message shows percent-encoded, so the two agree. The rest derive an
 * ASCII form, a base or a host.
 */
#include "platform/addresstext.h"

#include "platform/ansi.h"
#include "platform/text.h"

#include <QUrl>

namespace {

bool isForbidden(char c)
{
    // Where char is signed, UTF-8 bytes above 0x7F would be negative and count as control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F || std::string_view("\"<>\\^`{|}").find(c) != std::string_view::npos;
}

} // namespace

std::string forbiddenAddressCharacter(std::string_view text)
{
    for (const char c : text) {
        if (!isForbidden(c))
            continue;
        if (c == ' ')
            return "it holds a space";
        if (c == '"')
            return "it holds a quote (\")";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "it holds a control character";
        return std::string("it holds the character ") + c;
    }
    return {};
}

std::string shownAddress(std::string_view text)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (!isForbidden(c)) {
            shown += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        // A quote, 0x22, becomes %22; a percent sign already in the text stays as it is.
        shown += '%';
        shown += kHexDigits[byte >> 4];
        shown += kHexDigits[byte & 0xF];
    }
    return shown;
}

std::string asciiAddress(const std::string &address)
{
    if (ansi::isAscii(address))
        return address;
    return QUrl(text::toQString(address)).toEncoded().toStdString();
}

std::string withSlash(const std::string &address)
{
    // Empty text becomes "/".
    return address.ends_with('/') ? address : address + "/";
}

std::string addressHost(const std::string &address)
{
    // Parsed strictly, a bare host would be a path and leave the host empty; fromUserInput
    // supplies a scheme.
    return QUrl::fromUserInput(QString::fromStdString(address)).host().toLower().toStdString();
}
