#pragma once

#include <QString>

#include <cstdint>

// What tells one version of a file from another: any change of its content changes
// its size, its modification time or its status change time.
struct FileStamp {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uint64_t fileId = 0;

    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const QString &fileName);

// The time of the clock that stamps files, in nanoseconds.
std::int64_t fileClockNowNs();
