#pragma once

#include "pages/pagechanges.h"
#include "platform/phrase.h"
#include "submit/answerwords.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

// How an engine's turn ended: it took what it got, it had nothing to get (only changed pages
// were to be sent and none had changed), or it failed.
enum class EngineStatus { Ok, NothingToSend, Failed };

// The word the report, the log and the command line show: "OK" or "Failed".
QString statusCaption(EngineStatus status);

// How an engine's submission ended.
struct EngineResult {
    QString engineSection;
    EngineStatus status = EngineStatus::Failed;
    Phrase detail;        // the response file of an OK, "nothing changed", the error text of a failure
    QString responseFile; // the reply kept, empty when nothing was kept
    // The HTTP status that decided the outcome: the failed request's, else 202 when the engine
    // still checks the key, else the last reply's; the key file's when the key check failed;
    // 0 when none came.
    int code = 0;
    std::size_t addresses = 0;         // how many of the site's addresses the engine took
    std::size_t batches = 0;           // the requests the engine was to get; 0 when it got none
    std::size_t failedBatch = 0;       // the request that failed, counted from 1; 0 when none did
    std::optional<PageCounts> changes; // when only changed pages were to be sent
    // What the engine did not get that it should have, though what it got went well; a run
    // with warnings did not do all it was asked to.
    std::vector<Phrase> warnings;
    // What the engine reported of what it took (a sitemap's status): words, and JSON fields.
    std::vector<Phrase> notes;
    QJsonObject facts;
    double seconds = 0;

    bool failed() const { return status == EngineStatus::Failed; }
};

// What the engine's own answers came to, for their words.
Answer answerOf(const EngineResult &result);

// The status and what it came to, then what the engine reported, then the warnings: the words
// of the log and of the report's details.
std::string resultWords(const EngineResult &result, Wording wording = Wording::English);
