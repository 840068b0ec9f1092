#pragma once

#include <QByteArray>
#include <QFile>

// The peak resident memory of this process so far, in KiB (VmHWM of /proc/self/status).
inline long peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return 0;
}

// The same in MiB.
inline double peakMiB()
{
    return static_cast<double>(peakKib()) / 1024.0;
}
