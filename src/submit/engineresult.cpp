/*
 * Turns an engine's result into the words shown for it: answerOf reduces it to an Answer, and
 * resultWords adds notes, then warnings.
 */
#include "submit/engineresult.h"

#include "platform/text.h"

#include <algorithm>

QString statusCaption(EngineStatus status)
{
    return status == EngineStatus::Failed ? QStringLiteral("Failed") : QStringLiteral("OK");
}

Answer answerOf(const EngineResult &result)
{
    // The values follow the order of Answer's fields. Without batches the status becomes 0 and the
    // batch count 1.
    return {!result.failed(),   result.batches > 0 ? result.code : 0,
            result.addresses,   std::max<std::size_t>(result.batches, 1),
            result.failedBatch, result.changes};
}

std::string resultWords(const EngineResult &result, Wording wording)
{
    const QStringList said = texts(result.notes, wording) + texts(result.warnings, wording);
    return statusWords(answerOf(result), text::fromQString(said.join(QStringLiteral("; "))), wording);
}
