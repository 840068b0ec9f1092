#pragma once

#include "catalogue/programfiles.h"

#include <QString>

class Ledger;
class QIODevice;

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

// Where a site's record is kept: the user's ledger, the site's host in it, and the record file
// of earlier versions, imported into the ledger once and then kept beside as <file>.imported.
struct RecordPlace {
    QString ledger;
    std::string host;
    QString importFile;
};
RecordPlace recordPlace(const ProgramFiles &files, std::string_view host);

// What each engine took of one site's addresses, as the ledger keeps it between runs. An
// address is held once however many engines took it, so that the record of many engines costs
// little more than that of one.
class SubmissionRecord
{
public:
    // The site's record in the ledger; an empty one when the ledger holds nothing of it. The
    // record file of an earlier version is imported first, in one transaction: a line of it that
    // cannot be read is left out and counts among the damage. Throws RecordError when the
    // ledger cannot be opened, is damaged or is of a later version.
    static SubmissionRecord read(const RecordPlace &place);
    // What of the imported file could not be read, for the user; empty when it was read whole or
    // nothing was imported.
    std::string damage() const;
    // Writes what was taken and dropped since the record was read, in one transaction: what
    // another run wrote meanwhile stays, and the record holds it too from then on. Throws
    // RecordError.
    void save(const RecordPlace &place);
    // Reads the site's record, changes it and writes it back whole, in one transaction.
    static void update(const RecordPlace &place, const std::function<void(SubmissionRecord &)> &change);
    // Forgets what every engine took of the site, whatever the record holds.
    static void remove(const RecordPlace &place);
    // The record as lines of tab-separated fields (engine, address, taken, lastmod; times as
    // YYYY-MM-DDThh:mm:ssZ) after comment lines that start with "#", sorted, for scripts and
    // for the record files of earlier versions, which read so.
    void writeLines(QIODevice &device, std::string_view host) const;
    // The record a file of such lines holds; a line that cannot be read is left out and counts
    // among the damage. Throws RecordError when the file cannot be read.
    static SubmissionRecord readLines(const QString &fileName);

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
    // The site's rows of the ledger, in place of what the record holds.
    void load(Ledger &ledger, std::int64_t site);
    // The site's rows in the ledger, the record file of an earlier version read into them first
    // (its damage noted here).
    std::int64_t openSite(Ledger &ledger, const RecordPlace &place);
    // Moves the record file of an earlier version into the ledger, once.
    void importOnce(Ledger &ledger, std::int64_t site, const QString &fileName);
    // The site's rows of the ledger become what the record holds, or get what it holds.
    void writeRows(Ledger &ledger, std::int64_t site) const;
    void addRows(Ledger &ledger, std::int64_t site) const;

    std::shared_ptr<AddressPool> m_pool = std::make_shared<AddressPool>();
    std::map<std::string, TakenAddresses, std::less<>> m_engines;
    // What take and drop changed since the file was read, and the file as it was then.
    std::map<std::string, std::vector<std::string_view>> m_touched;
    QString m_importedFile;
    std::int64_t m_version = -1; // of the site's record in the ledger, when it was read or written
    std::vector<int> m_damagedLines;
};

class RecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
