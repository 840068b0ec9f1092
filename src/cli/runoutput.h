#pragma once

#include "submit/enginerequest.h"
#include "submit/runprogress.h"
#include "submit/submissionrun.h"

#include "platform/phrase.h"
#include <QDateTime>

#include <QStringList>

#include <QJsonObject>
#include <QString>

#include <memory>

// Which run a line belongs to: the moment it began and the site's host; and what it is to do.
struct RunIdentity {
    QDateTime moment;
    QString host;        // empty when the site has no address
    QString pages;       // the page source; empty when none
    QStringList engines; // the engine sections chosen
};

// What a run from the command line prints as it goes: tab-separated lines for people and
// scripts that cut fields, or one JSON object per line for programs, each line of which
// carries the run's moment and site so that a file of many nights reads back.
class RunOutput
{
public:
    enum class Ending { Completed, Stopped, DryRun };

    // dryRun: a run that writes no log, whose left-out addresses are told one by one; host:
    // the site's, empty when it has none.
    static std::unique_ptr<RunOutput> create(bool json, bool dryRun, const QString &host);
    virtual ~RunOutput() = default;

    // What --forget forgot for the engines named, or all of them when none is.
    virtual void forgot(std::size_t addresses, const QStringList &engines) = 0;
    virtual void started(const RunIdentity &identity) = 0;
    virtual void progressed(const RunProgress &progress) = 0;
    virtual void engineDone(const EngineResult &result) = 0;
    virtual void addressLeftOut(const QString &address, const Phrase &reason) = 0;
    virtual void sitemapUnreadable(const QString &sitemap, const Phrase &reason) = 0;
    virtual void requestPlanned(const QString &engineSection, const EngineRequest &request) = 0;
    // logFile: the run's own kept log; empty when the run wrote none.
    virtual void finished(Ending ending, int ok, int failed, const QString &logFile) = 0;
    // A run that cannot be done, or cannot go on: why, on stderr, and for programs a line too.
    virtual void failed(const Phrase &message) = 0;
};

// A moment in ISO 8601 with its offset from UTC: "2026-12-16T12:48:36+01:00".
QString isoMoment(const QDateTime &moment);

// Catalogue text on the terminal: a control character shows as \xNN and cannot move the
// cursor, split the line or end the field.
QString printable(const QString &text);

void printLine(const QString &line);
// One JSON object on a line of its own.
void printJson(const QJsonObject &object);
// The message as printable() shows it, after "zentaporix: ", on stderr.
void printError(const QString &message);
