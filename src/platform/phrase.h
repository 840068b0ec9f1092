#pragma once

#include "platform/uilanguage.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Words the program says, kept as their source and what fills it until it is known who reads
// them: English for the log, stdout and JSON, the user's language for the window and for the
// command line's words to a person.
struct Phrase {
    const char *context = nullptr;       // where source is marked: QT_TRANSLATE_NOOP(context, …)
    const char *source = nullptr;        // none: words as they came
    std::string words;                   // the words as they came, when there is no source: an engine's
    std::vector<Phrase> fillers;         // for the source's %1 to %9
    int count = -1;                      // chooses the plural of a "%Ln" or "%n"
    std::optional<std::uint64_t> number; // a count, its digits grouped as its reader groups them

    // The program's words, to be translated: source marked QT_TRANSLATE_NOOP(context, …).
    static Phrase of(const char *context, const char *source, std::vector<Phrase> fillers = {})
    {
        return {context, source, {}, std::move(fillers), -1, {}};
    }
    // The same for a text that counts (QT_TRANSLATE_N_NOOP): its "%Ln" or "%n" is count, in the
    // plural each language wants.
    static Phrase counted(const char *context, const char *source, int count, std::vector<Phrase> fillers = {})
    {
        return {context, source, {}, std::move(fillers), count, {}};
    }
    static Phrase asIs(std::string words) { return {nullptr, nullptr, std::move(words), {}, -1, {}}; }
    static Phrase ofText(const QString &words) { return asIs(words.toStdString()); }
    // "10,000" in English, as the window's locale writes it in the window.
    static Phrase ofNumber(std::uint64_t value) { return {nullptr, nullptr, {}, {}, -1, value}; }
    bool empty() const { return source == nullptr && words.empty() && !number; }
    std::string in(Wording wording) const;
    QString text(Wording wording) const;
};

// Each phrase in the reader's words.
QStringList texts(const std::vector<Phrase> &phrases, Wording wording);
