#pragma once

#include "pages/indexreadings.h"
#include "submit/enginerequest.h"
#include "submit/protocol.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>

// What became of a page sent to Yandex's recrawl queue: the task Yandex answered with, and its
// state as Yandex tells it (IN_PROGRESS, DONE: the robot crawled the page, FAILED: it could not).
// DONE does not say the page is in Yandex's index, so these readings tell nothing of it.
inline constexpr const char *kRecrawlInProgress = "IN_PROGRESS";

// How many tasks are read a minute: Yandex documents no limit of its own for them.
inline constexpr int kRecrawlReadsPerMinute = 120;

// The task_id of the answer to a page sent for recrawl; nothing when it names none.
std::optional<std::string> parseRecrawlTaskId(const QByteArray &answer);
// The state of a task's answer ({"task_id", "url", "added_time", "state"}); nothing when it
// holds none.
std::optional<std::string> parseRecrawlTaskState(const QByteArray &answer);
// GET <api><hostPath>recrawl/queue/<task>.
EngineRequest recrawlTaskRequest(const std::string &api, const std::string &hostPath, const std::string &task);

// The reading the ledger keeps of a task in the state at the moment.
IndexReading recrawlReading(const std::string &task, const std::string &state, std::int64_t at);
// The task a reading names; empty when it names none.
std::string recrawlTaskOf(const IndexReading &reading);

// What the tasks read came to, on the engine's row: how many Yandex's robot crawled, how many
// it could not, how many are still in its queue; and why the reading stopped, when it did.
struct RecrawlStates {
    std::size_t done = 0;
    std::size_t failed = 0;
    std::size_t inProgress = 0;
};
void tellRecrawlTasks(const RecrawlStates &states, const std::optional<std::string> &stopped, Delivery &delivery);
