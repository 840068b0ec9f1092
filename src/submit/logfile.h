#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The lines of the log file of a run, collected in memory and written once at its end.
// Texts are code page bytes; each line is written with CR LF.
class TLogLines
{
public:
    // The header: the site's title and URL and the moment of the run as `submittedOn`.
    TLogLines(std::string_view siteTitle, std::string_view siteUrl, std::string_view submittedOn);

    void AddSuccess(std::string_view engineSection, std::string_view responseFile);
    // The error text shows as plain text: its markup characters become character references.
    void AddFailure(std::string_view engineSection, std::string_view errorText);
    void AddFooter(std::string_view productPage);

    const std::vector<std::string> &Lines() const { return m_lines; }

    // Replaces the file as a whole; throws EFCreateError when it cannot be written.
    void SaveToFile(const QString &fileName) const;

private:
    std::vector<std::string> m_lines;
};

// The date in the short format of the user's locale, a blank and the time with seconds,
// the time left out at exactly midnight.
std::string RunMoment(const QDateTime &moment, const QLocale &locale);

// The link to a local file as the log writes it.
std::string FileLink(std::string_view path);
