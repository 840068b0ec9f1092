/*
 * Keeps and reads back what engines told of a site's pages: add() stores readings, latest() picks
 * the newest of each page and countSince() counts them from a moment on. They go through
 * withLedger(), which opens the ledger for one call and finds the site's row first.
 * readingChanges() needs no ledger: it compares new readings with a map such as latest() gives,
 * which has to be taken before add() stores the new ones.
 */
#include "pages/indexreadings.h"

#include "pages/ledger.h"

namespace indexreadings {

namespace {

// Runs the use of the ledger with the site's row.
template <typename Use>
auto withLedger(const RecordPlace &place, Use use)
{
    // siteId() makes the row of a host not met before, so even a mere reading may write to the
    // ledger.
    return useLedger(place.ledger, [&place, &use](Ledger &ledger) { return use(ledger, ledger.siteId(place.host)); });
}

// Takes four columns from first on, in the order at, indexed, state, detail. A NULL in indexed
// gives false for both indexed and tellsIndex, so indexed means something only while tellsIndex is
// true.
IndexReading readingOf(const SqliteDatabase::Statement &row, int first)
{
    const std::optional<std::int64_t> indexed = row.optionalInteger(first + 1);
    return {row.integer(first), indexed.value_or(0) != 0, std::string(row.text(first + 2)),
            std::string(row.text(first + 3)), indexed.has_value()};
}

} // namespace

std::unordered_map<std::string, IndexReading> latest(const RecordPlace &place, const std::string &engine)
{
    return withLedger(place, [&engine](Ledger &ledger, std::int64_t site) {
        std::unordered_map<std::string, IndexReading> readings;
        // SQLite takes the other columns from the row whose moment is the greatest.
        SqliteDatabase::Statement rows(ledger.database(),
                                       "SELECT pages.address, max(readings.at), readings.indexed, readings.state, "
                                       "readings.detail FROM readings JOIN pages ON pages.id = readings.page "
                                       "WHERE readings.site = ? AND readings.engine = ? GROUP BY readings.page");
        rows.bind(1, site).bind(2, ledger.engineId(engine));
        while (rows.step())
            readings.emplace(std::string(rows.text(0)), readingOf(rows, 1));
        return readings;
    });
}

std::vector<std::string> engines(const RecordPlace &place)
{
    return withLedger(place, [](Ledger &ledger, std::int64_t site) {
        std::vector<std::string> names;
        SqliteDatabase::Statement rows(ledger.database(),
                                       "SELECT DISTINCT engines.name FROM readings JOIN engines ON engines.id = "
                                       "readings.engine WHERE readings.site = ? ORDER BY engines.name");
        rows.bind(1, site);
        while (rows.step())
            names.emplace_back(rows.text(0));
        return names;
    });
}

int countSince(const RecordPlace &place, const std::string &engine, std::int64_t since)
{
    return withLedger(place, [&engine, since](Ledger &ledger, std::int64_t site) {
        // Counts readings, not pages: a page read twice since then counts twice, and a reading at
        // the very moment counts too.
        SqliteDatabase::Statement count(ledger.database(),
                                        "SELECT count(*) FROM readings WHERE site = ? AND engine = ? AND at >= ?");
        count.bind(1, site).bind(2, ledger.engineId(engine)).bind(3, since).step();
        const auto read = static_cast<int>(count.integer(0));
        count.step();
        return read;
    });
}

void add(const RecordPlace &place, const std::string &engine,
         const std::vector<std::pair<std::string, IndexReading>> &readings)
{
    withLedger(place, [&engine, &readings](Ledger &ledger, std::int64_t site) {
        SqliteDatabase::Transaction add(ledger.database());
        const std::int64_t engineNumber = ledger.engineId(engine);
        // The table's key is site, engine, page and moment: a reading equal in all four replaces
        // the kept one, while one of another moment is added beside it.
        SqliteDatabase::Statement row(ledger.database(),
                                      "INSERT OR REPLACE INTO readings(site, engine, page, at, indexed, state, "
                                      "detail) VALUES(?, ?, ?, ?, ?, ?, ?)");
        for (const auto &[address, reading] : readings) {
            row.bind(1, site)
                .bind(2, engineNumber)
                .bind(3, ledger.pageId(site, address))
                .bind(4, reading.at)
                .bind(5, reading.tellsIndex ? std::optional<std::int64_t>(reading.indexed ? 1 : 0) : std::nullopt)
                .bind(6, reading.state)
                .bind(7, reading.detail)
                .step();
        }
        add.commit();
        return 0;
    });
}

} // namespace indexreadings

ReadingChanges readingChanges(const std::vector<std::pair<std::string, IndexReading>> &read,
                              const std::unordered_map<std::string, IndexReading> &before)
{
    ReadingChanges changes;
    for (const auto &[address, reading] : read) {
        if (!reading.tellsIndex)
            continue;
        changes.indexed += reading.indexed ? 1 : 0;
        // A page has moved only when both readings tell the index; one without an earlier reading
        // adds to indexed at most. With A in and B out before, and now A out, B in and C in,
        // indexed is 2, cameIn 1 and droppedOut 1.
        const auto last = before.find(address);
        if (last != before.end() && last->second.tellsIndex && last->second.indexed != reading.indexed)
            ++(reading.indexed ? changes.cameIn : changes.droppedOut);
    }
    return changes;
}
