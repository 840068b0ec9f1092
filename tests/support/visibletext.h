#pragma once

#include "platform/ansi.h"

#include <QString>

#include <string_view>

// A text as the tables write it: between ‹ and ›, a blank as ·, CR LF as ⏎, a lone CR as ␍,
// a lone LF as ␊, so that a failure message shows every separator, cut and blank.
inline QString visible(std::string_view bytes)
{
    QString shown(u'\u2039');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            shown += u'\u23CE';
            ++i;
        } else if (bytes[i] == '\r') {
            shown += u'\u240D';
        } else if (bytes[i] == '\n') {
            shown += u'\u240A';
        } else if (bytes[i] == ' ') {
            shown += u'\u00B7';
        } else {
            shown += ansi::toUnicode(bytes.substr(i, 1));
        }
    }
    return shown + u'\u203A';
}

// The reverse, so that tables can be written in the same notation.
inline std::string fromVisible(const QString &shown)
{
    QString text = shown;
    text.replace(u'\u23CE', QStringLiteral("\r\n"))
        .replace(u'\u240D', u'\r')
        .replace(u'\u240A', u'\n')
        .replace(u'\u00B7', u' ');
    return ansi::fromUnicode(text);
}
