#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of the log file of a run, collected in memory and written once at its end.
// Texts are UTF-8; each line is written with CR LF in the Windows code page, a character
// outside it as a numeric character reference, which every browser shows.
class LogLines
{
public:
    // The header: the site's title and URL and the moment of the run as `submittedOn`.
    LogLines(std::string_view siteTitle, std::string_view siteUrl, std::string_view submittedOn);

    // The status cell says what the engine's answer came to (statusWords).
    void addSuccess(std::string_view engineSection, std::string_view responseFile, std::string_view status = "OK");
    // The error text shows as plain text: its markup characters become character references.
    void addFailure(std::string_view engineSection, std::string_view errorText, std::string_view status = "Failed");
    // An engine that was sent nothing, since nothing changed since it took the pages.
    void addNothingChanged(std::string_view engineSection, std::string_view status);
    // An address of the site's pages that was not submitted, and why.
    void addLeftOut(std::string_view address, std::string_view reason);
    // A sitemap of the site's index that could not be read, and why.
    void addUnreadable(std::string_view sitemap, std::string_view reason);
    // The file that lists the pages each engine was sent and those that wait, with their counts
    // ("Bing: 600 sent, 100 waiting").
    void addPagesFile(std::string_view path, std::string_view counts);
    // Why that file could not be written.
    void addPagesFileProblem(std::string_view problem);
    void addFooter(std::string_view productPage);

    const std::vector<std::string> &lines() const { return m_lines; }

    // Replaces the file as a whole; throws EFCreateError when it cannot be written.
    void saveToFile(const QString &fileName) const;

private:
    void addNamed(std::string_view address, std::string_view status, std::string_view reason);

    std::vector<std::string> m_lines;
};

// The date in the short format of the user's locale, a blank and the time with seconds,
// the time left out at exactly midnight.
std::string runMoment(const QDateTime &moment, const QLocale &locale);

// The link to a local file as the log writes it: a file URL whose characters outside ASCII,
// blanks, "%", "?" and "#" are percent-encoded (UTF-8).
std::string fileLink(std::string_view path);
