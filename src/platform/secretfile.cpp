/*
 * Checks a file's mode bits and words the complaint when group or others have any right to it.
 */
#include "platform/secretfile.h"

#include <QFile>

#include <sys/stat.h>

std::string secretFileExposure(const QString &fileName, const std::string &what)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return {};
    // Mode 0640 leaves 040 and is refused; 0600 leaves 0.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return {};
    const std::string name = fileName.toStdString();
    return "The " + what + " " + name + " can be read by others; make it yours alone with: chmod 600 '" + name + "'";
}
