/*
 * Keeps what each engine took of a site's addresses, moving it between the ledger's rows,
 * tab-separated lines and maps in memory. read, save and update open the site first, which brings
 * an earlier record file into the ledger; load then fills the maps from its rows. take and drop
 * change the maps and note the address as touched; save writes just those addresses, while update
 * writes the whole record back. The maps hold views into an address pool that copies of a record
 * share, so addresses are interned before they are kept.
 */
#include "pages/submissionrecord.h"

#include "pages/ledger.h"
#include "platform/text.h"
#include "platform/w3cdatetime.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {

// The four fields of a line, or nothing when it has another number of them.
std::optional<std::array<std::string_view, 4>> fieldsOf(std::string_view line)
{
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t tab = line.find('\t');
        // A tab must follow each of the first three fields and none the fourth: "a\tb\tc" fails at
        // i = 2, where no tab is left, while "a\tb\tc\t" passes with an empty fourth field.
        if ((tab == std::string_view::npos) != (i == fields.size() - 1))
            return std::nullopt;
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    return fields;
}

} // namespace

RecordPlace recordPlace(const ProgramFiles &files, std::string_view host)
{
    return {files.ledgerFile(), std::string(host), files.recordFile(host)};
}

SubmissionRecord SubmissionRecord::readLines(const QString &fileName)
{
    SubmissionRecord record;
    QFile file(fileName);
    if (!file.exists())
        return record;
    if (!file.open(QIODevice::ReadOnly))
        throw RecordError("The record " + text::fromQString(fileName)
                          + " cannot be read: " + text::fromQString(file.errorString()));
    // In pieces, so that a large record is not held twice in memory.
    QByteArray pending;
    int number = 0;
    while (!file.atEnd() || !pending.isEmpty()) {
        pending += file.read(1024 * 1024);
        const bool last = file.atEnd();
        std::string_view rest(pending.constData(), static_cast<std::size_t>(pending.size()));
        // Takes whole lines, and at the end of the file also a last line without a line break.
        // Until then an unfinished line stays in pending and is joined by the next piece.
        for (std::size_t end = rest.find('\n'); end != std::string_view::npos || (last && !rest.empty());
             end = rest.find('\n')) {
            record.readLine(rest.substr(0, end), ++number);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
        pending.remove(0, pending.size() - static_cast<qsizetype>(rest.size()));
    }
    record.m_importedFile = fileName;
    return record;
}

SubmissionRecord SubmissionRecord::read(const RecordPlace &place)
{
    SubmissionRecord record;
    useLedger(place.ledger, [&record, &place](Ledger &ledger) { record.load(ledger, record.openSite(ledger, place)); });
    return record;
}

// importOnce opens a transaction of its own, so save and update call this before they begin
// theirs.
std::int64_t SubmissionRecord::openSite(Ledger &ledger, const RecordPlace &place)
{
    const std::int64_t site = ledger.siteId(place.host);
    if (!place.importFile.isEmpty())
        importOnce(ledger, site, place.importFile);
    return site;
}

// The ledger's mark decides, not the file: when a run stops after the commit but before the
// rename, the next one finds the mark, skips the rows and only moves the file away.
void SubmissionRecord::importOnce(Ledger &ledger, std::int64_t site, const QString &fileName)
{
    if (!QFile::exists(fileName))
        return;
    if (!ledger.imported(site)) {
        SqliteDatabase::Transaction import(ledger.database());
        // Another run may have imported it meanwhile.
        if (!ledger.imported(site)) {
            const SubmissionRecord earlier = readLines(fileName);
            earlier.addRows(ledger, site);
            ledger.changeSite(site);
            ledger.markImported(site);
            m_damagedLines = earlier.m_damagedLines;
            m_importedFile = fileName;
        }
        import.commit();
    }
    // Kept beside, for a person to look at; the ledger is what counts from now on.
    const QString kept = fileName + QStringLiteral(".imported");
    // QFile::rename does not replace an existing file, so an older kept copy has to go first.
    QFile::remove(kept);
    QFile::rename(fileName, kept);
}

void SubmissionRecord::load(Ledger &ledger, std::int64_t site)
{
    // The pool is not emptied with the maps, since the views in m_touched point into it.
    m_engines.clear();
    // Read before the rows, so that a write landing in between leaves an older version here and
    // makes save load again.
    m_version = ledger.siteVersion(site);
    // The site's addresses once, then each engine's rows by number, in the order they are kept.
    std::unordered_map<std::int64_t, std::string_view> addresses;
    SqliteDatabase::Statement pages(ledger.database(), "SELECT id, address FROM pages WHERE site = ?");
    pages.bind(1, site);
    while (pages.step())
        addresses.emplace(pages.integer(0), m_pool->intern(pages.text(1)));
    std::unordered_map<std::int64_t, std::string> names;
    SqliteDatabase::Statement engines(ledger.database(), "SELECT id, name FROM engines");
    while (engines.step())
        names.emplace(engines.integer(0), std::string(engines.text(1)));
    SqliteDatabase::Statement rows(ledger.database(),
                                   "SELECT engine, page, at, lastmod FROM taken WHERE site = ? ORDER BY engine, page");
    rows.bind(1, site);
    std::int64_t engine = -1;
    TakenAddresses *taken = nullptr;
    while (rows.step()) {
        // The rows come sorted by engine, so the map is searched once per engine and not once per
        // row. The pointer stays good when other engines are added, as std::map does not move its
        // entries.
        if (rows.integer(0) != engine) {
            engine = rows.integer(0);
            taken = &m_engines[names.at(engine)];
            // An engine mostly takes every page of the site.
            taken->reserve(addresses.size());
        }
        taken->insert_or_assign(addresses.at(rows.integer(1)), TakenAddress{rows.integer(2), rows.optionalInteger(3)});
    }
}

// Deletes the site's rows and adds them anew, so it has to run inside the caller's transaction;
// update holds one around it.
void SubmissionRecord::writeRows(Ledger &ledger, std::int64_t site) const
{
    ledger.changeSite(site);
    SqliteDatabase::Statement(ledger.database(), "DELETE FROM taken WHERE site = ?").bind(1, site).step();
    addRows(ledger, site);
}

void SubmissionRecord::addRows(Ledger &ledger, std::int64_t site) const
{
    for (const auto &[engine, taken] : m_engines) {
        std::vector<std::pair<std::int64_t, const TakenAddress *>> rows;
        rows.reserve(taken.size());
        for (const auto &[address, when] : taken)
            rows.emplace_back(ledger.pageId(site, address), &when);
        // In the order the rows are kept, each one goes where the one before it went.
        std::sort(rows.begin(), rows.end());
        const std::int64_t engineNumber = ledger.engineId(engine);
        for (const auto &[page, when] : rows)
            ledger.setTaken(site, engineNumber, page, *when);
    }
}

// Comment lines and blank lines are skipped but were counted by readLines, so the numbers in
// damage() are those a text editor shows.
void SubmissionRecord::readLine(std::string_view line, int number)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (line.empty() || line.starts_with('#'))
        return;
    const auto fields = fieldsOf(line);
    const auto taken = fields ? w3cMilliseconds((*fields)[2]) : std::nullopt;
    const auto lastModified = fields ? w3cMilliseconds((*fields)[3]) : std::nullopt;
    // An empty lastmod is fine and means the page had none; one that is there but is no W3C time
    // damages the line, as does a missing engine, address or taken time.
    if (!taken || (*fields)[0].empty() || (*fields)[1].empty() || (!(*fields)[3].empty() && !lastModified)) {
        m_damagedLines.push_back(number);
        return;
    }
    auto engine = m_engines.find((*fields)[0]);
    if (engine == m_engines.end())
        engine = m_engines.emplace(std::string((*fields)[0]), TakenAddresses()).first;
    // When two lines name the same engine and address, the later one counts.
    engine->second.insert_or_assign(m_pool->intern((*fields)[1]), TakenAddress{*taken, lastModified});
}

void SubmissionRecord::writeLines(QIODevice &device, std::string_view host) const
{
    std::string lines = "# What each engine took of the pages of ";
    lines += host;
    lines += ", for sending only what changed.\n# engine\taddress\ttaken (UTC)\tlastmod when taken\n";
    // A short write counts as a failure too, so a cut-off record does not pass for a whole one.
    const auto flush = [&device, &lines] {
        if (device.write(lines.data(), static_cast<qint64>(lines.size())) != static_cast<qint64>(lines.size()))
            throw RecordError("The record cannot be written: " + text::fromQString(device.errorString()));
        lines.clear();
    };
    // Line by line: a record of many engines and pages is never held twice in memory.
    for (const auto &[engine, taken] : m_engines) {
        // Sorts pointers by address, which spares copying the entries; the engines are already in
        // order in the std::map.
        std::vector<const TakenAddresses::value_type *> sorted;
        sorted.reserve(taken.size());
        for (const auto &entry : taken)
            sorted.push_back(&entry);
        std::sort(sorted.begin(), sorted.end(), [](const auto *a, const auto *b) { return a->first < b->first; });
        for (const auto *entry : sorted) {
            lines += engine;
            lines += '\t';
            lines += entry->first;
            lines += '\t';
            lines += w3cText(entry->second.taken);
            lines += '\t';
            if (entry->second.lastModified)
                lines += w3cText(*entry->second.lastModified);
            lines += '\n';
            if (lines.size() >= 64 * 1024)
                flush();
        }
    }
    // Writes what is left below the 64 KiB mark, which for an empty record is just the two comment
    // lines.
    flush();
}

// Writes only what m_touched names. forget adds nothing to it, so forgetting alone is not saved
// here; it reaches the ledger through update.
void SubmissionRecord::save(const RecordPlace &place)
{
    if (m_touched.empty())
        return;
    useLedger(place.ledger, [this, &place](Ledger &ledger) {
        const std::int64_t site = openSite(ledger, place);
        SqliteDatabase::Transaction save(ledger.database());
        const bool othersWrote = ledger.siteVersion(site) != m_version;
        for (const auto &[engine, addresses] : m_touched) {
            // What the record holds now decides, not the history of changes: an address taken and
            // then dropped is touched twice, and both times it is written as not taken.
            const TakenAddresses &taken = takenBy(engine);
            const std::int64_t engineNumber = ledger.engineId(engine);
            for (const std::string_view address : addresses) {
                const auto found = taken.find(address);
                ledger.setTaken(site, engineNumber, ledger.pageId(site, address),
                                found == taken.end() ? std::nullopt : std::optional<TakenAddress>(found->second));
            }
        }
        // What another run wrote counts from now on, here too.
        if (othersWrote)
            load(ledger, site);
        // Comes after load, which sets m_version as well: the record must end with the version of
        // its own write, or the next save would take that for another run's.
        m_version = ledger.changeSite(site);
        save.commit();
    });
    // Reached only when the ledger was written; after an exception the touched addresses are still
    // there for another save.
    m_touched.clear();
    m_damagedLines.clear();
}

// The change works on the rows as they are inside the transaction, not on an earlier copy. If it
// throws, neither writeRows nor the commit is reached.
void SubmissionRecord::update(const RecordPlace &place, const std::function<void(SubmissionRecord &)> &change)
{
    useLedger(place.ledger, [&place, &change](Ledger &ledger) {
        SubmissionRecord record;
        const std::int64_t site = record.openSite(ledger, place);
        SqliteDatabase::Transaction update(ledger.database());
        record.load(ledger, site);
        change(record);
        record.writeRows(ledger, site);
        update.commit();
    });
}

// An earlier record file is imported and marked before the rows go, so it cannot bring them back
// later.
void SubmissionRecord::remove(const RecordPlace &place)
{
    update(place, [](SubmissionRecord &record) { record.forget(); });
}

// An unknown engine gets a shared empty map, so asking does not add an engine to the record.
const TakenAddresses &SubmissionRecord::takenBy(const std::string &engine) const
{
    static const TakenAddresses none;
    const auto found = m_engines.find(engine);
    return found == m_engines.end() ? none : found->second;
}

void SubmissionRecord::take(const std::string &engine, std::string_view address, TakenAddress when)
{
    const std::string_view kept = m_pool->intern(address);
    m_engines[engine].insert_or_assign(kept, when);
    m_touched[engine].push_back(kept);
}

void SubmissionRecord::drop(const std::string &engine, std::string_view address)
{
    const auto taken = m_engines.find(engine);
    if (taken == m_engines.end() || taken->second.erase(address) == 0)
        return;
    // load makes no entry for an engine without rows, so an empty one must not stay here, or the
    // record would differ from the same one read back.
    if (taken->second.empty())
        m_engines.erase(taken);
    m_touched[engine].push_back(m_pool->intern(address));
}

std::size_t SubmissionRecord::forget(const std::string &engine)
{
    std::size_t forgotten = 0;
    for (auto position = m_engines.begin(); position != m_engines.end();) {
        // What an engine was told besides its pages ("<engine> (sitemap)"; an engine's section
        // never holds " (") goes with them, without counting among the addresses.
        const bool besides = position->first.find(" (") != std::string::npos;
        // With 3 addresses under "e" and 1 under "e (sitemap)", forget("e") erases both and
        // returns 3. The " (" in the prefix keeps an engine named "e2" out of it.
        if (engine.empty() || position->first == engine || (besides && position->first.starts_with(engine + " ("))) {
            forgotten += besides ? 0 : position->second.size();
            position = m_engines.erase(position);
        } else {
            ++position;
        }
    }
    return forgotten;
}

// The set's strings do not move when it grows and none is ever removed, which keeps the views
// good.
std::string_view SubmissionRecord::AddressPool::intern(std::string_view address)
{
    auto found = m_addresses.find(address);
    if (found == m_addresses.end())
        found = m_addresses.emplace(address).first;
    return *found;
}

std::string SubmissionRecord::damage() const
{
    if (m_damagedLines.empty())
        return {};
    std::string lines;
    for (const int number : m_damagedLines) {
        // Checked before each number is added: with four-digit numbers the text is 40 long after
        // seven and 46 after eight, so a ninth becomes ", ...". The count in the message still
        // covers them all.
        if (lines.size() > 40) {
            lines += ", ...";
            break;
        }
        lines += (lines.empty() ? "" : ", ") + std::to_string(number);
    }
    return "The record " + text::fromQString(m_importedFile) + " has "
        + (m_damagedLines.size() == 1 ? "a line" : std::to_string(m_damagedLines.size()) + " lines")
        + " that cannot be read (line" + (m_damagedLines.size() == 1 ? " " : "s ") + lines
        + "), not \"engine<tab>address<tab>taken<tab>lastmod\" with W3C times; left out";
}
