/*
 * Gives a site's pages as a filtered list, sorted by address, whose rows are read from the ledger
 * in blocks as they are asked for. The constructor settles the engines and the entries to leave
 * out; choose() then puts the ids of the matching pages into m_chosen and drops the blocks, which
 * are numbered along that list. address() and state() reach their row through blockOf(), and
 * writeCsv() takes the same path for each chosen row. history() asks the ledger directly, whatever
 * is chosen.
 */
#include "pages/ledgerpages.h"

#include "platform/w3cdatetime.h"

#include <QByteArray>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

// How many rows are read at once, and how many blocks are kept: a screen of rows costs one or
// two reads, and the memory stays the same whatever the size of the site.
constexpr std::size_t kBlockRows = 256;
// With 256 rows to a block, at most 16,384 rows are kept, besides the ids of the chosen pages.
constexpr std::size_t kKeptBlocks = 64;

// "?, ?, ..., ?" for count values.
std::string placeholders(std::size_t count)
{
    std::string list;
    for (std::size_t i = 0; i < count; ++i)
        list += i == 0 ? "?" : ", ?";
    return list;
}

// A field of a CSV line (RFC 4180): quoted when it holds a comma, a quote or a line break.
QByteArray csvField(const std::string &text)
{
    // Quotes inside a quoted field are doubled: the text a "b" becomes "a ""b""".
    QByteArray field = QByteArray::fromStdString(text);
    if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
        field = '"' + field.replace("\"", "\"\"") + '"';
    return field;
}

std::string momentText(const std::optional<std::int64_t> &moment)
{
    return moment ? w3cText(*moment) : std::string();
}

} // namespace

// Keeps its ledger open for as long as the object lives, unlike a use through useLedger(). A
// failure to open it comes as a RecordError from the Ledger itself; the try block is for the
// queries after it.
LedgerPages::LedgerPages(const RecordPlace &place)
    : m_ledger(place.ledger)
{
    try {
        m_site = m_ledger.siteId(place.host);
        // The engines' own rows, not what the record keeps under "<engine> (what)".
        SqliteDatabase::Statement names(
            m_ledger.database(),
            "SELECT id, name FROM engines WHERE instr(name, ' (') = 0 AND id IN (SELECT engine FROM taken WHERE "
            "site = ?1 UNION SELECT engine FROM waiting WHERE site = ?1 UNION SELECT engine FROM readings WHERE "
            "site = ?1) ORDER BY name");
        names.bind(1, m_site);
        while (names.step()) {
            // Both lists grow together, so one index serves for the id and the name. It is the
            // engine number that choose() and state() take.
            m_engineIds.push_back(names.integer(0));
            m_engines.emplace_back(names.text(1));
        }
        // What the record keeps under "<engine> (what)" (a sitemap Yandex was told) is no page of
        // the site, unless an engine holds it as one.
        SqliteDatabase::Statement told(m_ledger.database(),
                                       "SELECT DISTINCT page FROM taken WHERE site = ?1 AND engine IN (SELECT id FROM "
                                       "engines WHERE instr(name, ' (') > 0) AND page NOT IN (SELECT page FROM taken "
                                       "JOIN engines ON engines.id = taken.engine WHERE taken.site = ?1 AND "
                                       "instr(engines.name, ' (') = 0)");
        told.bind(1, m_site);
        while (told.step())
            m_notPages.insert(told.integer(0));
    } catch (const DatabaseError &error) {
        throw RecordError(error.what());
    }
    // Begins with every page of the site, so that the rows can be asked for at once. It stands
    // outside the try block because choose() translates its own errors.
    choose({}, std::nullopt, PageFilter::Any);
}

// Gives the page ids that choose() tests against for one engine. For NotTaken these are the pages
// the engine did take, the reverse of the filter's name, and choose() looks for pages absent from
// them. Any needs no set, as choose() deals with it before.
std::vector<std::int64_t> LedgerPages::pagesIn(std::size_t engine, PageFilter filter)
{
    const char *sql = nullptr;
    switch (filter) {
    case PageFilter::InIndex:
    case PageFilter::NotInIndex:
        // Beside max(at), SQLite takes indexed from the row with the greatest moment, so a page is
        // judged by its last reading alone.
        sql = "SELECT page, indexed, max(at) FROM readings WHERE site = ?1 AND engine = ?2 GROUP BY page";
        break;
    case PageFilter::Waiting:
        sql = "SELECT page FROM waiting WHERE site = ?1 AND engine = ?2";
        break;
    case PageFilter::Unchecked:
        // Any reading takes a page out of this set, even one that tells nothing of the index.
        sql = "SELECT page FROM taken WHERE site = ?1 AND engine = ?2 AND page NOT IN (SELECT page FROM readings "
              "WHERE site = ?1 AND engine = ?2)";
        break;
    case PageFilter::NotTaken:
        sql = "SELECT page FROM taken WHERE site = ?1 AND engine = ?2";
        break;
    case PageFilter::Any:
        return {};
    }
    SqliteDatabase::Statement rows(m_ledger.database(), sql);
    // A numbered parameter may stand in several places of a text, so the same two values fit each
    // of the queries.
    rows.bind(1, m_site).bind(2, m_engineIds.at(engine));
    std::vector<std::int64_t> pages;
    const bool byReading = filter == PageFilter::InIndex || filter == PageFilter::NotInIndex;
    while (rows.step()) {
        if (byReading) {
            const std::optional<std::int64_t> indexed = rows.optionalInteger(1);
            // A page whose last reading tells nothing of the index passes neither InIndex nor
            // NotInIndex, so the two together can be fewer than the pages read.
            if (!indexed || (*indexed != 0) != (filter == PageFilter::InIndex))
                continue;
        }
        pages.push_back(rows.integer(0));
    }
    return pages;
}

// Walks the site's pages in the order of their addresses, which becomes the order of the rows, and
// keeps those that pass. References that address() or state() gave earlier must not be used after
// this call, as the blocks they point into are gone.
void LedgerPages::choose(const std::string &text, std::optional<std::size_t> engine, PageFilter filter)
{
    try {
        // The blocks are kept by row number, and the same number means another page in the new
        // list.
        m_blocks.clear();
        m_chosen.clear();
        // The text is found in the address in any case.
        SqliteDatabase::Statement pages(m_ledger.database(),
                                        text.empty() ? "SELECT id FROM pages WHERE site = ?1 ORDER BY address"
                                                     : "SELECT id FROM pages WHERE site = ?1 AND instr(lower(address), "
                                                       "lower(?2)) > 0 ORDER BY address");
        pages.bind(1, m_site);
        // Only the second query has a ?2, and SQLite refuses to bind a parameter that the
        // statement lacks.
        if (!text.empty())
            pages.bind(2, text);
        if (filter == PageFilter::Any) {
            while (pages.step()) {
                if (!m_notPages.contains(pages.integer(0)))
                    m_chosen.push_back(pages.integer(0));
            }
            return;
        }
        // A page passes when it is in the state for the engine, or for any engine.
        std::vector<std::unordered_set<std::int64_t>> sets;
        // Without any engine, or with an index past the last one, sets stays empty and no page
        // passes.
        for (std::size_t one = 0; one < m_engines.size(); ++one) {
            if (engine && *engine != one)
                continue;
            const std::vector<std::int64_t> in = pagesIn(one, filter);
            sets.emplace_back(in.begin(), in.end());
        }
        // NotTaken turns the test round: when engine A took page 1 and engine B took pages 1 and
        // 2, page 1 fails and page 2 passes, since A lacks it.
        const bool notTaken = filter == PageFilter::NotTaken;
        while (pages.step()) {
            const std::int64_t page = pages.integer(0);
            if (!m_notPages.contains(page) && std::any_of(sets.begin(), sets.end(), [page, notTaken](const auto &set) {
                    return set.contains(page) != notTaken;
                }))
                m_chosen.push_back(page);
        }
    } catch (const DatabaseError &error) {
        throw RecordError(error.what());
    }
}

// Reads a block with one query for the addresses and three for each engine, however many rows it
// has. first must not lie beyond the end of m_chosen, or the unsigned subtraction wraps round.
LedgerPages::Block LedgerPages::readBlock(std::size_t first)
{
    // The last block may be short: of 600 chosen pages, the one that begins at 512 holds 88.
    const std::size_t count = std::min(kBlockRows, m_chosen.size() - first);
    Block block;
    block.addresses.resize(count);
    block.states.assign(count, std::vector<PageEngineState>(m_engines.size()));
    // An IN list sets no order for the rows that come back, so this leads from a page's id to its
    // row in the block.
    std::unordered_map<std::int64_t, std::size_t> rowOf;
    for (std::size_t row = 0; row < count; ++row)
        rowOf.emplace(m_chosen[first + row], row);
    const std::string list = placeholders(count);
    // The ids follow the fixed parameters: from 1 for the addresses, from 3 where the site and the
    // engine come first.
    const auto bindPages = [this, first, count](SqliteDatabase::Statement &statement, int from) {
        for (std::size_t row = 0; row < count; ++row)
            statement.bind(from + static_cast<int>(row), m_chosen[first + row]);
    };
    SqliteDatabase::Statement addresses(m_ledger.database(),
                                        "SELECT id, address FROM pages WHERE id IN (" + list + ")");
    bindPages(addresses, 1);
    while (addresses.step())
        block.addresses[rowOf.at(addresses.integer(0))] = std::string(addresses.text(1));
    SqliteDatabase::Statement taken(
        m_ledger.database(), "SELECT page, at FROM taken WHERE site = ? AND engine = ? AND page IN (" + list + ")");
    SqliteDatabase::Statement waiting(m_ledger.database(),
                                      "SELECT page, since FROM waiting WHERE site = ? AND engine = ? AND page IN ("
                                          + list + ")");
    SqliteDatabase::Statement readings(m_ledger.database(),
                                       "SELECT page, max(at), indexed, state, detail FROM readings WHERE site = ? "
                                       "AND engine = ? AND page IN ("
                                           + list + ") GROUP BY page");
    for (std::size_t engine = 0; engine < m_engines.size(); ++engine) {
        // Each statement is bound anew for every engine, after the loops below have run it to its
        // end in the round before. A page without a row in a table leaves that part of its state
        // empty.
        for (SqliteDatabase::Statement *statement : {&taken, &waiting, &readings}) {
            statement->bind(1, m_site).bind(2, m_engineIds[engine]);
            bindPages(*statement, 3);
        }
        while (taken.step())
            block.states[rowOf.at(taken.integer(0))][engine].taken = taken.integer(1);
        while (waiting.step())
            block.states[rowOf.at(waiting.integer(0))][engine].waitingSince = waiting.integer(1);
        while (readings.step()) {
            const std::optional<std::int64_t> indexed = readings.optionalInteger(2);
            block.states[rowOf.at(readings.integer(0))][engine].reading =
                IndexReading{readings.integer(1), indexed.value_or(0) != 0, std::string(readings.text(3)),
                             std::string(readings.text(4)), indexed.has_value()};
        }
    }
    return block;
}

// Finds the block of a row, or reads it when it is not kept. The reference holds until the block
// is dropped, by choose() or to make room for another, so use it at once.
LedgerPages::Block &LedgerPages::blockOf(std::size_t row)
{
    // Row 700 lies 188 rows into its block, which begins at 512.
    const std::size_t first = row - row % kBlockRows;
    if (const auto kept = m_blocks.find(first); kept != m_blocks.end())
        return kept->second;
    // The block farthest from this one goes first.
    while (m_blocks.size() >= kKeptBlocks) {
        const auto front = m_blocks.begin();
        const auto back = std::prev(m_blocks.end());
        m_blocks.erase(first - front->first > back->first - first ? front : back);
    }
    try {
        // When the reading throws, nothing is added, so the next call for the row tries again.
        return m_blocks.emplace(first, readBlock(first)).first->second;
    } catch (const DatabaseError &error) {
        throw RecordError(error.what());
    }
}

const std::string &LedgerPages::address(std::size_t row)
{
    // The row must be below the number of chosen pages. With 600 of them, row 610 asks for place
    // 98 in a block of 88, and at() throws std::out_of_range, which is no RecordError.
    return blockOf(row).addresses.at(row % kBlockRows);
}

const PageEngineState &LedgerPages::state(std::size_t row, std::size_t engine)
{
    return blockOf(row).states.at(row % kBlockRows).at(engine);
}

// Goes through all engines, whatever choose() was given, and lists those that hold anything of the
// page, in the order of m_engines.
std::vector<PageHistory> LedgerPages::history(const std::string &address)
{
    std::vector<PageHistory> engines;
    try {
        // pageId() makes a row for an address it does not find, so only an address already in the
        // ledger leaves the pages as they were.
        const std::int64_t page = m_ledger.pageId(m_site, address);
        SqliteDatabase::Statement taken(m_ledger.database(),
                                        "SELECT at FROM taken WHERE site = ? AND engine = ? AND page = ?");
        SqliteDatabase::Statement waiting(m_ledger.database(),
                                          "SELECT since FROM waiting WHERE site = ? AND engine = ? AND page = ?");
        SqliteDatabase::Statement readings(m_ledger.database(),
                                           "SELECT at, indexed, state, detail FROM readings WHERE site = ? AND engine "
                                           "= ? AND page = ? ORDER BY at");
        for (std::size_t engine = 0; engine < m_engines.size(); ++engine) {
            PageHistory history{m_engines[engine], {}, {}, {}};
            for (SqliteDatabase::Statement *statement : {&taken, &waiting, &readings})
                statement->bind(1, m_site).bind(2, m_engineIds[engine]).bind(3, page);
            // The keys of taken and waiting allow one row at most here, while readings has one for
            // each moment, the oldest first.
            while (taken.step())
                history.taken = taken.integer(0);
            while (waiting.step())
                history.waitingSince = waiting.integer(0);
            while (readings.step()) {
                const std::optional<std::int64_t> indexed = readings.optionalInteger(1);
                history.readings.push_back({readings.integer(0), indexed.value_or(0) != 0,
                                            std::string(readings.text(2)), std::string(readings.text(3)),
                                            indexed.has_value()});
            }
            if (history.taken || history.waitingSince || !history.readings.empty())
                engines.push_back(std::move(history));
        }
    } catch (const DatabaseError &error) {
        throw RecordError(error.what());
    }
    return engines;
}

// Writes a header and then a line for each chosen row, each with one field for the address and
// five for each engine: two engines make 11. The rows are taken in order, so one block serves up
// to 256 lines before the next is needed.
void LedgerPages::writeCsv(QIODevice &out)
{
    QByteArray line = "address";
    for (const std::string &engine : m_engines) {
        // These five columns must keep the order in which the fields are added to each row below.
        for (const char *column : {"state", "taken", "waiting since", "read", "engine's words"})
            line += ',' + csvField(engine + ": " + column);
    }
    const auto write = [&out](const QByteArray &text) {
        // A failed write ends the export with an exception; the lines written before it stay in
        // the output.
        if (out.write(text + "\r\n") < 0)
            throw RecordError("The export cannot be written: " + out.errorString().toStdString());
    };
    write(line);
    for (std::size_t row = 0; row < size(); ++row) {
        line = csvField(address(row));
        for (std::size_t engine = 0; engine < m_engines.size(); ++engine) {
            // The reference holds for all five fields, since nothing between them asks for another
            // block.
            const PageEngineState &page = state(row, engine);
            line += ',' + csvField(stateKindName(stateKind(page)));
            line += ',' + csvField(momentText(page.taken));
            line += ',' + csvField(momentText(page.waitingSince));
            line += ',' + csvField(page.reading ? w3cText(page.reading->at) : std::string());
            line += ',' + csvField(page.reading ? page.reading->state : std::string());
        }
        write(line);
    }
}

// Picks one kind by rank, without comparing moments: any reading goes before waiting, and waiting
// before taken. A page that was taken, waits again and has a reading that says indexed is InIndex.
PageStateKind stateKind(const PageEngineState &state)
{
    if (state.reading)
        return !state.reading->tellsIndex ? PageStateKind::Told
            : state.reading->indexed      ? PageStateKind::InIndex
                                          : PageStateKind::NotInIndex;
    if (state.waitingSince)
        return PageStateKind::Waiting;
    return state.taken ? PageStateKind::Taken : PageStateKind::None;
}

// These names go into the CSV export as they stand, so changing one changes the files it makes.
// None gives an empty text.
const char *stateKindName(PageStateKind kind)
{
    switch (kind) {
    case PageStateKind::Taken:
        return "taken";
    case PageStateKind::Waiting:
        return "waiting";
    case PageStateKind::InIndex:
        return "in index";
    case PageStateKind::NotInIndex:
        return "not in index";
    case PageStateKind::Told:
        return "told";
    case PageStateKind::None:
        break;
    }
    return "";
}
