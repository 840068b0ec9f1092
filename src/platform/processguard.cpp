/*
 * Clears the process's dumpable flag and answers small questions about the effective user and the
 * sockets that user owns.
 */
#include "platform/processguard.h"

#include <QFile>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

void keepSecretsFromCoreDumps()
{
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

bool secretsKeptFromCoreDumps()
{
    return ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0;
}

QString userId()
{
    return QString::number(::geteuid());
}

bool isOwnSocket(const QString &path)
{
    struct stat status {
    };
    // lstat does not follow links, so a symbolic link to a socket is refused.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode)
        && status.st_uid == ::geteuid();
}
