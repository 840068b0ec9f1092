#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// The files of the program directory, by what they are for. Names derived from an engine
// section name a file only when the section makes a safe file name: not empty, not "." or
// "..", and holding no "/", "\" or control character, so that no catalogue can name a file
// elsewhere or a file that cannot be named.
class ProgramFiles
{
public:
    // dir ends in the native separator.
    explicit ProgramFiles(QString dir);

    const QString &dir() const { return m_dir; }
    QString catalogue() const;
    QString configuration() const;
    QString helpFile() const;
    QString defaultSiteFile() const;
    QString reportDir() const;
    QString logFile() const;
    // Category/<section>.ini, found in any letter case; nothing for a section that makes no
    // safe file name.
    std::optional<QString> categoryFile(std::string_view engineSection) const;
    // Report/<section>.html as the run names it, safe or not; check isSafeName before use.
    QString responseFile(std::string_view engineSection) const;

    // Ledger.db: what each engine took of the pages of every site.
    QString ledgerFile() const;
    // Submitted/<host>.tsv: what each engine took of the pages of a host in earlier versions,
    // imported into the ledger once; its characters
    // other than letters, digits, "." and "-" written as "_"; a host of more than 200
    // characters gives its first 183, "-" and 16 hexadecimal digits of its SHA-256.
    QString recordFile(std::string_view host) const;

    static bool isSafeName(std::string_view engineSection);
    // The data files that ship with the program, relative to its directory, without the
    // category files of Category/.
    static QStringList shippedFiles();
    static QString categoryDirName();

private:
    QString m_dir;
};
