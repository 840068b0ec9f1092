#include "cli/programdirectory.h"

#include "catalogue/programfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void copyIfMissing(const QString &from, const QString &to)
{
    if (!QFileInfo::exists(to))
        QFile::copy(from, to);
}

} // namespace

QString userProgramDirectory(const QString &shippedDir, const QString &userDir)
{
    const QDir shipped(shippedDir);
    QDir user(userDir);
    const QString categories = ProgramFiles::categoryDirName();
    if (!user.mkpath(categories))
        return {};
    for (const QString &name : ProgramFiles::shippedFiles())
        copyIfMissing(shipped.filePath(name), user.filePath(name));
    const QDir shippedCategories(shipped.filePath(categories));
    for (const QString &name : shippedCategories.entryList({QStringLiteral("*.ini")}, QDir::Files))
        copyIfMissing(shippedCategories.filePath(name), user.filePath(categories + u'/' + name));
    return userDir;
}
