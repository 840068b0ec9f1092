#pragma once

#include "pages/pagechanges.h"
#include "platform/uilanguage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What an engine's requests came to, for the words of the log, the command line and the window.
struct Answer {
    bool ok = false;
    int statusCode = 0;                // of the reply that decided the outcome; 0 when none came
    std::size_t taken = 0;             // addresses the engine took
    std::size_t batches = 1;           // requests the engine was to get
    std::size_t failedBatch = 0;       // the request that failed, counted from 1; 0 when none did
    std::optional<PageCounts> changes; // when only changed pages were to be sent
};

// A count as the log and the command line write it: "10,000".
std::string countText(std::size_t count);
// "1 address", "10,000 addresses".
std::string addressCount(std::size_t count);

// What the answer came to, the status aside, keeping what was taken apart from what was to be
// sent: "HTTP 200, 3 addresses taken: 1 new, 2 updated; 97 unchanged", "HTTP 403; to be sent: 1
// new; 97 unchanged", "at batch 2 of 2 (HTTP 422); 10,000 addresses taken before", "97
// unchanged"; empty when no reply came and nothing was counted.
std::string answerSummary(const Answer &answer, Wording wording = Wording::English);

// The status and what it came to, as the log says it: "OK (HTTP 200, 1 address taken)",
// "Failed (HTTP 403)", "Failed at batch 2 of 2 (HTTP 422); 10,000 addresses taken before";
// warnings follow the status.
std::string statusWords(const Answer &answer, std::string_view warnings = {}, Wording wording = Wording::English);
