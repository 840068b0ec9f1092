#include "pages/submissionrecord.h"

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

namespace {

// The four fields of a line, or nothing when it has another number of them.
std::optional<std::array<std::string_view, 4>> fieldsOf(std::string_view line)
{
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t tab = line.find('\t');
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
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        m_lock.setStaleLockTime(kStaleLock);
        if (m_lock.tryLock(kLockWait))
            return;
        qint64 holder = 0;
        QString hostName;
        QString application;
        if (m_lock.error() == QLockFile::LockFailedError && m_lock.getLockInfo(&holder, &hostName, &application))
            throw RecordError("The record " + text::fromQString(fileName) + " is in use by another run (process "
                              + std::to_string(holder) + "); try again when it has ended.");
        throw RecordError("The record " + text::fromQString(fileName) + " cannot be locked: its lock file "
                          + text::fromQString(m_lock.fileName()) + " cannot be made there.");
    }

private:
    QLockFile m_lock;
};

} // namespace

SubmissionRecord SubmissionRecord::read(const QString &fileName)
{
    SubmissionRecord record;
    // The stamp comes first: a file replaced after it is merged into, never overwritten.
    record.m_readStamp = stampOf(fileName);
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
        for (std::size_t end = rest.find('\n'); end != std::string_view::npos || (last && !rest.empty());
             end = rest.find('\n')) {
            record.readLine(rest.substr(0, end), ++number);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
        pending.remove(0, pending.size() - static_cast<qsizetype>(rest.size()));
    }
    return record;
}

void SubmissionRecord::readLine(std::string_view line, int number)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (line.empty() || line.starts_with('#'))
        return;
    const auto fields = fieldsOf(line);
    const auto taken = fields ? w3cMilliseconds((*fields)[2]) : std::nullopt;
    const auto lastModified = fields ? w3cMilliseconds((*fields)[3]) : std::nullopt;
    if (!taken || (*fields)[0].empty() || (*fields)[1].empty() || (!(*fields)[3].empty() && !lastModified)) {
        m_damagedLines.push_back(number);
        return;
    }
    auto engine = m_engines.find((*fields)[0]);
    if (engine == m_engines.end())
        engine = m_engines.emplace(std::string((*fields)[0]), TakenAddresses()).first;
    engine->second.insert_or_assign(m_pool->intern((*fields)[1]), TakenAddress{*taken, lastModified});
}

void SubmissionRecord::write(const QString &fileName, std::string_view host) const
{
    if (std::all_of(m_engines.begin(), m_engines.end(), [](const auto &engine) { return engine.second.empty(); })) {
        if (QFile::exists(fileName) && !QFile::remove(fileName))
            throw EFCreateError(fileName);
        return;
    }
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // Line by line: a record of many engines and pages is never held twice in memory.
    const auto writeLines = [this, host](QIODevice &file) {
        std::string lines = "# What each engine took of the pages of ";
        lines += host;
        lines += ", for sending only what changed.\n# engine\taddress\ttaken (UTC)\tlastmod when taken\n";
        const auto flush = [&file, &lines] {
            const bool written =
                file.write(lines.data(), static_cast<qint64>(lines.size())) == static_cast<qint64>(lines.size());
            lines.clear();
            return written;
        };
        for (const auto &[engine, taken] : m_engines) {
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
                if (lines.size() >= 64 * 1024 && !flush())
                    return false;
            }
        }
        return flush();
    };
    if (!replaceFile(fileName, writeLines, InPlace::Refused))
        throw EFCreateError(fileName);
}

void SubmissionRecord::save(const QString &fileName, std::string_view host)
{
    if (m_touched.empty())
        return;
    const RecordLock lock(fileName);
    if (stampOf(fileName) == m_readStamp) {
        write(fileName, host);
    } else {
        SubmissionRecord onDisk = read(fileName);
        for (const auto &[engine, addresses] : m_touched) {
            const TakenAddresses &taken = takenBy(engine);
            for (const std::string_view address : addresses) {
                if (const auto found = taken.find(address); found != taken.end())
                    onDisk.take(engine, address, found->second);
                else
                    onDisk.drop(engine, address);
            }
        }
        onDisk.write(fileName, host);
        // What the other run wrote counts from now on, here too.
        m_engines = std::move(onDisk.m_engines);
        m_pool = std::move(onDisk.m_pool);
    }
    m_touched.clear();
    m_damagedLines.clear();
    m_readStamp = stampOf(fileName);
}

void SubmissionRecord::update(const QString &fileName, std::string_view host,
                              const std::function<void(SubmissionRecord &)> &change)
{
    const RecordLock lock(fileName);
    SubmissionRecord record = read(fileName);
    change(record);
    record.write(fileName, host);
}

void SubmissionRecord::remove(const QString &fileName)
{
    const RecordLock lock(fileName);
    SubmissionRecord().write(fileName, {});
}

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
        if (engine.empty() || position->first == engine || (besides && position->first.starts_with(engine + " ("))) {
            forgotten += besides ? 0 : position->second.size();
            position = m_engines.erase(position);
        } else {
            ++position;
        }
    }
    return forgotten;
}

std::string_view SubmissionRecord::AddressPool::intern(std::string_view address)
{
    auto found = m_addresses.find(address);
    if (found == m_addresses.end())
        found = m_addresses.emplace(address).first;
    return *found;
}

std::string SubmissionRecord::damage(const QString &fileName) const
{
    if (m_damagedLines.empty())
        return {};
    std::string lines;
    for (const int number : m_damagedLines) {
        if (lines.size() > 40) {
            lines += ", ...";
            break;
        }
        lines += (lines.empty() ? "" : ", ") + std::to_string(number);
    }
    return "The record " + text::fromQString(fileName) + " has "
        + (m_damagedLines.size() == 1 ? "a line" : std::to_string(m_damagedLines.size()) + " lines")
        + " that cannot be read (line" + (m_damagedLines.size() == 1 ? " " : "s ") + lines
        + "), not \"engine<tab>address<tab>taken<tab>lastmod\" with W3C times; left out";
}
