#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A failure of the database, in words for the user.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One SQLite database file, used by one thread at a time, opened for reading and writing with its
// journal written ahead
// (WAL): readers never wait for a writer, a writer waits for another up to a minute, and a
// process killed at any moment leaves every transaction it committed and none it had not.
class SqliteDatabase
{
public:
    // Opens the file, making it when it does not exist. Throws DatabaseError.
    explicit SqliteDatabase(const QString &fileName);
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;
    ~SqliteDatabase();

    // Runs statements that take no value and give no row. Throws DatabaseError.
    void execute(std::string_view sql);
    int userVersion();
    const QString &fileName() const { return m_fileName; }

    // A statement, its values bound in order, its rows read one after another.
    class Statement
    {
    public:
        Statement(SqliteDatabase &database, std::string_view sql);
        Statement(const Statement &) = delete;
        Statement &operator=(const Statement &) = delete;
        ~Statement();

        Statement &bind(int position, std::int64_t value);
        Statement &bind(int position, std::string_view text);
        Statement &bind(int position, std::optional<std::int64_t> value);
        // The next row; false when there is none (the statement then starts again).
        bool step();
        std::int64_t integer(int column) const;
        std::optional<std::int64_t> optionalInteger(int column) const;
        std::string_view text(int column) const;

    private:
        SqliteDatabase &m_database;
        sqlite3_stmt *m_statement = nullptr;
    };

    // BEGIN IMMEDIATE at once, so that two writers take turns rather than fail half-way; rolled
    // back unless committed.
    class Transaction
    {
    public:
        explicit Transaction(SqliteDatabase &database);
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        ~Transaction();
        void commit();

    private:
        SqliteDatabase &m_database;
        bool m_done = false;
    };

private:
    [[noreturn]] void fail(int code) const;

    QString m_fileName;
    sqlite3 *m_db = nullptr;
};
