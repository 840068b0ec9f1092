/*
 * Asks the system about a stream's terminal and lays out text for it in columns. The width that
 * terminalWidth reports suits wrappedLines, which counts letters by the same isWide rule as
 * displayWidth, so a text measured by one fits the lines made by the other.
 */
#include "platform/terminal.h"

#ifdef _WIN32
#include <io.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include <string_view>

bool isTerminal(std::FILE *stream)
{
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) == 1;
#endif
}

int terminalWidth(std::FILE *stream)
{
#ifndef _WIN32
    // Starts at zero because a terminal may answer the call and still report no columns; that
    // case, like a failed call, ends at 80.
    winsize size{};
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#else
    static_cast<void>(stream);
#endif
    return 80;
}

namespace {

// Ranges of the letters a terminal shows two columns wide: Hangul Jamo, the CJK blocks and
// punctuation, Hangul syllables, compatibility ideographs and forms, full-width forms.
bool isWide(char32_t letter)
{
    return (letter >= 0x1100 && letter <= 0x115F) || (letter >= 0x2E80 && letter <= 0xA4CF)
        || (letter >= 0xAC00 && letter <= 0xD7A3) || (letter >= 0xF900 && letter <= 0xFAFF)
        || (letter >= 0xFE30 && letter <= 0xFE4F) || (letter >= 0xFF00 && letter <= 0xFF60)
        || (letter >= 0xFFE0 && letter <= 0xFFE6) || (letter >= 0x20000 && letter <= 0x3FFFD);
}

// A line does not start with a closing mark, nor end with an opening one.
bool isClosing(char32_t letter)
{
    return std::u32string_view(U"、。，．）」』】〉》：；！？),.:;!?").find(letter) != std::u32string_view::npos;
}

bool isOpening(char32_t letter)
{
    return std::u32string_view(U"（「『【〈《(").find(letter) != std::u32string_view::npos;
}

} // namespace

int displayWidth(const QString &text)
{
    int columns = 0;
    // Code points rather than UTF-16 units, so a letter stored as a surrogate pair is measured
    // once.
    for (const char32_t letter : text.toUcs4())
        columns += isWide(letter) ? 2 : 1;
    return columns;
}

QStringList wrappedLines(const QString &text, int width, int indent)
{
    const QString margin(indent, u' ');
    QStringList lines;
    QString line;
    int columns = 0;
    QString word;
    int wordColumns = 0;
    char32_t wordEnd = 0;     // the word's last letter
    bool spaceBefore = false; // a space stands between the line and the word
    // Moves the pending word to the current line, or to a new one when it does not fit. With width
    // 5 and no indent, "ab cd ef" fills "ab cd" (2 + 1 + 2 = 5), then "ef" would need 8 and starts
    // the next line.
    const auto placeWord = [&] {
        if (word.isEmpty())
            return;
        // Several spaces in a row shrink to one, and a line that is still empty takes none.
        const int gap = line.isEmpty() || !spaceBefore ? 0 : 1;
        if (!line.isEmpty() && indent + columns + gap + wordColumns > width) {
            lines << margin + line;
            line.clear();
            columns = 0;
        } else if (gap > 0) {
            line += u' ';
            ++columns;
        }
        line += word;
        columns += wordColumns;
        word.clear();
        wordColumns = 0;
        wordEnd = 0;
        spaceBefore = false;
    };
    for (const char32_t letter : text.toUcs4()) {
        if (letter == U' ') {
            placeWord();
            spaceBefore = true;
            continue;
        }
        // A wide letter ends the word before it and begins its own, unless that would part a
        // closing mark from the letter before or an opening mark from the letter after. At the
        // start wordEnd is 0, which is neither wide nor opening.
        const bool mayBreak = (isWide(letter) || isWide(wordEnd)) && !isClosing(letter) && !isOpening(wordEnd);
        if (mayBreak)
            placeWord();
        word += QString::fromUcs4(&letter, 1);
        wordColumns += isWide(letter) ? 2 : 1;
        wordEnd = letter;
    }
    placeWord();
    // An empty text still gives one line, the bare margin.
    if (!line.isEmpty() || lines.isEmpty())
        lines << margin + line;
    return lines;
}
