#include "google/googleanswer.h"

#include "submit/answerwords.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

qint64 number(const QJsonValue &value)
{
    // Google writes its 64-bit counts as strings.
    return value.isString() ? value.toString().toLongLong() : value.toInteger();
}

std::string textOf(const QJsonValue &value)
{
    return value.toString().toStdString();
}

} // namespace

std::string googleErrorText(const QByteArray &reply, int statusCode, const std::string &account)
{
    const QJsonObject error = QJsonDocument::fromJson(reply).object().value(QStringLiteral("error")).toObject();
    const std::string message = textOf(error.value(QStringLiteral("message")));
    const std::string status = textOf(error.value(QStringLiteral("status")));
    std::string text = "HTTP " + std::to_string(statusCode);
    if (!status.empty())
        text += " " + status;
    std::string said = message;
    while (said.ends_with('.'))
        said.pop_back();
    if (!said.empty())
        text += ": " + said;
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
    if (!sitemap.contains(QStringLiteral("path")))
        return std::nullopt;
    SitemapStatus status{textOf(sitemap.value(QStringLiteral("path"))),
                         textOf(sitemap.value(QStringLiteral("lastSubmitted"))),
                         textOf(sitemap.value(QStringLiteral("lastDownloaded"))),
                         sitemap.value(QStringLiteral("isPending")).toBool(),
                         sitemap.value(QStringLiteral("isSitemapsIndex")).toBool(),
                         number(sitemap.value(QStringLiteral("errors"))),
                         number(sitemap.value(QStringLiteral("warnings"))),
                         0,
                         std::nullopt};
    for (const QJsonValue &content : sitemap.value(QStringLiteral("contents")).toArray()) {
        status.listed += number(content.toObject().value(QStringLiteral("submitted")));
        if (content.toObject().contains(QStringLiteral("indexed")))
            status.indexed = status.indexed.value_or(0) + number(content.toObject().value(QStringLiteral("indexed")));
    }
    return status;
}

std::string SitemapStatus::words() const
{
    std::string text = path + ":";
    if (!lastSubmitted.empty())
        text += " submitted " + lastSubmitted + ",";
    text += lastDownloaded.empty() ? std::string(" not downloaded yet,") : " downloaded " + lastDownloaded + ",";
    if (pending)
        text += " pending,";
    text += " " + countText(static_cast<std::size_t>(errors)) + (errors == 1 ? " error, " : " errors, ")
        + countText(static_cast<std::size_t>(warnings)) + (warnings == 1 ? " warning, " : " warnings, ")
        + addressCount(static_cast<std::size_t>(listed)) + " listed";
    if (indexed)
        text += ", " + countText(static_cast<std::size_t>(*indexed)) + " indexed";
    return text;
}

QJsonObject SitemapStatus::json() const
{
    QJsonObject object{{QStringLiteral("path"), QString::fromStdString(path)},
                       {QStringLiteral("lastSubmitted"), QString::fromStdString(lastSubmitted)},
                       {QStringLiteral("lastDownloaded"), QString::fromStdString(lastDownloaded)},
                       {QStringLiteral("isPending"), pending},
                       {QStringLiteral("isSitemapsIndex"), isIndex},
                       {QStringLiteral("errors"), errors},
                       {QStringLiteral("warnings"), warnings},
                       {QStringLiteral("listed"), listed}};
    if (indexed)
        object.insert(QStringLiteral("indexed"), *indexed);
    return object;
}
