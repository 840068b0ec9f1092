#pragma once

#include "pages/submissionrecord.h"
#include "platform/sqlitedatabase.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct TakenAddress;

// The user's ledger: one database of what each engine took of each site's pages, which runs
// at once (the window's and cron's) each write in transactions of their own. Its schema
// carries its version; a ledger of a later version, or a damaged one, is refused as it is.
class Ledger
{
public:
    // 1: what each engine took; 2: what each engine read back of its index, and when; 3: the
    // pages each engine is still to get, and since when; 4: readings that tell nothing of the
    // index (a recrawl task's state); 5: each engine's coverage of the site, day by day; 6: the
    // last check of each page as it is live.
    static constexpr int kVersion = 6;

    // Opens the ledger, making it or bringing an earlier version up to this one. Throws
    // RecordError.
    explicit Ledger(const QString &fileName);

    SqliteDatabase &database() { return m_database; }
    // The rows of a site, an engine, a page: found, or made.
    std::int64_t siteId(std::string_view host);
    std::int64_t engineId(std::string_view engine);
    std::int64_t pageId(std::int64_t site, std::string_view address);
    // Whether the record file of an earlier version was imported for the site; marks it so.
    bool imported(std::int64_t site);
    void markImported(std::int64_t site);

    // How often the site's record was written: a record read at the same number holds all of it.
    std::int64_t siteVersion(std::int64_t site);
    // Counts a write of the site's record; its number from then on.
    std::int64_t changeSite(std::int64_t site);
    // That the engine took the page of the site then, or (none) does not hold it taken.
    void setTaken(std::int64_t site, std::int64_t engine, std::int64_t page, std::optional<TakenAddress> taken);

private:
    void migrate();
    // The statement of the text, prepared once.
    SqliteDatabase::Statement &statement(std::string_view sql);

    SqliteDatabase m_database;
    std::map<std::string_view, std::unique_ptr<SqliteDatabase::Statement>> m_statements;
    std::map<std::string, std::int64_t, std::less<>> m_engines;
    // The pages met in this use of the ledger, by site and address: every engine of a site
    // takes the same pages.
    std::int64_t m_pagesSite = -1;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::int64_t, TextHash, std::equal_to<>> m_pages;
};

// Opens the ledger of the file for the use, whose failures come as the record's (RecordError).
template <typename Use>
auto useLedger(const QString &fileName, Use use)
{
    try {
        Ledger ledger(fileName);
        return use(ledger);
    } catch (const DatabaseError &error) {
        throw RecordError(error.what());
    }
}
