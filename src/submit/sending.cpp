#include "submit/sending.h"

namespace {

// The longest wait a Retry-After may ask for before the one retry of a 429 or a 5xx.
constexpr int kLongestRetryWait = 60;
// The wait before the retry of a 5xx that asks for none.
constexpr int kServerErrorWait = 5;

bool isPassingServerError(int statusCode)
{
    return statusCode == 500 || statusCode == 502 || statusCode == 503 || statusCode == 504;
}

} // namespace

std::optional<int> retryWait(const THttpCli::Outcome &outcome, bool own, TooManyRequests tooMany,
                             std::string &errorText)
{
    std::optional<int> wait;
    if (outcome.statusCode == 429 && tooMany == TooManyRequests::Retried)
        wait = own ? outcome.retryAfterSeconds.value_or(kServerErrorWait) : outcome.retryAfterSeconds;
    else if (own && isPassingServerError(outcome.statusCode))
        wait = outcome.retryAfterSeconds.value_or(kServerErrorWait);
    if (wait && *wait > kLongestRetryWait) {
        errorText += " (retry after " + std::to_string(*wait) + " seconds)";
        return std::nullopt;
    }
    return wait;
}

Delivery sendInTurn(const std::vector<EngineRequest> &requests, EngineExchange &exchange, const SendRules &rules)
{
    Delivery delivery;
    bool keyPending = false;
    for (std::size_t number = 1; number <= requests.size(); ++number) {
        const EngineRequest &request = requests[number - 1];
        const SendResult result = exchange.send(request, number, rules.own);
        const bool sent = result.ok;
        const int code = result.status;
        delivery.errorText = result.errorText;
        // A 202 of any request tells that the engine took it but has yet to act on it (an
        // IndexNow engine that still checks the key): the turn ends in that code.
        keyPending = keyPending || code == 202;
        delivery.code = sent && keyPending ? 202 : code;
        if (!sent) {
            delivery.failedBatch = number;
            const std::string meaning = rules.meaning ? rules.meaning(code) : std::string();
            if (!meaning.empty())
                delivery.errorText += ": " + meaning;
            return delivery;
        }
        delivery.taken += request.addresses;
        exchange.taken(delivery.taken);
    }
    delivery.delivered = true;
    return delivery;
}
