#pragma once

#include "catalogue/profiletext.h"
#include "platform/filestamp.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A profile file named by its full path. Every read outside a Pass consults the file anew,
// so a change is seen at the next read; a missing or unreadable file reads as the caller's
// default. Names and values are UTF-8; the file keeps the encoding it was read in (see
// textfile.h), and a file of the Windows code page becomes UTF-8 only when a value needs it.
class TIniFile
{
public:
    explicit TIniFile(QString fileName);

    std::string readString(std::string_view section, std::string_view ident, std::string_view defaultValue) const;
    std::int32_t readInteger(std::string_view section, std::string_view ident, std::int32_t defaultValue) const;
    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view ident) const;

    // While a pass lives, reads see the version of the file its first read found, and look
    // at the file only that once: the values that belong together, such as one engine's
    // entry, come from one version, and the next pass sees what changed meanwhile.
    class Pass
    {
    public:
        explicit Pass(const TIniFile &file);
        ~Pass();
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;

    private:
        const TIniFile &m_file;
    };

    // One value to write.
    struct Entry {
        std::string section;
        std::string ident;
        std::string value;
    };

    // The file is replaced as a whole or not at all, and keeps its permissions; in a
    // directory that takes no new file, the file is written in place. A failure throws
    // EIniFileException "Unable to write to <file>". Line breaks in the value are written as
    // blanks, which keeps the file's lines intact.
    void writeString(std::string_view section, std::string_view ident, std::string_view value);
    void writeInteger(std::string_view section, std::string_view ident, std::int32_t value);
    // Every entry in order, with one replacement of the file.
    void writeValues(const std::vector<Entry> &entries);

private:
    // The values of the version of the file read last; used again only while the file
    // still has that version's stamp and the stamp is old enough to tell versions apart.
    struct ReadVersion {
        FileStamp stamp;
        bool stampIsConclusive = false;
        profile::Index values;
    };

    const profile::Index *currentValues() const;

    QString m_fileName;
    mutable std::unique_ptr<ReadVersion> m_lastRead;
    mutable int m_openPasses = 0;
    mutable bool m_lookedInPass = false;
};
