/*
 * Builds the paths of the program's files by appending names to one directory string. Nothing is
 * put between the two, so m_dir has to end in a separator. Only categoryFile looks at the disk;
 * the other paths are returned whether or not a file is there.
 */
#include "catalogue/programfiles.h"

#include "platform/text.h"

#include <QCryptographicHash>
#include <QDir>

#include <algorithm>

#include <utility>

ProgramFiles::ProgramFiles(QString dir)
    : m_dir(std::move(dir))
{
}

QString ProgramFiles::catalogue() const
{
    return m_dir + QStringLiteral("Zentaporix.ini");
}

QString ProgramFiles::configuration() const
{
    return m_dir + QStringLiteral("Config.ini");
}

QString ProgramFiles::helpFile() const
{
    return m_dir + QStringLiteral("Zentaporix.hlp");
}

QString ProgramFiles::defaultSiteFile() const
{
    return m_dir + QStringLiteral("Default.zpx");
}

QString ProgramFiles::reportDir() const
{
    return m_dir + QStringLiteral("Report") + QDir::separator();
}

QString ProgramFiles::logFile() const
{
    return reportDir() + QStringLiteral("LogFile.html");
}

std::optional<QString> ProgramFiles::categoryFile(std::string_view engineSection) const
{
    // Turned down before it becomes part of a path: "../x" would lead out of the category
    // directory.
    if (!isSafeName(engineSection))
        return std::nullopt;
    const QString name = text::toQString(engineSection) + QStringLiteral(".ini");
    const QDir categories(m_dir + categoryDirName());
    // The exact spelling wins; the directory is listed only when that is missing.
    if (!categories.exists(name)) {
        // Letter case does not tell files apart on Windows, where catalogues are written.
        for (const QString &entry : categories.entryList(QDir::Files)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return categories.filePath(entry);
        }
    }
    // Also reached when no entry matches, so a returned path is no promise that the file exists.
    return m_dir + categoryDirName() + QDir::separator() + name;
}

QString ProgramFiles::responseFile(std::string_view engineSection) const
{
    return reportDir() + text::toQString(engineSection) + QStringLiteral(".html");
}

QString ProgramFiles::ledgerFile() const
{
    return m_dir + QStringLiteral("Ledger.db");
}

QString ProgramFiles::recordFile(std::string_view host) const
{
    QString name;
    // Goes byte by byte, so a UTF-8 letter of two bytes gives two "_". A dot is kept only after
    // the first character: ".a.b" becomes "_a.b".
    for (const char c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
            || (c == '.' && !name.isEmpty());
        name += plain ? QChar::fromLatin1(c) : u'_';
    }
    // A file name may hold 255 bytes: a longer host keeps its start and a hash of the whole.
    constexpr qsizetype kLongestName = 200;
    if (name.size() > kLongestName) {
        const QByteArray hash =
            QCryptographicHash::hash(QByteArrayView(host.data(), qsizetype(host.size())), QCryptographicHash::Sha256);
        // 183 characters, "-" and 16 digits make 200; the hash keeps apart long hosts that start
        // alike.
        name = name.left(kLongestName - 17) + u'-' + QString::fromLatin1(hash.toHex().left(16));
    }
    return m_dir + QStringLiteral("Submitted") + QDir::separator() + name + QStringLiteral(".tsv");
}

bool ProgramFiles::isSafeName(std::string_view engineSection)
{
    // Without the cast, the bytes of UTF-8 letters would be negative where char is signed and
    // count as control characters.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    return !engineSection.empty() && engineSection != "." && engineSection != ".."
        && engineSection.find_first_of("/\\") == std::string_view::npos
        && std::none_of(engineSection.begin(), engineSection.end(), isControl);
}

QStringList ProgramFiles::shippedFiles()
{
    return {QStringLiteral("Config.ini"), QStringLiteral("Zentaporix.ini"), QStringLiteral("Zentaporix.hlp")};
}

QString ProgramFiles::categoryDirName()
{
    return QStringLiteral("Category");
}
