#include "submit/submissionrecord.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/w3cdatetime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <vector>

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
        if (!taken || (*fields)[0].empty() || (*fields)[1].empty() || (!(*fields)[3].empty() && !lastModified))
            throw RecordError("The record " + text::fromQString(fileName) + " cannot be read: line "
                              + std::to_string(number)
                              + " is not \"engine<tab>address<tab>taken<tab>lastmod\" with W3C times. "
                                "Correct the line, or forget what the engines took for the site.");
        record.m_engines[std::string((*fields)[0])].insert_or_assign(std::string((*fields)[1]),
                                                                     TakenAddress{*taken, lastModified});
    }
    return record;
}

void SubmissionRecord::write(const QString &fileName, std::string_view host) const
{
    if (std::all_of(m_engines.begin(), m_engines.end(), [](const auto &engine) { return engine.second.empty(); })) {
        if (QFile::exists(fileName) && !QFile::remove(fileName))
            throw EFCreateError(fileName);
        return;
    }
    std::string content = "# What each engine took of the pages of ";
    content += host;
    content += ", for sending only what changed.\n# engine\taddress\ttaken (UTC)\tlastmod when taken\n";
    for (const auto &[engine, taken] : m_engines) {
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

const TakenAddresses &SubmissionRecord::takenBy(const std::string &engine) const
{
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
            position = m_engines.erase(position);
        } else {
            ++position;
        }
    }
    return forgotten;
}
