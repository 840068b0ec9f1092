#pragma once

#include "submit/enginerequest.h"
#include "submit/submissionrun.h"

#include <QJsonObject>
#include <QString>

#include <memory>

// What a run from the command line prints as it goes: tab-separated lines for people and
// scripts that cut fields, or one JSON object per line for programs.
class RunOutput
{
public:
    enum class Ending { Completed, Stopped, DryRun };

    static std::unique_ptr<RunOutput> create(bool json);
    virtual ~RunOutput() = default;

    virtual void engineDone(const EngineResult &result) = 0;
    virtual void addressLeftOut(const QString &address, const QString &reason) = 0;
    virtual void sitemapUnreadable(const QString &sitemap, const QString &reason) = 0;
    virtual void requestPlanned(const QString &engineSection, const EngineRequest &request) = 0;
    // logFile: empty when the run wrote none.
    virtual void finished(Ending ending, int ok, int failed, const QString &logFile) = 0;
};

// Catalogue text on the terminal: a control character shows as \xNN and cannot move the
// cursor, split the line or end the field.
QString printable(const QString &text);

void printLine(const QString &line);
// One JSON object on a line of its own.
void printJson(const QJsonObject &object);
// The message as printable() shows it, after "zentaporix: ", on stderr.
void printError(const QString &message);
