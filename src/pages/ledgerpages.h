#pragma once

#include "pages/indexreadings.h"
#include "pages/ledger.h"
#include "pages/submissionrecord.h"

#include <QIODevice>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

// What the ledger holds of a page for an engine: when the engine took it, since when it waits
// for it, and the engine's last reading of it.
struct PageEngineState {
    std::optional<std::int64_t> taken;
    std::optional<std::int64_t> waitingSince;
    std::optional<IndexReading> reading;
};

// The pages a view shows, by their state for an engine.
enum class PageFilter {
    Any,
    InIndex,    // the engine's last reading has the page in its index
    NotInIndex, // ... has it out of its index
    Waiting,    // the page waits for the engine's quota
    Unchecked,  // the engine took the page and never read back its place in the index
    NotTaken,   // the engine has not taken the page
};

// Everything the ledger holds of one page for an engine.
struct PageHistory {
    std::string engine;
    std::optional<std::int64_t> taken;
    std::optional<std::int64_t> waitingSince;
    std::vector<IndexReading> readings; // the oldest first
};

// The pages of one site as the ledger holds them, for a view that reads only the rows it shows:
// the pages chosen are kept as their numbers alone, in the order of their addresses, and their
// rows are read from the ledger in blocks as they are asked for. Each throws RecordError when
// the ledger cannot be used.
class LedgerPages
{
public:
    explicit LedgerPages(const RecordPlace &place);

    // The engines that took, wait for or read back any page of the site, by name.
    const std::vector<std::string> &engines() const { return m_engines; }
    // Chooses the pages: those whose address holds text (in any case), in the state for the
    // engine (its place in engines(); none: for any engine).
    void choose(const std::string &text, std::optional<std::size_t> engine, PageFilter filter);
    std::size_t size() const { return m_chosen.size(); }
    const std::string &address(std::size_t row);
    const PageEngineState &state(std::size_t row, std::size_t engine);
    std::vector<PageHistory> history(const std::string &address);
    // The pages chosen, one line each: the address, then for each engine its state, when it took
    // the page, since when the page waits, the last reading and when; comma-separated (RFC 4180).
    void writeCsv(QIODevice &out);

private:
    struct Block {
        std::vector<std::string> addresses;
        std::vector<std::vector<PageEngineState>> states; // by row, then engine
    };
    Block &blockOf(std::size_t row);
    Block readBlock(std::size_t first);
    // The pages of the site in the state for the engine, by number.
    std::vector<std::int64_t> pagesIn(std::size_t engine, PageFilter filter);

    Ledger m_ledger;
    std::int64_t m_site = 0;
    std::vector<std::string> m_engines;
    std::vector<std::int64_t> m_engineIds;
    std::unordered_set<std::int64_t> m_notPages; // what the record keeps beside the pages
    std::vector<std::int64_t> m_chosen;
    std::map<std::size_t, Block> m_blocks; // by the number of their first row
};

// What a page's state for an engine comes to, the most telling first: the last reading when there
// is one (Told: one that says nothing of the index, such as a recrawl task's), else waiting,
// else taken; None when the ledger holds nothing of it.
enum class PageStateKind { None, Taken, Waiting, InIndex, NotInIndex, Told };
PageStateKind stateKind(const PageEngineState &state);
// The kind in words for scripts: "", "taken", "waiting", "in index", "not in index", "told".
const char *stateKindName(PageStateKind kind);
