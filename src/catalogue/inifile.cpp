/*
 * Reads and writes the values of a profile file, keeping the parsed version it read last. Each
 * read goes through currentValues, which compares the file's stamp with the kept one and parses
 * the file again when they differ or the stamp is too fresh to trust. Within a Pass the first read
 * settles the version for those that follow. Writing works on the file's own text instead of the
 * parsed values, and drops the kept version so that the next read looks at the file again.
 */
#include "catalogue/inifile.h"

#include "catalogue/integertext.h"
#include "catalogue/profiletext.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <utility>

namespace {

// File times are coarse: a version whose times are this recent may share its stamp with
// the next version, so it is read again.
constexpr std::int64_t kStampResolutionNs = 1'000'000'000;

// Nothing means the file could not be opened; an empty file gives an empty array instead.
std::optional<QByteArray> readWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

TIniFile::TIniFile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

TIniFile::Pass::Pass(const TIniFile &file)
    : m_file(file)
{
    ++m_file.m_openPasses;
}

TIniFile::Pass::~Pass()
{
    // Passes may overlap: only the end of the last one lets reads look at the file again.
    if (--m_file.m_openPasses == 0)
        m_file.m_lookedInPass = false;
}

// The pointer holds only until a later read or write replaces the kept version. Null stands for a
// missing or unreadable file.
const profile::Index *TIniFile::currentValues() const
{
    if (m_lookedInPass)
        return m_lastRead ? &m_lastRead->values : nullptr;
    // Set before the file is looked at, so that a missing file, too, stays missing for the rest of
    // the pass.
    m_lookedInPass = m_openPasses > 0;
    const FileStamp stamp = stampOf(m_fileName);
    if (m_lastRead && m_lastRead->stampIsConclusive && m_lastRead->stamp == stamp)
        return &m_lastRead->values;
    // Stamp and clock are taken before the content. If the file changes in between, the kept stamp
    // is the older one and the next comparison shows the difference.
    const std::int64_t readTime = fileClockNowNs();
    const auto content = stamp.exists ? readWholeFile(m_fileName) : std::nullopt;
    if (!content) {
        m_lastRead.reset();
        return nullptr;
    }
    // A file modified 0.4 s before the read is inconclusive and is parsed again next time; one
    // last changed 5 s before can be reused.
    const bool conclusive =
        stamp.modifiedNs < readTime - kStampResolutionNs && stamp.changedNs < readTime - kStampResolutionNs;
    m_lastRead =
        std::make_unique<ReadVersion>(ReadVersion{stamp, conclusive, profile::Index(decodeFile(*content).text)});
    return &m_lastRead->values;
}

std::string TIniFile::readString(std::string_view section, std::string_view ident, std::string_view defaultValue) const
{
    const profile::Index *values = currentValues();
    const auto value = values ? values->value(section, ident) : std::nullopt;
    return std::string(value.value_or(defaultValue));
}

std::int32_t TIniFile::readInteger(std::string_view section, std::string_view ident, std::int32_t defaultValue) const
{
    // A missing value and a text that is no 32-bit integer both give the default; "$1F" and "0x1F"
    // both give 31.
    return parseIntegerText(readString(section, ident, {}), HexPrefixes::DollarOrZeroX).value_or(defaultValue);
}

bool TIniFile::sectionExists(std::string_view section) const
{
    const profile::Index *values = currentValues();
    return values && values->hasSection(section);
}

bool TIniFile::valueExists(std::string_view section, std::string_view ident) const
{
    const profile::Index *values = currentValues();
    return values && values->value(section, ident).has_value();
}

void TIniFile::writeString(std::string_view section, std::string_view ident, std::string_view value)
{
    writeValues({{std::string(section), std::string(ident), std::string(value)}});
}

void TIniFile::writeValues(const std::vector<Entry> &entries)
{
    const auto fail = [this] {
        return EIniFileException(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(m_fileName)));
    };
    DecodedText existing;
    if (QFile::exists(m_fileName)) {
        const auto bytes = readWholeFile(m_fileName);
        // An existing file that can't be read stops the write; going on would replace it with the
        // new entries alone. A missing file simply starts from empty text.
        if (!bytes)
            throw fail();
        existing = decodeFile(*bytes);
    }
    std::string content = std::move(existing.text);
    bool changed = false;
    for (const Entry &entry : entries) {
        // A line break would end the value's line and turn the rest into lines of their own.
        std::string oneLine = entry.value;
        std::replace_if(
            oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        // Each entry is applied to the text the earlier ones left, so of two entries for the same
        // name the later one wins.
        if (auto updated = profile::withValue(content, entry.section, entry.ident, oneLine)) {
            content = std::move(*updated);
            changed = true;
        }
    }
    // When no entry changes the text, the file is not touched.
    if (!changed)
        return;
    // Done before the replacement, so reads consult the file again even if it fails, and also
    // within a pass that is still open.
    m_lastRead.reset();
    m_lookedInPass = false;
    if (!replaceFile(m_fileName, encodeFile(content, existing.encoding)))
        throw fail();
}

void TIniFile::writeInteger(std::string_view section, std::string_view ident, std::int32_t value)
{
    writeString(section, ident, std::to_string(value));
}
