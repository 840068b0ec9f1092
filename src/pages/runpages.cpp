/*
 * Writes a tab-separated list of what each engine took since a given moment and of what still
 * waits for it, and counts both. All the work happens inside the function handed to useLedger,
 * which supplies the open ledger. Rows go from the two queries straight into a QSaveFile, so the
 * file of that name is only replaced by the commit at the end.
 */
#include "pages/runpages.h"

#include "pages/ledger.h"
#include "platform/w3cdatetime.h"

#include <QSaveFile>

std::map<std::string, RunPageCounts> writeRunPages(const RecordPlace &place, const std::vector<std::string> &engines,
                                                   std::int64_t since, const QString &fileName)
{
    return useLedger(place.ledger, [&](Ledger &ledger) {
        std::map<std::string, RunPageCounts> counts;
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            throw RecordError("The list of the run's pages " + fileName.toStdString()
                              + " cannot be written: " + file.errorString().toStdString());
        file.write("# engine\taddress\tsent or waiting\twhen (UTC)\n");
        const std::int64_t site = ledger.siteId(place.host);
        // Both statements are prepared once and bound anew for each engine. They return the
        // address and the moment in the same columns, which lets writeRows serve both.
        SqliteDatabase::Statement sent(ledger.database(),
                                       "SELECT pages.address, taken.at FROM taken JOIN pages ON pages.id = taken.page "
                                       "WHERE taken.site = ? AND taken.engine = ? AND taken.at >= ? ORDER BY "
                                       "pages.address");
        SqliteDatabase::Statement waiting(ledger.database(),
                                          "SELECT pages.address, waiting.since FROM waiting JOIN pages ON pages.id = "
                                          "waiting.page WHERE waiting.site = ? AND waiting.engine = ? ORDER BY "
                                          "pages.address");
        for (const std::string &engine : engines) {
            const std::int64_t number = ledger.engineId(engine);
            RunPageCounts count;
            const auto writeRows = [&](SqliteDatabase::Statement &rows, const char *what, std::int64_t &counted) {
                while (rows.step()) {
                    file.write(QByteArray::fromStdString(engine + '\t' + std::string(rows.text(0)) + '\t' + what + '\t'
                                                         + w3cText(rows.integer(1)) + '\n'));
                    ++counted;
                }
            };
            sent.bind(1, site).bind(2, number).bind(3, since);
            writeRows(sent, "sent", count.sent);
            // No moment is bound here: a page counts as waiting however long it has waited.
            waiting.bind(1, site).bind(2, number);
            writeRows(waiting, "waiting", count.waiting);
            if (count.sent + count.waiting > 0)
                counts.emplace(engine, count);
        }
        // Only the heading has been written. Cancelling drops it and leaves a file from an earlier
        // run untouched.
        if (counts.empty()) {
            file.cancelWriting();
            return counts;
        }
        // The single writes are not checked, because QSaveFile remembers a failed one and then
        // refuses to commit.
        if (!file.commit())
            throw RecordError("The list of the run's pages " + fileName.toStdString()
                              + " cannot be written: " + file.errorString().toStdString());
        return counts;
    });
}
