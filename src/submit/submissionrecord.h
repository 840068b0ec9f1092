#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// When an engine took an address, and the <lastmod> its page had then; both in milliseconds
// since 1970 UTC.
struct TakenAddress {
    std::int64_t taken = 0;
    std::optional<std::int64_t> lastModified;

    bool operator==(const TakenAddress &) const = default;
};
using TakenAddresses = std::unordered_map<std::string, TakenAddress>;

// What each engine took of one site's addresses, kept between runs in a text file of
// tab-separated lines (engine, address, taken, lastmod; times as YYYY-MM-DDThh:mm:ssZ),
// after comment lines that start with "#".
class SubmissionRecord
{
public:
    // The record a file holds; an empty one when there is no file. Throws RecordError naming
    // the file and the line that cannot be read.
    static SubmissionRecord read(const QString &fileName);
    // Replaces the file as a whole: a run that is killed meanwhile leaves the old file or the
    // new one, never a part. An empty record removes the file. Throws EFCreateError.
    void write(const QString &fileName, std::string_view host) const;
    // Reads the file, changes the record and writes it back while holding the record's lock
    // (<file>.lock beside it), so that two runs at once each keep what the other wrote.
    // Throws RecordError when the lock cannot be had or the file cannot be read, EFCreateError
    // when it cannot be written.
    static void update(const QString &fileName, std::string_view host,
                       const std::function<void(SubmissionRecord &)> &change);
    // Removes the file under its lock, whatever it holds.
    static void remove(const QString &fileName);

    // The addresses the engine took; empty when it took none.
    const TakenAddresses &takenBy(const std::string &engine) const;
    TakenAddresses &takenBy(const std::string &engine) { return m_engines[engine]; }
    const std::map<std::string, TakenAddresses> &engines() const { return m_engines; }
    // Forgets what the engine took, or what every engine took when engine is empty; tells how
    // many addresses were forgotten.
    std::size_t forget(const std::string &engine = {});

    bool operator==(const SubmissionRecord &) const = default;

private:
    std::map<std::string, TakenAddresses> m_engines;
};

// What a run noted in a record: the addresses each engine took, and those it no longer needs
// to be told of. Applied to the record as the file holds it when it is written.
class RecordChanges
{
public:
    void take(const std::string &engine, const std::string &address, TakenAddress when);
    void drop(const std::string &engine, const std::string &address);
    void append(const RecordChanges &changes);
    bool empty() const { return m_changes.empty(); }
    void applyTo(SubmissionRecord &record) const;

private:
    struct Change {
        std::string engine;
        std::string address;
        std::optional<TakenAddress> taken; // nothing: dropped
    };
    std::vector<Change> m_changes;
};

class RecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
