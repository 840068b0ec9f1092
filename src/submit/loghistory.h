#pragma once

#include "catalogue/programfiles.h"

#include <QDateTime>
#include <QString>

#include <vector>

// Each run's log is kept beside the latest (LogFile.html) as LogFile-<yyyy-MM-dd_HHmmss>.html
// in the report directory; beyond kKeptLogs, the oldest go.
inline constexpr int kKeptLogs = 50;

// The name the log of a run that started at this moment is kept under.
QString keptLogFile(const ProgramFiles &files, const QDateTime &moment);

// The list of the pages a kept log's run sent and left waiting, beside it.
QString keptPagesFile(const QString &keptLog);

// Removes the kept logs beyond the newest kKeptLogs, with their lists of pages.
void pruneKeptLogs(const ProgramFiles &files);

struct KeptLog {
    QString file;
    QDateTime moment;
};

// The kept logs, newest first.
std::vector<KeptLog> keptLogs(const ProgramFiles &files);

// What a kept log says of its run: the site's host, and how many engines answered OK and how
// many failed.
struct RunOutcome {
    QString host;
    int ok = 0;
    int failed = 0;
};
RunOutcome outcomeOf(const KeptLog &log);
