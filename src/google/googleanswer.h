#pragma once

#include "platform/phrase.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>
#include <string>

// What Google's error JSON ({"error": {"code", "message", "status"}}) says, with what the user
// can do about it; the status alone when the reply holds no such JSON (the reason phrase of a
// request that carried a token is never told).
std::string googleErrorText(const QByteArray &reply, int statusCode, const std::string &account);

// A sitemap as Search Console reports it.
struct SitemapStatus {
    std::string path;
    std::string lastSubmitted;  // RFC 3339, empty when not reported
    std::string lastDownloaded; // RFC 3339, empty when Google has not read it yet
    bool pending = false;
    bool isIndex = false;
    std::optional<qint64> errors; // as counts, when Google gives them so
    std::optional<qint64> warnings;
    qint64 listed = 0; // addresses the sitemap lists, of every content type

    // "https://www.example.com/sitemap.xml: submitted 2026-12-16T10:00:00Z, downloaded
    // 2026-12-15T08:12:00Z, 0 errors, 2 warnings, 1,240 addresses listed", "pending" when
    // Google has not processed it.
    Phrase words() const;
    QJsonObject json() const;
};

// The sitemap resource of a reply; nothing when the reply is not one.
std::optional<SitemapStatus> parseSitemapStatus(const QByteArray &reply);
