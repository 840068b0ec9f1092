#pragma once

#include "platform/httpcli.h"
#include "submit/protocol.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The most of an engine's answer that the program's own requests keep.
inline constexpr qint64 kKeptAnswerLimit = 1024 * 1024;

// How a protocol's requests go.
struct SendRules {
    std::optional<OwnRequest> own; // the program's own requests; none: the form as it has always gone
    // What an answer's status means, added to its error text; empty when nothing is to be said.
    std::function<std::string(int statusCode)> meaning;
};

// Sends the request, and once more after the wait the engine asks for when it refuses it for a
// while: a request of the program's own after a 429 (unless the engine's 429 means its day's quota)
// or a passing server error (500, 502, 503, 504), after its Retry-After, else 5 s; a form engine's
// after a 429 that names its wait, as it always has. Never more than a minute: a longer wait is
// told in the error text instead. Skip and Stop end the wait; the retry's reply takes the place of
// the refusal's. False with the error text when it failed.
bool sendRetryingOnce(EngineExchange &exchange, const EngineRequest &request, std::size_t number,
                      const std::optional<OwnRequest> &own, std::string &errorText, bool retryTooManyRequests = true);

// The requests in turn, each reply (a failure's explanation too) added to the response file;
// the first that fails ends the engine's turn.
Delivery sendInTurn(const std::vector<EngineRequest> &requests, EngineExchange &exchange, const SendRules &rules);
