/*
 * Counts a site's taken, waiting and read pages for each engine given and keeps the counts as one
 * row per site, engine and UTC day, which of() lists again by day. Both functions work inside
 * useLedger(), which opens the ledger for the one call and turns database errors into RecordError.
 */
#include "pages/coveragehistory.h"

#include "pages/ledger.h"

namespace coveragehistory {

namespace {

constexpr std::int64_t kDayMs = 86'400'000;

std::int64_t countOf(SqliteDatabase::Statement &count)
{
    // A count(*) gives exactly one row. Its value is taken before the second step, which runs the
    // statement to its end so that it is not left in the middle of a reading.
    count.step();
    const std::int64_t counted = count.integer(0);
    count.step();
    return counted;
}

} // namespace

void record(const RecordPlace &place, const std::vector<std::string> &engines, std::int64_t now)
{
    useLedger(place.ledger, [&place, &engines, now](Ledger &ledger) {
        SqliteDatabase &database = ledger.database();
        // The rows of all engines become lasting together, with the commit at the end.
        SqliteDatabase::Transaction write(database);
        const std::int64_t site = ledger.siteId(place.host);
        SqliteDatabase::Statement taken(database, "SELECT count(*) FROM taken WHERE site = ? AND engine = ?");
        SqliteDatabase::Statement waiting(database, "SELECT count(*) FROM waiting WHERE site = ? AND engine = ?");
        // The last reading of each page, as indexreadings::latest takes it.
        SqliteDatabase::Statement read(database,
                                       "SELECT coalesce(sum(indexed), 0), count(indexed) FROM (SELECT indexed, "
                                       "max(at) FROM readings WHERE site = ? AND engine = ? GROUP BY page)");
        SqliteDatabase::Statement keep(database,
                                       "INSERT OR REPLACE INTO coverage(site, engine, day, taken, waiting, indexed, "
                                       "not_indexed) VALUES(?, ?, ?, ?, ?, ?, ?)");
        for (const std::string &engine : engines) {
            const std::int64_t number = ledger.engineId(engine);
            Coverage coverage;
            // Cuts the moment down to midnight UTC: 259,205,000 gives 259,200,000, three whole
            // days. Every run of a day so meets the same key, and the later one replaces the row.
            coverage.day = now - now % kDayMs;
            coverage.taken = countOf(taken.bind(1, site).bind(2, number));
            coverage.waiting = countOf(waiting.bind(1, site).bind(2, number));
            read.bind(1, site).bind(2, number).step();
            coverage.indexed = read.integer(0);
            // count(indexed) skips NULL, a reading that tells nothing of the index: last readings
            // of 1, 0, 0 and NULL give a sum of 1 and a count of 3, so 1 indexed and 2 not.
            coverage.notIndexed = read.integer(1) - coverage.indexed;
            read.step();
            // An engine that keeps nothing in the ledger (a form) covers nothing to chart.
            if (coverage.taken + coverage.waiting + coverage.indexed + coverage.notIndexed == 0)
                continue;
            keep.bind(1, site)
                .bind(2, number)
                .bind(3, coverage.day)
                .bind(4, coverage.taken)
                .bind(5, coverage.waiting)
                .bind(6, coverage.indexed)
                .bind(7, coverage.notIndexed)
                .step();
        }
        write.commit();
        return 0;
    });
}

std::vector<Coverage> of(const RecordPlace &place, const std::string &engine)
{
    return useLedger(place.ledger, [&place, &engine](Ledger &ledger) {
        std::vector<Coverage> days;
        SqliteDatabase::Statement rows(ledger.database(),
                                       "SELECT day, taken, waiting, indexed, not_indexed FROM coverage WHERE site = "
                                       "? AND engine = ? ORDER BY day");
        rows.bind(1, ledger.siteId(place.host)).bind(2, ledger.engineId(engine));
        while (rows.step())
            days.push_back({rows.integer(0), rows.integer(1), rows.integer(2), rows.integer(3), rows.integer(4)});
        return days;
    });
}

} // namespace coveragehistory
