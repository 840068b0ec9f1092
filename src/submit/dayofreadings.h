#pragma once

#include "pages/indexreadings.h"
#include "submit/protocol.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// What a day's readings of an engine's index came to: the pages read, and why the readings
// stopped before the day's share was read, when they did.
struct DayOfReadings {
    std::vector<std::pair<std::string, IndexReading>> read;
    std::optional<std::string> stopped;
};

// Reads the first `today` pages of the order, at most perMinute a minute (Skip and Stop end the
// wait), each by readOne: its reading, or why the engine's answer ends the readings. Tells each
// step with progress(done, today). The readings are then kept in the ledger; one that cannot be
// kept is a warning of the delivery.
DayOfReadings readDay(const std::vector<std::string> &order, std::size_t today, int perMinute, EngineExchange &exchange,
                      const std::function<std::variant<IndexReading, std::string>(const std::string &address)> &readOne,
                      const std::function<QString(std::size_t done, std::size_t today)> &progress);
void keepReadings(const RecordPlace &place, const std::string &engine, const DayOfReadings &day, Delivery &delivery);

// The counts of a day of readings for --json ("inspection"): how many pages were read, how many
// are in the index and how many not, how many came in and dropped out, how many wait for tomorrow.
QJsonObject readingFacts(const ReadingChanges &changes, std::size_t read, std::size_t waiting);
