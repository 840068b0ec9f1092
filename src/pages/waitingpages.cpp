/*
 * Reads and replaces the ledger's list of pages that still wait for an engine. replace takes the
 * whole new list, keeps the moment of pages already waiting and removes those no longer named, in
 * one transaction.
 */
#include "pages/waitingpages.h"

#include "pages/ledger.h"

namespace waitingpages {

std::unordered_map<std::string, std::int64_t> of(const RecordPlace &place, const std::string &engine)
{
    return useLedger(place.ledger, [&place, &engine](Ledger &ledger) {
        std::unordered_map<std::string, std::int64_t> waiting;
        SqliteDatabase::Statement rows(ledger.database(),
                                       "SELECT pages.address, waiting.since FROM waiting JOIN pages ON pages.id = "
                                       "waiting.page WHERE waiting.site = ? AND waiting.engine = ?");
        rows.bind(1, ledger.siteId(place.host)).bind(2, ledger.engineId(engine));
        while (rows.step())
            waiting.emplace(std::string(rows.text(0)), rows.integer(1));
        return waiting;
    });
}

void replace(const RecordPlace &place, const std::string &engine, const std::vector<std::string> &addresses,
             std::int64_t now)
{
    useLedger(place.ledger, [&place, &engine, &addresses, now](Ledger &ledger) {
        SqliteDatabase::Transaction replace(ledger.database());
        const std::int64_t site = ledger.siteId(place.host);
        const std::int64_t engineNumber = ledger.engineId(engine);
        SqliteDatabase::Statement(ledger.database(), "CREATE TEMP TABLE IF NOT EXISTS still(page INTEGER PRIMARY KEY)")
            .step();
        // The temporary table lasts as long as the database connection, so an earlier call may
        // have left pages in it.
        SqliteDatabase::Statement(ledger.database(), "DELETE FROM still").step();
        SqliteDatabase::Statement still(ledger.database(), "INSERT OR IGNORE INTO still(page) VALUES(?)");
        // A page already waiting is ignored here and keeps its since. With A and C waiting since
        // 100, a call for A and B at 200 leaves A at 100, adds B at 200, and the DELETE below
        // removes C.
        SqliteDatabase::Statement waits(ledger.database(),
                                        "INSERT OR IGNORE INTO waiting(site, engine, page, since) VALUES(?, ?, ?, ?)");
        for (const std::string &address : addresses) {
            const std::int64_t page = ledger.pageId(site, address);
            still.bind(1, page).step();
            waits.bind(1, site).bind(2, engineNumber).bind(3, page).bind(4, now).step();
        }
        // Comparing with a table avoids SQLite's limit on bound values, however long the list.
        // With no addresses, still is empty and every waiting row of this site and engine goes.
        SqliteDatabase::Statement(ledger.database(),
                                  "DELETE FROM waiting WHERE site = ? AND engine = ? AND page NOT "
                                  "IN (SELECT page FROM still)")
            .bind(1, site)
            .bind(2, engineNumber)
            .step();
        replace.commit();
    });
}

} // namespace waitingpages
