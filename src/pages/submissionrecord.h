#pragma once

#include "platform/filestamp.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// When an engine took an address, and the <lastmod> its page had then; both in milliseconds
// since 1970 UTC.
struct TakenAddress {
    std::int64_t taken = 0;
    std::optional<std::int64_t> lastModified;

    bool operator==(const TakenAddress &) const = default;
};
// What one engine took, by address; the addresses are views of the record's own.
using TakenAddresses = std::unordered_map<std::string_view, TakenAddress>;

// What each engine took of one site's addresses, kept between runs in a text file of
// tab-separated lines (engine, address, taken, lastmod; times as YYYY-MM-DDThh:mm:ssZ),
// after comment lines that start with "#". An address is held once however many engines
// took it, so that the record of many engines costs little more than that of one.
class SubmissionRecord
{
public:
    // The record a file holds; an empty one when there is no file. A line that cannot be read
    // is left out and counts among the damage. Throws RecordError when the file cannot be read.
    static SubmissionRecord read(const QString &fileName);
    // What of the file read could not be read, for the user; empty when it was read whole. The
    // next save leaves the damaged lines out.
    std::string damage(const QString &fileName) const;
    // Replaces the file as a whole: a run that is killed meanwhile leaves the old file or the
    // new one, never a part. An empty record removes the file. Throws EFCreateError.
    void write(const QString &fileName, std::string_view host) const;
    // Writes what was taken and dropped since the record was read, under the record's lock
    // (<file>.lock beside it): when another run wrote the file meanwhile, into what it holds
    // now, which the record then holds too, so that two runs at once each keep what the other
    // wrote. Throws RecordError when the lock cannot be had or the file cannot be read,
    // EFCreateError when it cannot be written.
    void save(const QString &fileName, std::string_view host);
    // Reads the file, changes the record and writes it back, all under the record's lock.
    static void update(const QString &fileName, std::string_view host,
                       const std::function<void(SubmissionRecord &)> &change);
    // Removes the file under its lock, whatever it holds.
    static void remove(const QString &fileName);

    // The addresses the engine took; empty when it took none.
    const TakenAddresses &takenBy(const std::string &engine) const;
    const std::map<std::string, TakenAddresses, std::less<>> &engines() const { return m_engines; }
    // Notes that the engine took the address, or that it is to forget it.
    void take(const std::string &engine, std::string_view address, TakenAddress when);
    void drop(const std::string &engine, std::string_view address);
    // Forgets what the engine took and was told, or what every engine took when engine is empty;
    // tells how many addresses were forgotten.
    std::size_t forget(const std::string &engine = {});

    bool operator==(const SubmissionRecord &other) const { return m_engines == other.m_engines; }

private:
    // Every address of the record, each once; a view of one stays valid as long as the record
    // and its copies live.
    class AddressPool
    {
    public:
        std::string_view intern(std::string_view address);

    private:
        struct Hash {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
        };
        std::unordered_set<std::string, Hash, std::equal_to<>> m_addresses;
    };

    // One line of the file, line `number`.
    void readLine(std::string_view line, int number);

    std::shared_ptr<AddressPool> m_pool = std::make_shared<AddressPool>();
    std::map<std::string, TakenAddresses, std::less<>> m_engines;
    // What take and drop changed since the file was read, and the file as it was then.
    std::map<std::string, std::vector<std::string_view>> m_touched;
    FileStamp m_readStamp;
    std::vector<int> m_damagedLines;
};

class RecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
