#include "cli/runoutput.h"

#include "platform/text.h"
#include "submit/logfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>

namespace {

QString methodName(EngineRequest::Method method)
{
    switch (method) {
    case EngineRequest::Method::Get:
        return QStringLiteral("GET");
    case EngineRequest::Method::Post:
        return QStringLiteral("POST");
    case EngineRequest::Method::Unsupported:
        break;
    }
    return QStringLiteral("none");
}

class TextOutput : public RunOutput
{
public:
    void engineDone(const EngineResult &result) override
    {
        QString line = printable(result.engineSection) + u'\t' + result.status + u'\t' + printable(result.detail);
        const std::string summary = answerSummary(result.code, result.addresses, result.changes);
        if (!summary.empty() || !result.warnings.isEmpty())
            line += u'\t' + text::toQString(summary);
        if (!result.warnings.isEmpty())
            line += u'\t' + printable(result.warnings.join(QStringLiteral("; ")));
        printLine(line);
    }

    void addressLeftOut(const QString &address, const QString &reason) override
    {
        printError(QStringLiteral("left out %1: %2").arg(address, reason));
    }

    void sitemapUnreadable(const QString &sitemap, const QString &reason) override
    {
        printError(QStringLiteral("sitemap %1 cannot be read: %2").arg(sitemap, reason));
    }

    void requestPlanned(const QString &engineSection, const EngineRequest &request) override
    {
        printLine(
            QStringLiteral("%1\t%2\t%3\t%4 addresses\t%5 bytes")
                .arg(printable(engineSection), methodName(request.method), printable(text::toQString(request.url)))
                .arg(request.addresses)
                .arg(request.body.size()));
    }

    void finished(Ending ending, int, int, const QString &logFile) override
    {
        switch (ending) {
        case Ending::Completed:
            printLine(QStringLiteral("Completed"));
            break;
        case Ending::Stopped:
            printLine(QStringLiteral("Stopped"));
            break;
        case Ending::DryRun:
            printLine(QStringLiteral("Dry run: nothing was submitted"));
            break;
        }
        if (!logFile.isEmpty())
            printLine(logFile);
    }
};

class JsonOutput : public RunOutput
{
public:
    void engineDone(const EngineResult &result) override
    {
        QJsonObject line{{QStringLiteral("engine"), result.engineSection},
                         {QStringLiteral("status"), result.status},
                         {QStringLiteral("code"), result.code},
                         {QStringLiteral("detail"), result.detail},
                         {QStringLiteral("file"), result.responseFile.isEmpty() ? QJsonValue() : result.responseFile},
                         {QStringLiteral("urls"), static_cast<qint64>(result.addresses)},
                         {QStringLiteral("seconds"), std::round(result.seconds * 1000) / 1000}};
        if (const auto &changes = result.changes) {
            line.insert(QStringLiteral("new"), static_cast<qint64>(changes->fresh));
            line.insert(QStringLiteral("updated"), static_cast<qint64>(changes->updated));
            line.insert(QStringLiteral("removed"), static_cast<qint64>(changes->removed));
            line.insert(QStringLiteral("unchanged"), static_cast<qint64>(changes->unchanged));
        }
        if (!result.warnings.isEmpty())
            line.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(result.warnings));
        print(line);
    }

    void addressLeftOut(const QString &address, const QString &reason) override
    {
        print({{QStringLiteral("skipped"), address}, {QStringLiteral("reason"), reason}});
    }

    void sitemapUnreadable(const QString &sitemap, const QString &reason) override
    {
        print({{QStringLiteral("unreadable"), sitemap}, {QStringLiteral("reason"), reason}});
    }

    void requestPlanned(const QString &engineSection, const EngineRequest &request) override
    {
        print({{QStringLiteral("engine"), engineSection},
               {QStringLiteral("method"), methodName(request.method)},
               {QStringLiteral("url"), text::toQString(request.url)},
               {QStringLiteral("urls"), static_cast<qint64>(request.addresses)},
               {QStringLiteral("bytes"), static_cast<qint64>(request.body.size())}});
    }

    void finished(Ending ending, int ok, int failed, const QString &logFile) override
    {
        const QString result = ending == Ending::Completed ? QStringLiteral("completed")
            : ending == Ending::Stopped                    ? QStringLiteral("stopped")
                                                           : QStringLiteral("dry-run");
        print({{QStringLiteral("result"), result},
               {QStringLiteral("ok"), ok},
               {QStringLiteral("failed"), failed},
               {QStringLiteral("log"), logFile.isEmpty() ? QJsonValue() : logFile}});
    }

private:
    static void print(const QJsonObject &object) { printJson(object); }
};

} // namespace

std::unique_ptr<RunOutput> RunOutput::create(bool json)
{
    if (json)
        return std::make_unique<JsonOutput>();
    return std::make_unique<TextOutput>();
}

QString printable(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

void printLine(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void printError(const QString &message)
{
    std::fprintf(stderr, "zentaporix: %s\n", printable(message).toUtf8().constData());
}

void printJson(const QJsonObject &object)
{
    printLine(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}
