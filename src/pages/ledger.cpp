/*
 * Opens the SQLite file behind the ledger, brings its schema up to kVersion, and finds or makes
 * the rows of sites, engines and pages whose ids the other tables refer to. The constructor
 * migrates before any other method can run. The methods share statements prepared on first use,
 * and the ids of engines and pages are remembered while the object lives. Only opening and
 * migrating turn a DatabaseError into a RecordError here; from the other methods it reaches the
 * caller, where useLedger() catches it.
 */
#include "pages/ledger.h"

#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Each step brings the schema from the version before it to its own.
constexpr std::string_view kMigrations[] = {
    R"(CREATE TABLE sites(id INTEGER PRIMARY KEY, host TEXT NOT NULL UNIQUE, imported INTEGER NOT NULL DEFAULT 0,
                          version INTEGER NOT NULL DEFAULT 0);
       CREATE TABLE engines(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);
       CREATE TABLE pages(id INTEGER PRIMARY KEY, site INTEGER NOT NULL REFERENCES sites(id),
                          address TEXT NOT NULL, UNIQUE(site, address));
       CREATE TABLE taken(site INTEGER NOT NULL REFERENCES sites(id), engine INTEGER NOT NULL REFERENCES engines(id),
                          page INTEGER NOT NULL REFERENCES pages(id), at INTEGER NOT NULL, lastmod INTEGER,
                          PRIMARY KEY(site, engine, page)) WITHOUT ROWID;)",
    R"(CREATE TABLE readings(site INTEGER NOT NULL REFERENCES sites(id), engine INTEGER NOT NULL REFERENCES engines(id),
                             page INTEGER NOT NULL REFERENCES pages(id), at INTEGER NOT NULL, indexed INTEGER NOT NULL,
                             state TEXT NOT NULL, detail TEXT NOT NULL,
                             PRIMARY KEY(site, engine, page, at)) WITHOUT ROWID;
       CREATE INDEX readings_by_moment ON readings(site, engine, at);)",
    R"(CREATE TABLE waiting(site INTEGER NOT NULL REFERENCES sites(id), engine INTEGER NOT NULL REFERENCES engines(id),
                            page INTEGER NOT NULL REFERENCES pages(id), since INTEGER NOT NULL,
                            PRIMARY KEY(site, engine, page)) WITHOUT ROWID;)",
    // A reading may tell nothing of the index (a recrawl task's state): its indexed is NULL.
    R"(CREATE TABLE readings_told(site INTEGER NOT NULL REFERENCES sites(id),
                                  engine INTEGER NOT NULL REFERENCES engines(id),
                                  page INTEGER NOT NULL REFERENCES pages(id), at INTEGER NOT NULL, indexed INTEGER,
                                  state TEXT NOT NULL, detail TEXT NOT NULL,
                                  PRIMARY KEY(site, engine, page, at)) WITHOUT ROWID;
       INSERT INTO readings_told SELECT site, engine, page, at, indexed, state, detail FROM readings;
       DROP TABLE readings;
       ALTER TABLE readings_told RENAME TO readings;
       CREATE INDEX readings_by_moment ON readings(site, engine, at);)",
    R"(CREATE TABLE coverage(site INTEGER NOT NULL REFERENCES sites(id), engine INTEGER NOT NULL REFERENCES engines(id),
                             day INTEGER NOT NULL, taken INTEGER NOT NULL, waiting INTEGER NOT NULL,
                             indexed INTEGER NOT NULL, not_indexed INTEGER NOT NULL,
                             PRIMARY KEY(site, engine, day)) WITHOUT ROWID;)",
    R"(CREATE TABLE page_checks(site INTEGER NOT NULL REFERENCES sites(id), page INTEGER NOT NULL REFERENCES pages(id),
                                at INTEGER NOT NULL, etag TEXT NOT NULL, last_modified TEXT NOT NULL,
                                facts TEXT NOT NULL, PRIMARY KEY(site, page)) WITHOUT ROWID;)",
};
// A new step goes at the end of the list, together with a raised kVersion: its position is the
// version it starts from, so reordering would break existing ledgers.
static_assert(std::size(kMigrations) == Ledger::kVersion);

// Makes the missing folders first, since SQLite does not create them. As a function of its own it
// can translate the errors of opening, which happens in the member initializer and so outside the
// constructor's try block.
SqliteDatabase openIn(const QString &fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    try {
        return SqliteDatabase(fileName);
    } catch (const DatabaseError &error) {
        throw RecordError(error.what());
    }
}

} // namespace

Ledger::Ledger(const QString &fileName)
    : m_database(openIn(fileName))
{
    try {
        migrate();
    } catch (const DatabaseError &error) {
        throw RecordError(error.what());
    }
}

void Ledger::migrate()
{
    // The usual case, settled by one read and without a transaction.
    if (m_database.userVersion() == kVersion)
        return;
    // Another run may bring it up meanwhile: the version is read again inside the transaction.
    SqliteDatabase::Transaction migration(m_database);
    const int version = m_database.userVersion();
    if (version > kVersion)
        throw RecordError("The ledger " + text::fromQString(m_database.fileName())
                          + " was made by a later version of "
                            "the program (schema "
                          + std::to_string(version) + "; this one reads up to " + std::to_string(kVersion)
                          + "); it is left as it is.");
    if (version == kVersion)
        return;
    // Step n leads from version n to n + 1: a new file has version 0 and runs all six, while one
    // at version 4 runs only kMigrations[4] and kMigrations[5].
    for (int step = version; step < kVersion; ++step)
        m_database.execute(kMigrations[step]);
    // Set in the same transaction as the steps, so that the tables and the number that describes
    // them change together.
    m_database.execute("PRAGMA user_version=" + std::to_string(kVersion));
    migration.commit();
}

SqliteDatabase::Statement &Ledger::statement(std::string_view sql)
{
    // The key is a view and not a copy, so the text must live at least as long as the ledger; the
    // methods here pass string literals. A text not met before adds an empty pointer, which is
    // filled below.
    std::unique_ptr<SqliteDatabase::Statement> &prepared = m_statements[sql];
    if (!prepared)
        prepared = std::make_unique<SqliteDatabase::Statement>(m_database, sql);
    return *prepared;
}

std::int64_t Ledger::siteId(std::string_view host)
{
    // An existing host is left alone by OR IGNORE, so the SELECT finds a row either way and its id
    // can be read without a test.
    statement("INSERT OR IGNORE INTO sites(host) VALUES(?)").bind(1, host).step();
    SqliteDatabase::Statement &site = statement("SELECT id FROM sites WHERE host=?");
    site.bind(1, host).step();
    // Copied before the last step, which runs the shared statement past its row.
    const std::int64_t id = site.integer(0);
    site.step();
    return id;
}

std::int64_t Ledger::engineId(std::string_view engine)
{
    // After the first call for an engine the database is not asked again. The lookup compares the
    // view directly, without making a string of it.
    if (const auto known = m_engines.find(engine); known != m_engines.end())
        return known->second;
    statement("INSERT OR IGNORE INTO engines(name) VALUES(?)").bind(1, engine).step();
    SqliteDatabase::Statement &found = statement("SELECT id FROM engines WHERE name=?");
    found.bind(1, engine).step();
    const std::int64_t id = found.integer(0);
    found.step();
    return m_engines.emplace(std::string(engine), id).first->second;
}

std::int64_t Ledger::pageId(std::int64_t site, std::string_view address)
{
    // The addresses kept are those of one site, without its id in the key. If they stayed for
    // another site, an address found in both would give the first site's page. Calls grouped by
    // site make the most of them.
    if (site != m_pagesSite) {
        m_pages.clear();
        m_pagesSite = site;
    }
    if (const auto known = m_pages.find(address); known != m_pages.end())
        return known->second;
    statement("INSERT OR IGNORE INTO pages(site, address) VALUES(?, ?)").bind(1, site).bind(2, address).step();
    SqliteDatabase::Statement &page = statement("SELECT id FROM pages WHERE site=? AND address=?");
    page.bind(1, site).bind(2, address).step();
    const std::int64_t id = page.integer(0);
    page.step();
    m_pages.emplace(std::string(address), id);
    return id;
}

bool Ledger::imported(std::int64_t site)
{
    SqliteDatabase::Statement &flag = statement("SELECT imported FROM sites WHERE id=?");
    // A site without a row counts as not imported.
    const bool imported = flag.bind(1, site).step() && flag.integer(0) != 0;
    flag.step();
    return imported;
}

void Ledger::markImported(std::int64_t site)
{
    statement("UPDATE sites SET imported=1 WHERE id=?").bind(1, site).step();
}

std::int64_t Ledger::siteVersion(std::int64_t site)
{
    SqliteDatabase::Statement &version = statement("SELECT version FROM sites WHERE id=?");
    // Gives 0 for a site without a row, the same number as for one whose record was never written.
    const std::int64_t number = version.bind(1, site).step() ? version.integer(0) : 0;
    version.step();
    return number;
}

// Raises the number and reads it back in two statements. Call it inside a transaction, or another
// run may raise the number in between and the result is not this write's own.
std::int64_t Ledger::changeSite(std::int64_t site)
{
    statement("UPDATE sites SET version = version + 1 WHERE id=?").bind(1, site).step();
    return siteVersion(site);
}

// Takes row ids as siteId(), engineId() and pageId() give them. With a value it adds the row, or
// brings the moment and lastmod of the existing one up to date; without one it deletes the row,
// which changes nothing where there is none.
void Ledger::setTaken(std::int64_t site, std::int64_t engine, std::int64_t page, std::optional<TakenAddress> taken)
{
    if (taken)
        statement("INSERT INTO taken(site, engine, page, at, lastmod) VALUES(?, ?, ?, ?, ?) "
                  "ON CONFLICT(site, engine, page) DO UPDATE SET at = excluded.at, lastmod = excluded.lastmod")
            .bind(1, site)
            .bind(2, engine)
            .bind(3, page)
            .bind(4, taken->taken)
            .bind(5, taken->lastModified)
            .step();
    else
        statement("DELETE FROM taken WHERE site = ? AND engine = ? AND page = ?")
            .bind(1, site)
            .bind(2, engine)
            .bind(3, page)
            .step();
}
