/*
 * Keeps on disk which addresses each engine has taken and when. A change goes through update,
 * which locks, reads the file afresh, lets the caller alter the record and writes it back. A run
 * collects its own changes in RecordChanges and replays them on that fresh record, so entries
 * another run wrote meanwhile survive. Reading is strict: a single bad line throws, and update
 * then ends before it could overwrite a file it did not understand.
 */
#include "submit/submissionrecord.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/w3cdatetime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The four fields of a line, or nothing when it has another number of them.
std::optional<std::array<std::string_view, 4>> fieldsOf(std::string_view line)
{
    // The fields are views into the line and are valid only as long as its bytes are.
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t tab = line.find('\t');
        // The first three fields must end in a tab and the last must not. "a<tab>b<tab>c" fails at
        // the third field, and a fourth tab fails at the last one. An empty last field is fine as
        // long as its tab is there.
        if ((tab == std::string_view::npos) != (i == fields.size() - 1))
            return std::nullopt;
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    return fields;
}

// A lock whose holder has not renewed it for this long and no longer runs is taken over.
constexpr std::chrono::seconds kStaleLock{30};
// How long a run waits for another to finish its write.
constexpr std::chrono::seconds kLockWait{60};

// The record's lock, held while it is read, changed and written.
class RecordLock
{
public:
    explicit RecordLock(const QString &fileName)
        : m_lock(fileName + QStringLiteral(".lock"))
    {
        // The lock file lies beside the record, so the folder must exist before the lock can be
        // taken, even on a first run.
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        m_lock.setStaleLockTime(kStaleLock);
        if (m_lock.tryLock(kLockWait))
            return;
        qint64 holder = 0;
        QString hostName;
        QString application;
        // The message names a process only when the lock is held by someone and its details can be
        // read; other failures get the message below.
        if (m_lock.error() == QLockFile::LockFailedError && m_lock.getLockInfo(&holder, &hostName, &application))
            throw RecordError("The record " + text::fromQString(fileName) + " is in use by another run (process "
                              + std::to_string(holder) + "); try again when it has ended.");
        throw RecordError("The record " + text::fromQString(fileName)
                          + " cannot be locked: its folder cannot be "
                            "written.");
    }

private:
    // Its destructor releases the lock, so the lock lasts exactly as long as this object.
    QLockFile m_lock;
};

} // namespace

SubmissionRecord SubmissionRecord::read(const QString &fileName)
{
    SubmissionRecord record;
    QFile file(fileName);
    if (!file.exists())
        return record;
    if (!file.open(QIODevice::ReadOnly))
        throw RecordError("The record " + text::fromQString(fileName)
                          + " cannot be read: " + text::fromQString(file.errorString()));
    const QByteArray bytes = file.readAll();
    std::string_view rest(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Blank lines and comments are counted too, so the number in an error matches the line an
    // editor shows.
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        const auto fields = fieldsOf(line);
        const auto taken = fields ? w3cMilliseconds((*fields)[2]) : std::nullopt;
        const auto lastModified = fields ? w3cMilliseconds((*fields)[3]) : std::nullopt;
        // When the line has not four fields, taken is empty as well, so the first test stops the
        // rest from reading fields that are not there. The last field may be empty, but if it
        // holds anything it must be a valid time.
        if (!taken || (*fields)[0].empty() || (*fields)[1].empty() || (!(*fields)[3].empty() && !lastModified))
            throw RecordError("The record " + text::fromQString(fileName) + " cannot be read: line "
                              + std::to_string(number)
                              + " is not \"engine<tab>address<tab>taken<tab>lastmod\" with W3C times. "
                                "Correct the line, or forget what the engines took for the site.");
        // If an address occurs twice for an engine, the later line wins.
        record.m_engines[std::string((*fields)[0])].insert_or_assign(std::string((*fields)[1]),
                                                                     TakenAddress{*taken, lastModified});
    }
    return record;
}

void SubmissionRecord::write(const QString &fileName, std::string_view host) const
{
    // Engines with no addresses count as nothing, since the non-const takenBy adds such an entry
    // just by being asked.
    if (std::all_of(m_engines.begin(), m_engines.end(), [](const auto &engine) { return engine.second.empty(); })) {
        if (QFile::exists(fileName) && !QFile::remove(fileName))
            throw EFCreateError(fileName);
        return;
    }
    std::string content = "# What each engine took of the pages of ";
    content += host;
    content += ", for sending only what changed.\n# engine\taddress\ttaken (UTC)\tlastmod when taken\n";
    for (const auto &[engine, taken] : m_engines) {
        // The engines are already in order, but their addresses are hashed. Sorting pointers to
        // them gives equal records the same line order without copying the entries.
        std::vector<const TakenAddresses::value_type *> sorted;
        sorted.reserve(taken.size());
        for (const auto &entry : taken)
            sorted.push_back(&entry);
        std::sort(sorted.begin(), sorted.end(), [](const auto *a, const auto *b) { return a->first < b->first; });
        for (const auto *entry : sorted) {
            content += engine;
            content += '\t';
            content += entry->first;
            content += '\t';
            content += w3cText(entry->second.taken);
            content += '\t';
            // Without a date the field stays empty, but the tab before it is written all the same,
            // as fieldsOf expects four fields.
            if (entry->second.lastModified)
                content += w3cText(*entry->second.lastModified);
            content += '\n';
        }
    }
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    if (!replaceFile(fileName, QByteArrayView(content.data(), static_cast<qsizetype>(content.size())),
                     InPlace::Refused))
        throw EFCreateError(fileName);
}

void SubmissionRecord::update(const QString &fileName, std::string_view host,
                              const std::function<void(SubmissionRecord &)> &change)
{
    // Taken before reading and held until the end of the function; otherwise another run could
    // write between our read and write and lose its entries. If change throws, nothing is written
    // and the lock is released.
    const RecordLock lock(fileName);
    SubmissionRecord record = read(fileName);
    change(record);
    record.write(fileName, host);
}

void SubmissionRecord::remove(const QString &fileName)
{
    const RecordLock lock(fileName);
    // Writing an empty record removes the file. It is not read first, so a record that cannot be
    // read can be removed too.
    SubmissionRecord().write(fileName, {});
}

const TakenAddresses &SubmissionRecord::takenBy(const std::string &engine) const
{
    // Static, so that the reference returned for an unknown engine stays valid.
    static const TakenAddresses none;
    const auto found = m_engines.find(engine);
    return found == m_engines.end() ? none : found->second;
}

std::size_t SubmissionRecord::forget(const std::string &engine)
{
    std::size_t forgotten = 0;
    for (auto position = m_engines.begin(); position != m_engines.end();) {
        if (engine.empty() || position->first == engine) {
            forgotten += position->second.size();
            // erase returns the next position, so the loop advances only in the other branch.
            position = m_engines.erase(position);
        } else {
            ++position;
        }
    }
    return forgotten;
}

void RecordChanges::take(const std::string &engine, const std::string &address, TakenAddress when)
{
    m_changes.push_back({engine, address, when});
}

void RecordChanges::drop(const std::string &engine, const std::string &address)
{
    m_changes.push_back({engine, address, std::nullopt});
}

void RecordChanges::append(const RecordChanges &changes)
{
    m_changes.insert(m_changes.end(), changes.m_changes.begin(), changes.m_changes.end());
}

void RecordChanges::applyTo(SubmissionRecord &record) const
{
    // The order of the notes matters: an address taken and later dropped ends up absent, and one
    // dropped and then taken ends up present.
    for (const Change &change : m_changes) {
        TakenAddresses &taken = record.takenBy(change.engine);
        if (change.taken)
            taken.insert_or_assign(change.address, *change.taken);
        else
            taken.erase(change.address);
    }
}
