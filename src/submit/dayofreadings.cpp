/*
 * Reads a day's share of pages one after another, paced by CallPace, then stores the readings and
 * counts them. readDay only collects; keepReadings writes what it collected in one call, and
 * readingFacts turns the resulting changes into JSON. Readings made before an early stop stay in
 * the result and can still be kept.
 */
#include "submit/dayofreadings.h"

#include "submit/callpace.h"

#include <QDateTime>

DayOfReadings readDay(const std::vector<std::string> &order, std::size_t today, int perMinute, EngineExchange &exchange,
                      const std::function<std::variant<IndexReading, std::string>(const std::string &)> &readOne,
                      const std::function<QString(std::size_t, std::size_t)> &progress)
{
    CallPace pace(
        perMinute, [] { return QDateTime::currentMSecsSinceEpoch(); },
        [&exchange](std::int64_t ms) { return exchange.pause(ms); });
    DayOfReadings day;
    for (const std::string &address : order) {
        // The share is tested first, so no wait is spent once it is read. An ended wait leaves
        // stopped empty, unlike an answer that ends the readings.
        if (day.read.size() >= today || !pace.next())
            break;
        // The page about to be read counts too: with two read and a share of five, progress gets 3
        // and 5.
        exchange.tell(progress(day.read.size() + 1, today));
        std::variant<IndexReading, std::string> reading = readOne(address);
        if (std::string *stopped = std::get_if<std::string>(&reading)) {
            day.stopped = std::move(*stopped);
            break;
        }
        day.read.emplace_back(address, std::get<IndexReading>(std::move(reading)));
    }
    return day;
}

void keepReadings(const RecordPlace &place, const std::string &engine, const DayOfReadings &day, Delivery &delivery)
{
    // A failed write only adds a warning, so the delivery goes on.
    try {
        indexreadings::add(place, engine, day.read);
    } catch (const RecordError &error) {
        delivery.warnings.push_back(Phrase::asIs(error.what()));
    }
}

QJsonObject readingFacts(const ReadingChanges &changes, std::size_t read, std::size_t waiting)
{
    // changes must come from the same readings as read: the subtraction is unsigned, and indexed
    // may not exceed read. 10 read and 7 indexed give 3 not indexed.
    return {{QStringLiteral("inspected"), static_cast<qint64>(read)},
            {QStringLiteral("indexed"), static_cast<qint64>(changes.indexed)},
            {QStringLiteral("notIndexed"), static_cast<qint64>(read - changes.indexed)},
            {QStringLiteral("newlyIndexed"), static_cast<qint64>(changes.cameIn)},
            {QStringLiteral("dropped"), static_cast<qint64>(changes.droppedOut)},
            {QStringLiteral("waiting"), static_cast<qint64>(waiting)}};
}
