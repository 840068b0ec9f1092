/*
 * Condenses a file's state into a value that can be compared later, with times in nanoseconds on
 * each platform.
 */
#include "platform/filestamp.h"

#include <QDateTime>
#include <QFile>

#ifdef _WIN32
#include <QFileInfo>
#else
#include <sys/stat.h>
#endif

FileStamp stampOf(const QString &fileName)
{
#ifdef _WIN32
    const QFileInfo info(fileName);
    // A missing file gives the default stamp, so two looks at an absent file compare equal.
    if (!info.exists())
        return {};
    // Qt tells times in milliseconds, hence the factor of a million; the file id stays 0 on this
    // platform.
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000,
            info.metadataChangeTime().toMSecsSinceEpoch() * 1000000, 0};
#else
    struct stat status = {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return {};
    return {true, static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec,
            static_cast<std::uint64_t>(status.st_ino)};
#endif
}

std::int64_t fileClockNowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1000000;
}
