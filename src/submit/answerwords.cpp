#include "submit/answerwords.h"

#include "platform/phrase.h"

#include <QCoreApplication>

namespace {

// The words of source (marked in the context "Submit") for the reader, with args (texts) filling its %1, %2, …; count
// chooses the plural of a "%Ln".
template <typename... Args>
std::string phrase(Wording wording, const char *source, int count, const Args &...args)
{
    return Phrase::counted("Submit", source, count, {Phrase::asIs(args)...}).in(wording);
}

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

// The pages that were to be sent, by why: "1 new, 2 updated, 1 removed, 3 offered again".
std::string toSend(const PageCounts &counts, Wording wording)
{
    std::string words;
    const std::pair<std::size_t, const char *> parts[] = {
        //: A count of pages: "12 new", among what an engine was to be sent
        {counts.fresh, QT_TRANSLATE_NOOP("Submit", "%1 new")},
        //: A count of pages whose <lastmod> is later than when the engine took them
        {counts.updated, QT_TRANSLATE_NOOP("Submit", "%1 updated")},
        //: A count of pages gone from the site, sent once more
        {counts.removed, QT_TRANSLATE_NOOP("Submit", "%1 removed")},
        //: A count of pages not changed, offered again as the engine's index does not hold them
        {counts.again, QT_TRANSLATE_NOOP("Submit", "%1 offered again")}};
    for (const auto &[count, name] : parts) {
        if (count > 0)
            words = join(words, ", ", phrase(wording, name, -1, countText(count)));
    }
    return words;
}

std::string unchanged(std::size_t count, Wording wording)
{
    //: A count of pages not sent, as they did not change
    return phrase(wording, QT_TRANSLATE_NOOP("Submit", "%1 unchanged"), -1, countText(count));
}

std::size_t toSendCount(const PageCounts &counts)
{
    return counts.fresh + counts.updated + counts.removed + counts.again;
}

bool failedInBatches(const Answer &answer)
{
    // A failure in a single batch is told as an ordinary one, without batch numbers.
    return !answer.ok && answer.failedBatch > 0 && answer.batches > 1;
}

} // namespace

std::string countText(std::size_t count)
{
    return Phrase::ofNumber(count).in(Wording::English);
}

std::string addressCount(std::size_t count)
{
    // English for any reader, since no Wording is passed; only 1 takes the singular.
    return countText(count) + (count == 1 ? " address" : " addresses");
}

std::string answerSummary(const Answer &answer, Wording wording)
{
    std::string words;
    const std::string status = answer.statusCode == 0
        ? std::string()
        //: The status code of an engine's answer, "HTTP 200"
        : phrase(wording, QT_TRANSLATE_NOOP("Submit", "HTTP %1"), -1, std::to_string(answer.statusCode));
    const std::string sent = answer.changes ? toSend(*answer.changes, wording) : std::string();
    const int taken = static_cast<int>(answer.taken);
    if (failedInBatches(answer)) {
        //: Where an engine's requests failed: "at batch 2 of 3 (HTTP 422)"
        words = phrase(wording, QT_TRANSLATE_NOOP("Submit", "at batch %1 of %2 (%3)"), -1,
                       std::to_string(answer.failedBatch), std::to_string(answer.batches), status);
        if (answer.taken > 0)
            words += "; " + phrase(wording, QT_TRANSLATE_N_NOOP("Submit", "%Ln address(es) taken before"), taken);
    } else if (answer.ok && !status.empty() && answer.changes && answer.taken < toSendCount(*answer.changes)) {
        // A quota held back some of what was to go: "sent 20 of 50 new".
        //: %1 is a count, %2 what was to be sent ("50 new, 3 updated")
        words = status + ", "
            + phrase(wording, QT_TRANSLATE_NOOP("Submit", "sent %1 of %2"), -1, countText(answer.taken), sent);
    } else if (answer.ok && !status.empty()) {
        words = join(status + ", " + phrase(wording, QT_TRANSLATE_N_NOOP("Submit", "%Ln address(es) taken"), taken),
                     ": ", sent);
        return answer.changes && answer.changes->unchanged > 0
            ? words + "; " + unchanged(answer.changes->unchanged, wording)
            : words;
    } else {
        words = status;
    }
    if (!sent.empty() && !answer.ok)
        //: What an engine that failed was to get: "to be sent: 1 new, 2 updated"
        words = join(words, "; ", phrase(wording, QT_TRANSLATE_NOOP("Submit", "to be sent: %1"), -1, sent));
    if (answer.changes && answer.changes->unchanged > 0)
        words = join(words, "; ", unchanged(answer.changes->unchanged, wording));
    return words;
}

std::string statusWords(const Answer &answer, std::string_view warnings, Wording wording)
{
    const std::string summary = answerSummary(answer, wording);
    if (failedInBatches(answer))
        //: The status of an engine whose batch failed: "Failed at batch 2 of 3 (HTTP 422)"
        return join(phrase(wording, QT_TRANSLATE_NOOP("Submit", "Failed %1"), -1, summary), "; ", warnings);
    std::string words = join(answer.ok ? phrase(wording, QT_TRANSLATE_NOOP("Submit", "OK"), -1)
                                       : phrase(wording, QT_TRANSLATE_NOOP("Submit", "Failed"), -1),
                             ", ", warnings);
    return summary.empty() ? words : words + " (" + summary + ")";
}
