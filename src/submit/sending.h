#pragma once

#include "platform/httpcli.h"
#include "submit/protocol.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// How a protocol's requests go.
struct SendRules {
    std::optional<OwnRequest> own; // the program's own requests; none: the form as it has always gone
    // What an answer's status means, added to its error text; empty when nothing is to be said.
    std::function<std::string(int statusCode)> meaning;
};

// How long to wait before the one retry of a refused request, as EngineExchange::send says;
// nothing when it is not to be retried, a wait too long told in the error text.
std::optional<int> retryWait(const THttpCli::Outcome &outcome, bool own, TooManyRequests tooMany,
                             std::string &errorText);

// The requests in turn, each reply (a failure's explanation too) added to the response file;
// the first that fails ends the engine's turn.
Delivery sendInTurn(const std::vector<EngineRequest> &requests, EngineExchange &exchange, const SendRules &rules);
