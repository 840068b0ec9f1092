/*
 * Mounts a tmpfs of a chosen size over a temporary directory, so that a test can meet a full disk.
 * The constructor mounts only after checking the namespace, and m_mounted decides whether the
 * destructor has anything to undo.
 */
#include "smalldisk.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace {

// A mount made outside a namespace of our own would reach the whole machine.
bool hasOwnMountNamespace()
{
    // The links name the namespace of this process and of process 1; equal targets mean that both
    // share one.
    return QFileInfo(QStringLiteral("/proc/self/ns/mnt")).symLinkTarget()
        != QFileInfo(QStringLiteral("/proc/1/ns/mnt")).symLinkTarget();
}

} // namespace

SmallDisk::SmallDisk(int kibibytes)
{
    if (!hasOwnMountNamespace()) {
        m_failure = QStringLiteral("the tests have no mount namespace of their own (run them with ./dev.sh test)");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
    if (::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_failure =
            QStringLiteral("cannot mount a small file system: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // This body runs before m_dir is destroyed, so the directory is unmounted before its removal.
    // MNT_DETACH lets it go even while a file there is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

void SmallDisk::fill() const
{
    QFile filler(path() + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    // Whole pages go first for speed; the single bytes then use up what a page no longer fits. The
    // file is unbuffered, so a failed write shows at once and ends the loop.
    const QByteArray page(4096, 'f');
    while (filler.write(page) > 0) { }
    const QByteArray byte(1, 'f');
    while (filler.write(byte) > 0) { }
}
