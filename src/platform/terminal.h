#pragma once

#include <QStringList>

#include <cstdio>

// Whether the stream goes to a terminal that a person watches, rather than to a file or a pipe.
bool isTerminal(std::FILE *stream);

// How many characters a line of that terminal holds; 80 when it does not say.
int terminalWidth(std::FILE *stream);

// How many columns of a terminal the text takes: a wide (East Asian) letter takes two.
int displayWidth(const QString &text);

// The text in lines of at most width columns, each after indent spaces. A wide (East Asian)
// letter takes two columns, and a line may break between two of them as at a space; a word
// longer than a line stands alone on its own.
QStringList wrappedLines(const QString &text, int width, int indent);
