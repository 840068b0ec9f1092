/*
 * Finds out about past runs from the report directory itself: the moment of a run is read back
 * from the name of its log, its result from the lines of the log. keptLogFile and keptLogs have to
 * agree on prefix, moment format and suffix, or logs are written that are never listed again.
 * pruneKeptLogs relies on the newest-first order of keptLogs, and outcomeOf on the exact line
 * beginnings the log is written with.
 */
#include "submit/loghistory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString kPrefix = QStringLiteral("LogFile-");
const QString kSuffix = QStringLiteral(".html");
const QString kMomentFormat = QStringLiteral("yyyy-MM-dd_HHmmss");

// The host of an address as the log writes it: in the Windows code page, what it cannot hold as
// numeric character references.
QString hostOfLoggedAddress(const QByteArray &address)
{
    QString text = QString::fromLatin1(address);
    static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
    // The search starts anew after each replacement, since the text got shorter and the old
    // positions no longer fit: "&#1078;" shrinks from seven characters to one.
    for (auto match = reference.match(text); match.hasMatch(); match = reference.match(text)) {
        const char32_t codePoint = match.captured(1).toUInt();
        text.replace(match.capturedStart(), match.capturedLength(), QString::fromUcs4(&codePoint, 1));
    }
    return QUrl(text).host();
}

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
        // The pattern also lets through names with more text after the moment, such as
        // "LogFile-2024-03-05_140709-copy.html"; the length, 8 + 17 + 5 = 30 characters, rules
        // them out, so pruning never removes such a file.
        if (moment.isValid() && name.size() == kPrefix.size() + kMomentFormat.size() + kSuffix.size())
            logs.push_back({report.filePath(name), moment});
    }
    return logs;
}

QString keptPagesFile(const QString &keptLog)
{
    // Cuts the last five characters without looking at them, so the name has to end in ".html".
    return keptLog.left(keptLog.size() - kSuffix.size()) + QStringLiteral("-pages.tsv");
}

void pruneKeptLogs(const ProgramFiles &files)
{
    const std::vector<KeptLog> logs = keptLogs(files);
    // With 52 logs, the indices 50 and 51 go, the two oldest.
    for (std::size_t i = kKeptLogs; i < logs.size(); ++i) {
        QFile::remove(logs[i].file);
        QFile::remove(keptPagesFile(logs[i].file));
    }
}

RunOutcome outcomeOf(const KeptLog &log)
{
    RunOutcome outcome;
    QFile file(log.file);
    // A log that cannot be opened gives an empty host and zero counts.
    if (!file.open(QIODevice::ReadOnly))
        return outcome;
    // The log's own lines: its header names the site, each engine has one status cell.
    static const QByteArray siteLine = "<br>Site URL: <a href=\"";
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith("<td>OK"))
            ++outcome.ok;
        else if (line.startsWith("<td>Failed"))
            ++outcome.failed;
        else if (line.startsWith(siteLine))
            outcome.host =
                hostOfLoggedAddress(line.mid(siteLine.size(), line.indexOf('"', siteLine.size()) - siteLine.size()));
    }
    return outcome;
}
