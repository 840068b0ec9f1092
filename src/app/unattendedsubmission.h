#pragma once

#include "app/commandline.h"

// zentaporix --submit: the submission run without a window, for scheduled submissions.
// Prints each report row as a tab-separated line, then "Completed" and the log file's path.
// Returns 0 when every row is "OK", 1 when any is "Failed", 2 when the run ended with an error.
int RunUnattendedSubmission(const StartOptions &options);
