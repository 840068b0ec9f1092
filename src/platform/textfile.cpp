/*
 * Reads a data file's bytes into UTF-8 and writes them back in the same encoding. decodeFile
 * recognises the encoding by the byte-order mark and cuts the mark off; the TextEncoding it
 * returns goes back to encodeFile, which puts the mark on again.
 */
#include "platform/textfile.h"

#include "platform/ansi.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16LittleEndianMark("\xFF\xFE");
constexpr QByteArrayView kUtf16BigEndianMark("\xFE\xFF");

QByteArray withMark(QByteArrayView mark, QByteArray bytes)
{
    return bytes.prepend(mark.data(), mark.size());
}

} // namespace

DecodedText decodeFile(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return {bytes.sliced(kUtf8Mark.size()).toByteArray().toStdString(), TextEncoding::Utf8};
    if (bytes.startsWith(kUtf16LittleEndianMark) || bytes.startsWith(kUtf16BigEndianMark)) {
        const bool little = bytes.startsWith(kUtf16LittleEndianMark);
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        // Both UTF-16 marks are two bytes long, so one size serves for either.
        const QString decoded = decoder(bytes.sliced(kUtf16LittleEndianMark.size()));
        return {decoded.toStdString(), little ? TextEncoding::Utf16LittleEndian : TextEncoding::Utf16BigEndian};
    }
    // UTF-8 without a mark ends here too: only a mark makes a file UTF-8.
    return {ansi::decode(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size()))),
            TextEncoding::CodePage};
}

QByteArray encodeFile(std::string_view text, TextEncoding encoding)
{
    const QByteArray utf8(text.data(), static_cast<qsizetype>(text.size()));
    switch (encoding) {
    case TextEncoding::CodePage:
        // When the code page cannot hold the text, the mark written below makes the next
        // decodeFile report Utf8, so the file stays UTF-8 from then on.
        if (const auto bytes = ansi::encode(text))
            return QByteArray::fromStdString(*bytes);
        return withMark(kUtf8Mark, utf8);
    case TextEncoding::Utf8:
        return withMark(kUtf8Mark, utf8);
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: {
        const bool little = encoding == TextEncoding::Utf16LittleEndian;
        // The encoder writes no mark unless told to, so it is put in front by hand, in the
        // matching byte order.
        QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return withMark(little ? kUtf16LittleEndianMark : kUtf16BigEndianMark, encoder(QString::fromUtf8(utf8)));
    }
    }
    return utf8;
}
