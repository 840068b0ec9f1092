/*
 * Keeps the user's program directory in step with the shipped data files. For each shipped file it
 * compares up to three SHA-256 hashes: of the shipped file, of the user's copy and of the version
 * last recorded as copied. These decide whether the copy is renewed, left alone or given a newer
 * file beside it. The record is written once, after the files.
 */
#include "cli/programdirectory.h"

#include "catalogue/inifile.h"
#include "catalogue/programfiles.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace {

const QString kInstalledMarker = QStringLiteral("zentaporix.installed");
const QString kRecord = QStringLiteral(".shipped");

// nullopt means that the file cannot be opened, which keeps a missing file apart from an empty
// one.
std::optional<QByteArray> contentOf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::string hashOf(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().toStdString();
}

// The shipped data files, relative to the program directory.
QStringList shippedNames(const QDir &shipped)
{
    QStringList names = ProgramFiles::shippedFiles();
    const QString categories = ProgramFiles::categoryDirName();
    // Lists what is there, so a new category file needs no change here.
    for (const QString &name : QDir(shipped.filePath(categories)).entryList({QStringLiteral("*.ini")}, QDir::Files))
        names.append(categories + u'/' + name);
    return names;
}

} // namespace

bool isInstalledProgram(const QString &executableDir)
{
    return QFileInfo::exists(QDir(executableDir).filePath(kInstalledMarker));
}

UserDirectory prepareUserDirectory(const QString &shippedDir, const QString &userDir)
{
    const QDir shipped(shippedDir);
    const QDir user(userDir);
    // Makes the user's directory and the category directory below it in one call; it also succeeds
    // when both exist.
    if (!QDir().mkpath(user.filePath(ProgramFiles::categoryDirName())))
        return {};
    UserDirectory prepared{userDir, {}};
    TIniFile record(user.filePath(kRecord));
    std::vector<TIniFile::Entry> copied;
    for (const QString &name : shippedNames(shipped)) {
        const auto newest = contentOf(shipped.filePath(name));
        if (!newest)
            continue;
        const std::string newestHash = hashOf(*newest);
        const std::string key = name.toStdString();
        const std::string recorded = record.readString("Copied", key, {});
        const QString target = user.filePath(name);
        const auto current = contentOf(target);
        if (current && hashOf(*current) == newestHash) {
            // Recorded even though nothing is copied, so a user who takes over the newer file has
            // it followed again from then on.
            copied.push_back({"Copied", key, newestHash});
        } else if (!current || hashOf(*current) == recorded) {
            // The copy is missing or still as recorded, so no change of the user's is lost. Only a
            // successful replacement is recorded.
            if (replaceFile(target, *newest))
                copied.push_back({"Copied", key, newestHash});
        } else if (newestHash != recorded) {
            // The user changed the copy, and a newer version has come since: it goes beside it, once.
            const QString offered = target + QStringLiteral(".new");
            // With copy C, record A and shipped B, B is written as .new. The next start finds it
            // equal and gives no second notice.
            if (contentOf(offered) != newest && replaceFile(offered, *newest))
                prepared.notices.append(
                    QCoreApplication::translate("CommandLine", "A newer %1 is in %2; yours is kept.")
                        .arg(name, offered));
        }
    }
    try {
        record.writeValues(copied);
    } catch (const std::exception &) {
        // Without the record, later starts take every changed copy for the user's own.
    }
    return prepared;
}
