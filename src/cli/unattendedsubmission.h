#pragma once

#include "cli/commandline.h"

// zentaporix --submit: the submission run without a window, for scheduled submissions.
// Prints each report row as a tab-separated line, then "Completed" and the log file's path.
// Returns 0 when every row is "OK", 1 when any is "Failed" or has a warning, 2 when the run
// ended with an error.
// With --forget, the site's record goes first (alone, without --submit).
int runUnattendedSubmission(const StartOptions &options);

// Everything the program does without a window (--submit, --forget, --accounts, --help, --version, and telling
// about a mistaken command line), under an application object that needs no display.
int startWithoutWindow(int &argc, char **argv);
