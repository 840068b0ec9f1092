#pragma once

#include "platform/uilanguage.h"

#include <QCoreApplication>
#include <QString>

// A sentence of the command line for a person, in the user's language, with its English words
// kept for what scripts read: a JSON line's values are the same in every language.
struct Sentence {
    QString english;
    QString local;

    // Words that come as they are, such as the system's or an engine's.
    static Sentence asIs(const QString &words) { return {words, words}; }
    bool isEmpty() const { return english.isEmpty(); }
};

// The sentence of source, a text marked QT_TRANSLATE_N_NOOP("CommandLine", …) for lupdate, that
// counts: its "%n" is count, in the plural each language wants; args fill its %1, %2, … at once.
template <typename... Args>
Sentence countedSentence(const char *source, int count, const Args &...args)
{
    Sentence said{englishText("CommandLine", source, count),
                  QCoreApplication::translate("CommandLine", source, nullptr, count)};
    if constexpr (sizeof...(args) > 0) {
        said.english = said.english.arg(args...);
        said.local = said.local.arg(args...);
    }
    return said;
}

// The same for a text marked QT_TRANSLATE_NOOP("CommandLine", …), which does not count.
template <typename... Args>
Sentence sentence(const char *source, const Args &...args)
{
    return countedSentence(source, -1, args...);
}
