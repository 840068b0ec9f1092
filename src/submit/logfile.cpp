/*
 * Builds the HTML log of a run as a list of lines in memory and writes it out at the end. The
 * constructor puts down the page head and opens a table of three columns, each add method for an
 * engine, address or file appends one row, and addFooter closes the table and the page. The order
 * of calls is the order in the page, so rows must come before addFooter, and saveToFile last.
 */
#include "submit/logfile.h"

#include "platform/ansi.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QRegularExpression>

namespace {

// The parts are only views. Temporary strings made in the argument list live until the call's full
// expression ends, so they may be passed directly.
std::string join(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const auto part : parts)
        text += part;
    return text;
}

// One pass over the characters, so the ampersand of a reference just written is not escaped again.
// Quotes are replaced too, because the result also stands inside a quoted href.
std::string withCharacterReferences(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

LogLines::LogLines(std::string_view siteTitle, std::string_view siteUrl, std::string_view submittedOn)
    : m_lines{
        "<html>",
        "<head><title>Zentaporix v1.0 Log File</title></head>",
        "<body>",
        "<center><h1>Zentaporix v1.0 Log File</h1></center>",
        join({"<hr WIDTH=\"100%\">Site Name: ", withCharacterReferences(siteTitle)}),
        join({"<br>Site URL: <a href=\"", withCharacterReferences(siteUrl), "\">", withCharacterReferences(siteUrl),
              "</a>"}),
        join({"<br>Submitted on: ", submittedOn}),
        "<br>",
        "<hr WIDTH=\"100%\">",
        "<table CELLSPACING=3 CELLPADDING=3 BORDER=1>",
        "<tr><td><b>Search Engines</b></td>",
        "<td><b>Status</b></td>",
        "<td><b>Server Response</b></td></tr>",
    }
{
}

namespace {

std::string statusCell(std::string_view status)
{
    return join({"<td>", withCharacterReferences(status), "</td>"});
}

} // namespace

// The path appears twice: percent-encoded by fileLink as the target, and as it stands as the text
// of the link.
void LogLines::addSuccess(std::string_view engineSection, std::string_view responseFile, std::string_view status)
{
    m_lines.push_back(join({"<tr><td>", engineSection, "</td>"}));
    m_lines.push_back(statusCell(status));
    const std::string link = fileLink(responseFile);
    m_lines.push_back(join({"<td><a href=\"", link, "\">", responseFile, "</a></td></tr>"}));
}

// The error text takes the third cell, where a success has its link, so the row keeps three
// columns.
void LogLines::addFailure(std::string_view engineSection, std::string_view errorText, std::string_view status)
{
    m_lines.push_back(join({"<tr><td>", engineSection, "</td>"}));
    m_lines.push_back(statusCell(status));
    m_lines.push_back(join({"<td>", withCharacterReferences(errorText), "</td></tr>"}));
}

void LogLines::addNothingChanged(std::string_view engineSection, std::string_view status)
{
    m_lines.push_back(join({"<tr><td>", engineSection, "</td>"}));
    m_lines.push_back(statusCell(status));
    m_lines.emplace_back("<td>nothing changed</td></tr>");
}

void LogLines::addLeftOut(std::string_view address, std::string_view reason)
{
    addNamed(address, "Left out", reason);
}

void LogLines::addUnreadable(std::string_view sitemap, std::string_view reason)
{
    addNamed(sitemap, "Cannot be read", reason);
}

// Escapes the address and the reason but not the status, for which the callers here pass fixed
// words.
void LogLines::addNamed(std::string_view address, std::string_view status, std::string_view reason)
{
    m_lines.push_back(join({"<tr><td>", withCharacterReferences(address), "</td>"}));
    m_lines.push_back(join({"<td>", status, "</td>"}));
    m_lines.push_back(join({"<td>", withCharacterReferences(reason), "</td></tr>"}));
}

void LogLines::addPagesFile(std::string_view path, std::string_view counts)
{
    m_lines.emplace_back("<tr><td>Pages sent and waiting</td>");
    m_lines.push_back(join({"<td>", withCharacterReferences(counts), "</td>"}));
    m_lines.push_back(join({"<td><a href=\"", fileLink(path), "\">", withCharacterReferences(path), "</a></td></tr>"}));
}

// Borrows the row for addresses, with the fixed caption in the place of the address.
void LogLines::addPagesFileProblem(std::string_view problem)
{
    addNamed("Pages sent and waiting", "Not written", problem);
}

// Closes what the constructor opened; a row added later would land behind the end of the page.
void LogLines::addFooter(std::string_view productPage)
{
    m_lines.emplace_back("</table>");
    m_lines.emplace_back("<hr WIDTH=\"100%\">");
    m_lines.push_back(join({"<center>For more information about <i>Zentaporix v1.0</i>, please visit <a href=\"",
                            productPage, "\">", productPage, "</a>.</center>"}));
    m_lines.emplace_back("<p><br>");
    m_lines.emplace_back("</body></html>");
}

// The whole content is built before the file is touched, and each line ends in CR LF whatever the
// platform. When the file cannot be replaced, EFCreateError is thrown.
void LogLines::saveToFile(const QString &fileName) const
{
    QByteArray content;
    for (const auto &line : m_lines) {
        content.append(QByteArray::fromStdString(ansi::encodeWithReferences(line)));
        content.append("\r\n");
    }
    if (!replaceFile(fileName, content))
        throw EFCreateError(fileName);
}

std::string runMoment(const QDateTime &moment, const QLocale &locale)
{
    const QString date = locale.toString(moment.date(), QLocale::ShortFormat);
    const QTime time = moment.time();
    // A time of exactly midnight counts as a date without a time, so only the date is given;
    // milliseconds are not looked at.
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return text::fromQString(date);
    // The long format carries seconds; the time zone is left out.
    static const QRegularExpression timeZone(QStringLiteral("\\s*\\(?t+\\)?"));
    // Takes out the zone letters with any brackets and blanks before them: "HH:mm:ss (t)" becomes
    // "HH:mm:ss". Trimming covers a zone that stands first and leaves a blank behind.
    const QString format = locale.timeFormat(QLocale::LongFormat).remove(timeZone).trimmed();
    return text::fromQString(date + u' ' + locale.toString(moment.time(), format));
}

std::string fileLink(std::string_view path)
{
    std::string link = path.starts_with('/') ? "file://" : "file:///";
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // A bare "?" or "#" would end the path and a bare "%" would start an escape. Bytes from
        // 0x80 up are encoded singly, so a two-byte UTF-8 character becomes two escapes.
        if (byte >= 0x80 || byte <= ' ' || c == '%' || c == '?' || c == '#') {
            link += '%';
            link += kHexDigits[byte >> 4];
            link += kHexDigits[byte & 0xF];
        } else {
            link += c;
        }
    }
    return link;
}
