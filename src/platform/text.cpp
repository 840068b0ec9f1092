/*
 * Converts between UTF-8 and QString and does the work on UTF-8 that plain bytes cannot: letter
 * case, cuts at a character or code point, and bytes of unknown encoding. Pure ASCII takes a short
 * path where bytes and characters are the same; other text goes through QString or is walked by
 * its continuation bytes. Positions taken and returned are byte offsets, though the counts are of
 * characters or code points.
 */
#include "platform/text.h"

#include "platform/ansi.h"

#include <QList>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace text {
namespace {

bool isContinuationByte(char c)
{
    // Continuation bytes have the form 10xxxxxx: "é" is C3 A9, and A9 & C0 is 80, while C3 & C0 is
    // C0.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string fromQString(const QString &text)
{
    return text.toStdString();
}

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string upper(std::string_view utf8)
{
    if (ansi::isAscii(utf8)) {
        std::string result(utf8);
        std::transform(result.begin(), result.end(), result.begin(), ansi::upperChar);
        return result;
    }
    QString result;
    for (const char32_t codePoint : toQString(utf8).toUcs4()) {
        const auto byte = ansi::byteOf(codePoint);
        // Each code point becomes exactly one, so the text never gains letters.
        const char32_t upperCase = byte ? ansi::codePointOf(ansi::upperChar(*byte)) : QChar::toUpper(codePoint);
        result += QString::fromUcs4(&upperCase, 1);
    }
    return fromQString(result);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return upper(a) == upper(b);
}

std::size_t characterCut(std::string_view utf8, std::size_t count)
{
    if (ansi::isAscii(utf8))
        return std::min(count, utf8.size());
    const QString whole = toQString(utf8);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
    qsizetype end = 0;
    for (std::size_t counted = 0; counted < count;) {
        const qsizetype next = characters.toNextBoundary();
        // No boundary is left: the text has fewer than count characters, and the cut is its end.
        if (next < 0)
            return utf8.size();
        // A line break CR LF counts as its two characters, as in the Windows code page.
        if (next - end == 2 && whole.at(end) == u'\r' && whole.at(end + 1) == u'\n') {
            // With "é\r\nb" and count 2, "é" is the first character and only the CR still fits, so
            // the cut falls between CR and LF; count 3 takes both.
            end += counted + 1 == count ? 1 : 2;
            counted += 2;
            continue;
        }
        end = next;
        ++counted;
    }
    // end counts UTF-16 units, so the part before it is turned back into UTF-8 to measure it in
    // bytes.
    return static_cast<std::size_t>(whole.left(end).toUtf8().size());
}

std::size_t codePointCut(std::string_view utf8, std::size_t count)
{
    std::size_t position = 0;
    for (std::size_t n = 0; n < count && position < utf8.size(); ++n) {
        ++position;
        // Passes over the rest of the code point: in "aé", count 2 moves from 0 to 1, then past
        // both bytes of "é" to 3.
        while (position < utf8.size() && isContinuationByte(utf8[position]))
            ++position;
    }
    return position;
}

bool isCodePointBoundary(std::string_view utf8, std::size_t position)
{
    // The end of the text, or a place past it, counts as a boundary.
    return position >= utf8.size() || !isContinuationByte(utf8[position]);
}

std::string fromForeignBytes(std::string_view bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // Must be a QString, not auto: decode() returns an object that decodes only when converted,
    // and hasError() knows nothing before that. Stateless makes a sequence cut off at the end an
    // error rather than a remainder kept for a next call.
    const QString decoded = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return utf8.hasError() ? ansi::decode(bytes) : fromQString(decoded);
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string asciiLower(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return lowered;
}

std::string_view trimmedAscii(std::string_view text)
{
    // Spelled out so that the locale has no say. The result is a view into the caller's text and
    // lives no longer than it.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace text
