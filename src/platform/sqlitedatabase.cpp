/*
 * Wraps a SQLite connection so that failures come out as DatabaseError. Opening sets the
 * connection's modes, statements and transactions then work through a reference to the database,
 * and error codes from prepared and executed SQL go through one function that words them. The
 * database must therefore outlive its statements and transactions, and a statement is bound first,
 * then stepped until it gives no more rows.
 */
#include "platform/sqlitedatabase.h"

#include "platform/text.h"

#include <sqlite3.h>

namespace {

// How long a writer waits for another to commit.
constexpr int kBusyWaitMs = 60'000;

} // namespace

SqliteDatabase::SqliteDatabase(const QString &fileName)
    : m_fileName(fileName)
{
    // NOMUTEX leaves out SQLite's own lock on the connection, so callers must keep it to one
    // thread at a time.
    const int opened = sqlite3_open_v2(fileName.toUtf8().constData(), &m_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the message lives in it:
        // it is copied before the close. Without a handle only the code can be put into words.
        const std::string why = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(opened);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DatabaseError("The database " + text::fromQString(fileName) + " cannot be opened: " + why);
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    try {
        // SQLite reads the file only when it must, so a file that is no database gets past the
        // open and fails here. Foreign keys are a setting of the connection, not of the file,
        // hence set at each opening.
        execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    } catch (const DatabaseError &) {
        // A constructor that throws runs no destructor.
        sqlite3_close_v2(m_db);
        throw;
    }
}

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close_v2(m_db);
}

void SqliteDatabase::fail(int code) const
{
    std::string why = sqlite3_errmsg(m_db);
    // Extended codes keep the primary one in their low byte: 779 (a corrupt index) & 0xFF is 11,
    // SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        throw DatabaseError("The database " + text::fromQString(m_fileName) + " is damaged (" + why
                            + "); it is left as it is. Move it away, and the next run starts "
                              "a new one.");
    throw DatabaseError("The database " + text::fromQString(m_fileName) + " cannot be used: " + why);
}

void SqliteDatabase::execute(std::string_view sql)
{
    char *message = nullptr;
    // The copy supplies the closing zero that sqlite3_exec needs and a string_view may lack.
    const int done = sqlite3_exec(m_db, std::string(sql).c_str(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (done != SQLITE_OK)
        fail(done);
}

int SqliteDatabase::userVersion()
{
    Statement version(*this, "PRAGMA user_version");
    return version.step() ? static_cast<int>(version.integer(0)) : 0;
}

SqliteDatabase::Statement::Statement(SqliteDatabase &database, std::string_view sql)
    : m_database(database)
{
    // Compiles only the first statement in sql; whatever follows it is ignored. On failure SQLite
    // leaves m_statement null, so the throw leaks nothing.
    const int prepared =
        sqlite3_prepare_v2(database.m_db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr);
    if (prepared != SQLITE_OK)
        database.fail(prepared);
}

SqliteDatabase::Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

SqliteDatabase::Statement &SqliteDatabase::Statement::bind(int position, std::int64_t value)
{
    if (const int bound = sqlite3_bind_int64(m_statement, position, value); bound != SQLITE_OK)
        m_database.fail(bound);
    return *this;
}

SqliteDatabase::Statement &SqliteDatabase::Statement::bind(int position, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so text may go away after the call. A view
    // whose data is null binds NULL, not an empty text.
    if (const int bound =
            sqlite3_bind_text64(m_statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        bound != SQLITE_OK)
        m_database.fail(bound);
    return *this;
}

SqliteDatabase::Statement &SqliteDatabase::Statement::bind(int position, std::optional<std::int64_t> value)
{
    if (value)
        return bind(position, *value);
    if (const int bound = sqlite3_bind_null(m_statement, position); bound != SQLITE_OK)
        m_database.fail(bound);
    return *this;
}

bool SqliteDatabase::Statement::step()
{
    const int stepped = sqlite3_step(m_statement);
    if (stepped == SQLITE_ROW)
        return true;
    // The reset lets the statement be bound and run again; the bound values stay until replaced.
    // SQLite refuses a bind while rows are still being read. The reset keeps the step's error, so
    // fail still finds its message.
    sqlite3_reset(m_statement);
    if (stepped != SQLITE_DONE)
        m_database.fail(stepped);
    return false;
}

std::int64_t SqliteDatabase::Statement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::optional<std::int64_t> SqliteDatabase::Statement::optionalInteger(int column) const
{
    // Asked first because integer() would read NULL as 0.
    if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return std::nullopt;
    return integer(column);
}

std::string_view SqliteDatabase::Statement::text(int column) const
{
    // The view points into SQLite's memory and holds only until the next step or the statement's
    // end. The text is fetched before its size, so that the size counts the UTF-8 form.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return bytes ? std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                 : std::string_view();
}

SqliteDatabase::Transaction::Transaction(SqliteDatabase &database)
    : m_database(database)
{
    database.execute("BEGIN IMMEDIATE");
}

SqliteDatabase::Transaction::~Transaction()
{
    // Not through execute, which throws: an exception leaving a destructor would end the program.
    if (!m_done)
        sqlite3_exec(m_database.m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::Transaction::commit()
{
    m_database.execute("COMMIT");
    // Set only after COMMIT succeeded; if it throws, the destructor still rolls back.
    m_done = true;
}
