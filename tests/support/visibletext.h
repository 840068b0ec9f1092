#pragma once

#include "platform/text.h"

#include <QString>

#include <string_view>

// A text as the tables write it: between ‹ and ›, a blank as ·, CR LF as ⏎, a lone CR as ␍,
// a lone LF as ␊, so that a failure message shows every separator, cut and blank.
inline QString visible(std::string_view utf8)
{
    QString shown = text::toQString(utf8);
    shown.replace(QStringLiteral("\r\n"), QString(u'\u23CE'))
        .replace(u'\r', u'\u240D')
        .replace(u'\n', u'\u240A')
        .replace(u' ', u'\u00B7');
    return u'\u2039' + shown + u'\u203A';
}

// The reverse, so that tables can be written in the same notation.
inline std::string fromVisible(const QString &shown)
{
    QString text = shown;
    text.replace(u'\u23CE', QStringLiteral("\r\n"))
        .replace(u'\u240D', u'\r')
        .replace(u'\u240A', u'\n')
        .replace(u'\u00B7', u' ');
    return text::fromQString(text);
}
