#pragma once

#include <cstdio>

// Whether the stream goes to a terminal that a person watches, rather than to a file or a pipe.
bool isTerminal(std::FILE *stream);

// How many characters a line of that terminal holds; 80 when it does not say.
int terminalWidth(std::FILE *stream);
