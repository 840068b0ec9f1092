#include "submit/answerwords.h"

namespace {

std::string join(std::string first, std::string_view separator, std::string_view second)
{
    if (first.empty())
        return std::string(second);
    if (!second.empty()) {
        first += separator;
        first += second;
    }
    return first;
}

// The pages that were to be sent, by why: "1 new, 2 updated, 1 removed".
std::string toSend(const PageCounts &counts)
{
    std::string words;
    const std::pair<std::size_t, std::string_view> parts[] = {
        {counts.fresh, " new"}, {counts.updated, " updated"}, {counts.removed, " removed"}};
    for (const auto &[count, name] : parts) {
        if (count > 0)
            words = join(words, ", ", countText(count) + std::string(name));
    }
    return words;
}

bool failedInBatches(const Answer &answer)
{
    return !answer.ok && answer.failedBatch > 0 && answer.batches > 1;
}

} // namespace

std::string countText(std::size_t count)
{
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string addressCount(std::size_t count)
{
    return countText(count) + (count == 1 ? " address" : " addresses");
}

std::string answerSummary(const Answer &answer)
{
    std::string words;
    const std::string status = answer.statusCode == 0 ? std::string() : "HTTP " + std::to_string(answer.statusCode);
    const std::string sent = answer.changes ? toSend(*answer.changes) : std::string();
    if (failedInBatches(answer)) {
        words = "at batch " + std::to_string(answer.failedBatch) + " of " + std::to_string(answer.batches) + " ("
            + status + ")";
        if (answer.taken > 0)
            words += "; " + addressCount(answer.taken) + " taken before";
    } else if (answer.ok && !status.empty()) {
        words = join(status + ", " + addressCount(answer.taken) + " taken", ": ", sent);
        return answer.changes && answer.changes->unchanged > 0
            ? words + "; " + countText(answer.changes->unchanged) + " unchanged"
            : words;
    } else {
        words = status;
    }
    if (!sent.empty() && !answer.ok)
        words = join(words, "; ", "to be sent: " + sent);
    if (answer.changes && answer.changes->unchanged > 0)
        words = join(words, "; ", countText(answer.changes->unchanged) + " unchanged");
    return words;
}

std::string statusWords(const Answer &answer, std::string_view warnings)
{
    const std::string summary = answerSummary(answer);
    if (failedInBatches(answer))
        return join("Failed " + summary, "; ", warnings);
    std::string words = join(answer.ok ? "OK" : "Failed", ", ", warnings);
    return summary.empty() ? words : words + " (" + summary + ")";
}
