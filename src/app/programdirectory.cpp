/*
 * Prepares the user's own copy of the program's files from the shipped directory and returns its
 * path, or an empty string if it cannot be created.
 */
#include "app/programdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QStringList kShippedFiles = {QStringLiteral("Config.ini"), QStringLiteral("Zentaporix.ini"),
                                   QStringLiteral("Zentaporix.hlp")};

void copyIfMissing(const QString &from, const QString &to)
{
    // A file already there is kept, so the user's changes survive the next call.
    if (!QFileInfo::exists(to))
        QFile::copy(from, to);
}

} // namespace

QString UserProgramDirectory(const QString &shippedDir, const QString &userDir)
{
    const QDir shipped(shippedDir);
    QDir user(userDir);
    // Creates userDir along with its subdirectory, and succeeds if both exist.
    if (!user.mkpath(QStringLiteral("Category")))
        return {};
    for (const QString &name : kShippedFiles)
        copyIfMissing(shipped.filePath(name), user.filePath(name));
    const QDir shippedCategories(shipped.filePath(QStringLiteral("Category")));
    for (const QString &name : shippedCategories.entryList({QStringLiteral("*.ini")}, QDir::Files))
        copyIfMissing(shippedCategories.filePath(name), user.filePath(QStringLiteral("Category/") + name));
    return userDir;
}
