#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string>
#include <string_view>

// How a data file's bytes hold its text.
enum class TextEncoding { CodePage, Utf8, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
    std::string text; // UTF-8, without a byte-order mark
    TextEncoding encoding = TextEncoding::CodePage;
};

// UTF-8 when the bytes start with its byte-order mark, UTF-16 when they start with one of
// its byte-order marks, else the Windows code page.
DecodedText decodeFile(QByteArrayView bytes);

// The text in the encoding it was read in. A code page file whose text the code page cannot
// hold is written as UTF-8 with a byte-order mark, so that no character is lost.
QByteArray encodeFile(std::string_view text, TextEncoding encoding);
