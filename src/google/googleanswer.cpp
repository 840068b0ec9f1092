/*
 * Turns Google's JSON replies into something a user can read. One path makes an error text with
 * advice from a failed reply; the other parses a sitemap resource into a SitemapStatus, which can
 * then tell itself as a translatable phrase or as JSON. Values that are missing or of the wrong
 * type become empty texts, false or absent counts, so an odd reply gives a shorter message and not
 * a failure.
 */
#include "google/googleanswer.h"

#include "submit/apicall.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

std::string textOf(const QJsonValue &value)
{
    return value.toString().toStdString();
}

} // namespace

std::string googleErrorText(const QByteArray &reply, int statusCode, const std::string &account)
{
    // Each step gives an empty object when its part is missing, so a reply that is an HTML page
    // ends as "HTTP 502" alone.
    const QJsonObject error = QJsonDocument::fromJson(reply).object().value(QStringLiteral("error")).toObject();
    const std::string message = textOf(error.value(QStringLiteral("message")));
    const std::string status = textOf(error.value(QStringLiteral("status")));
    std::string text = "HTTP " + std::to_string(statusCode);
    if (!status.empty())
        text += " " + status;
    // The closing full stops go because the advice below brings its own. Status PERMISSION_DENIED
    // with the message "No permission." gives "HTTP 403 PERMISSION_DENIED: No permission. Add the
    // account as a user…".
    std::string said = message;
    while (said.ends_with('.'))
        said.pop_back();
    if (!said.empty())
        text += ": " + said;
    // The word is looked for in the message, in lower case, because a 403 can have other causes,
    // such as a quota, that adding a user would not cure.
    if (statusCode == 403 && message.find("permission") != std::string::npos)
        text += ". Add " + (account.empty() ? std::string("the account") : account)
            + " as a user of the property in Search Console (Settings, Users and permissions)";
    else if (statusCode == 404)
        text += ". Check the property chosen for this site (Tools, Accounts…)";
    return text;
}

std::optional<SitemapStatus> parseSitemapStatus(const QByteArray &reply)
{
    const QJsonObject sitemap = QJsonDocument::fromJson(reply).object();
    // The path tells a sitemap resource from other replies; an error object or a body that is not
    // JSON has none.
    if (!sitemap.contains(QStringLiteral("path")))
        return std::nullopt;
    // Filled by position, so this order must follow the fields of SitemapStatus. The last, listed,
    // starts at 0 and is summed below over the content types: 1200 web pages and 40 images give
    // 1240, and a count that cannot be read adds nothing.
    SitemapStatus status{textOf(sitemap.value(QStringLiteral("path"))),
                         textOf(sitemap.value(QStringLiteral("lastSubmitted"))),
                         textOf(sitemap.value(QStringLiteral("lastDownloaded"))),
                         sitemap.value(QStringLiteral("isPending")).toBool(),
                         sitemap.value(QStringLiteral("isSitemapsIndex")).toBool(),
                         countIn(sitemap.value(QStringLiteral("errors"))),
                         countIn(sitemap.value(QStringLiteral("warnings"))),
                         0};
    // Google documents contents[].indexed as deprecated, not to be used: it is not read.
    for (const QJsonValue &content : sitemap.value(QStringLiteral("contents")).toArray())
        status.listed += countIn(content.toObject().value(QStringLiteral("submitted"))).value_or(0);
    return status;
}

Phrase SitemapStatus::words() const
{
    std::vector<Phrase> parts;
    if (!lastSubmitted.empty())
        //: When Google was given the sitemap; %1 is a moment as Google writes it (RFC 3339)
        parts.push_back(
            Phrase::of("Google", QT_TRANSLATE_NOOP("Google", "submitted %1"), {Phrase::asIs(lastSubmitted)}));
    if (lastDownloaded.empty())
        parts.push_back(Phrase::of("Google", QT_TRANSLATE_NOOP("Google", "not downloaded yet")));
    else
        //: When Google last read the sitemap; %1 is a moment as Google writes it (RFC 3339)
        parts.push_back(
            Phrase::of("Google", QT_TRANSLATE_NOOP("Google", "downloaded %1"), {Phrase::asIs(lastDownloaded)}));
    if (pending)
        //: Google has not processed the sitemap yet
        parts.push_back(Phrase::of("Google", QT_TRANSLATE_NOOP("Google", "pending")));
    // This tests whether a count was given, not whether it is above zero: a reported 0 is told as
    // 0 errors, while a missing count is left out.
    if (errors)
        parts.push_back(
            Phrase::counted("Google", QT_TRANSLATE_N_NOOP("Google", "%Ln error(s)"), static_cast<int>(*errors)));
    if (warnings)
        parts.push_back(
            Phrase::counted("Google", QT_TRANSLATE_N_NOOP("Google", "%Ln warning(s)"), static_cast<int>(*warnings)));
    //: The addresses the sitemap lists, as Google counted them
    parts.push_back(
        Phrase::counted("Google", QT_TRANSLATE_N_NOOP("Google", "%Ln address(es) listed"), static_cast<int>(listed)));
    // There is a first part in every case, as the download state and the number of addresses are
    // added unconditionally.
    Phrase said = parts.front();
    // Joins from the left: with parts a, b and c, said becomes "a, b" and then "a, b, c".
    for (std::size_t part = 1; part < parts.size(); ++part)
        said = Phrase::of("Google", "%1, %2", {said, parts[part]});
    return Phrase::of("Google", "%1: %2", {Phrase::asIs(path), said});
}

QJsonObject SitemapStatus::json() const
{
    QJsonObject object{{QStringLiteral("path"), QString::fromStdString(path)},
                       {QStringLiteral("lastSubmitted"), QString::fromStdString(lastSubmitted)},
                       {QStringLiteral("lastDownloaded"), QString::fromStdString(lastDownloaded)},
                       {QStringLiteral("isPending"), pending},
                       {QStringLiteral("isSitemapsIndex"), isIndex},
                       {QStringLiteral("listed"), listed}};
    // The key is left out when Google gave no count, so that a reader of the JSON can tell unknown
    // from 0.
    if (errors)
        object.insert(QStringLiteral("errors"), *errors);
    if (warnings)
        object.insert(QStringLiteral("warnings"), *warnings);
    return object;
}
