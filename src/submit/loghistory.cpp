#include "submit/loghistory.h"

#include <QDir>
#include <QFile>

namespace {

const QString kPrefix = QStringLiteral("LogFile-");
const QString kSuffix = QStringLiteral(".html");
const QString kMomentFormat = QStringLiteral("yyyy-MM-dd_HHmmss");

} // namespace

QString keptLogFile(const ProgramFiles &files, const QDateTime &moment)
{
    return files.reportDir() + kPrefix + moment.toString(kMomentFormat) + kSuffix;
}

std::vector<KeptLog> keptLogs(const ProgramFiles &files)
{
    std::vector<KeptLog> logs;
    const QDir report(files.reportDir());
    // Names sort as their moments do; newest first.
    for (const QString &name :
         report.entryList({kPrefix + QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name | QDir::Reversed)) {
        const QDateTime moment = QDateTime::fromString(name.mid(kPrefix.size(), kMomentFormat.size()), kMomentFormat);
        if (moment.isValid() && name.size() == kPrefix.size() + kMomentFormat.size() + kSuffix.size())
            logs.push_back({report.filePath(name), moment});
    }
    return logs;
}

void pruneKeptLogs(const ProgramFiles &files)
{
    const std::vector<KeptLog> logs = keptLogs(files);
    for (std::size_t i = kKeptLogs; i < logs.size(); ++i)
        QFile::remove(logs[i].file);
}
