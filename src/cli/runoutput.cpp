/*
 * Turns the events of a command-line run into output in one of two forms, picked once by the
 * factory at the end: tab-separated text, or one JSON object per line. Results go to stdout while
 * progress and error messages go to stderr, so redirecting stdout keeps the results apart. The
 * text form remembers whether a progress line is on the terminal and wipes it before it prints
 * anything else during a run. The JSON form passes each object through one private print(), which
 * adds the run's moment and the site. Both rest on the free functions below for escaping, line
 * ends and flushing.
 */
#include "cli/runoutput.h"

#include "platform/terminal.h"
#include "platform/text.h"
#include "submit/answerwords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>

namespace {

QString methodName(EngineRequest::Method method)
{
    // Without a default case a compiler can warn about a method that is added later and not
    // handled here. Unsupported leaves the switch and ends as "none".
    switch (method) {
    case EngineRequest::Method::Get:
        return QStringLiteral("GET");
    case EngineRequest::Method::Post:
        return QStringLiteral("POST");
    case EngineRequest::Method::Put:
        return QStringLiteral("PUT");
    case EngineRequest::Method::Unsupported:
        break;
    }
    return QStringLiteral("none");
}

class TextOutput : public RunOutput
{
public:
    // The question is put to stderr because progress is drawn there: with stdout sent to a file
    // the progress line still shows, and with stderr sent to a file no escape sequence gets into
    // it.
    TextOutput(bool dryRun, const QString &host)
        : m_dryRun(dryRun)
        , m_showProgress(isTerminal(stderr))
        , m_host(host)
    {
    }

    void forgot(std::size_t addresses, const QStringList &engines) override
    {
        // No engine named means all of them, which has a sentence of its own. The places differ:
        // the host fills %1 in the first sentence but %2 in the second, where %1 is the list of
        // engines.
        const Phrase said = engines.isEmpty()
            ? Phrase::counted("CommandLine",
                              QT_TRANSLATE_N_NOOP("CommandLine", "Forgot %n address(es) that the engines took for %1"),
                              static_cast<int>(addresses), {Phrase::ofText(m_host)})
            : Phrase::counted(
                "CommandLine", QT_TRANSLATE_N_NOOP("CommandLine", "Forgot %n address(es) that %1 took for %2"),
                static_cast<int>(addresses), {Phrase::ofText(printable(engines.join(u", "))), Phrase::ofText(m_host)});
        printLine(said.text(Wording::Window));
    }

    void started(const RunIdentity &) override { }

    // One line on the terminal that each step writes over; nothing of it in a file or a pipe.
    void progressed(const RunProgress &progress) override
    {
        if (!m_showProgress)
            return;
        // One column stays free, because a line that fills the width can wrap, and then \r would
        // return only to the start of its last row. On 80 columns at most 79 characters are kept.
        // Escaping comes before cutting, so that a tab counts as the four characters of \x09.
        const QString line = printable(progressText(progress)).left(terminalWidth(stderr) - 1);
        // \r goes back to the first column and \033[K erases to the end of the line, so a shorter
        // text leaves nothing of a longer one behind. There is no newline, or the next step could
        // not write over it.
        std::fprintf(stderr, "\r%s\033[K", line.toUtf8().constData());
        std::fflush(stderr);
        m_progressShown = true;
    }

    void engineDone(const EngineResult &result) override
    {
        clearProgress();
        // Detail, notes and warnings take the English wording, while the messages to the user
        // elsewhere in this class take Wording::Window: a script that cuts fields meets the same
        // words in every language.
        QString line = printable(result.engineSection) + u'\t' + statusCaption(result.status) + u'\t'
            + printable(result.detail.text(Wording::English));
        QStringList summary(text::toQString(answerSummary(answerOf(result))));
        summary += texts(result.notes, Wording::English);
        // An empty entry would leave a stray "; " in the joined text, for instance when the answer
        // gives no summary but there are notes.
        summary.removeAll(QString());
        const QStringList warnings = texts(result.warnings, Wording::English);
        // The fourth field is written, even if empty, as soon as there is a warning, so warnings
        // are always the fifth field. An engine with neither notes nor warnings has a line of
        // three fields.
        if (!summary.isEmpty() || !warnings.isEmpty())
            line += u'\t' + printable(summary.join(QStringLiteral("; ")));
        if (!warnings.isEmpty())
            line += u'\t' + printable(warnings.join(QStringLiteral("; ")));
        printLine(line);
    }

    // A nightly mail does not repeat them: the log names them, stderr counts them.
    void addressLeftOut(const QString &address, const Phrase &reason) override
    {
        // The count grows in a dry run as well, but finished() leaves it out there, since each
        // address has been told here already.
        ++m_leftOut;
        if (m_dryRun) {
            clearProgress();
            printError(Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "left out %1: %2"),
                                  {Phrase::ofText(address), reason})
                           .text(Wording::Window));
        }
    }

    void sitemapUnreadable(const QString &sitemap, const Phrase &reason) override
    {
        clearProgress();
        printError(Phrase::of("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "sitemap %1 cannot be read: %2"),
                              {Phrase::ofText(sitemap), reason})
                       .text(Wording::Window));
    }

    void requestPlanned(const QString &engineSection, const EngineRequest &request) override
    {
        clearProgress();
        // One arg() with every value: an address holds "%2F" and the like, which a second one would fill.
        printLine(QStringLiteral("%1\t%2\t%3\t%4\t%5 bytes")
                      .arg(printable(engineSection), methodName(request.method),
                           printable(text::toQString(request.url)), text::toQString(addressCount(request.addresses)),
                           QString::number(request.body.size())));
    }

    // The two tallies stay unnamed because the text form does not print them: each engine has had
    // its own line. The ending comes next to last and the log's path last, when there is a log.
    void finished(Ending ending, int, int, const QString &logFile) override
    {
        clearProgress();
        if (m_leftOut > 0 && !m_dryRun)
            printError(Phrase::counted("CommandLine",
                                       QT_TRANSLATE_N_NOOP("CommandLine", "%n address(es) left out; see %1"),
                                       static_cast<int>(m_leftOut), {Phrase::ofText(logFile)})
                           .text(Wording::Window));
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

    void failed(const Phrase &message) override
    {
        clearProgress();
        printError(message.text(Wording::Window));
    }

private:
    // Does nothing unless progressed() has drawn a line, which happens only on a terminal, so a
    // redirected stderr gets no escape sequences. Any method that prints during a run calls this
    // first, or its text would land on the end of the progress line.
    void clearProgress()
    {
        if (!m_progressShown)
            return;
        std::fputs("\r\033[K", stderr);
        m_progressShown = false;
    }

    const bool m_dryRun;
    const bool m_showProgress;
    const QString m_host;
    bool m_progressShown = false;
    std::size_t m_leftOut = 0;
};

class JsonOutput : public RunOutput
{
public:
    // A site without a host is written as null, not as an empty string, and the key is still in
    // every line.
    explicit JsonOutput(const QString &host)
        : m_site(host.isEmpty() ? QJsonValue() : QJsonValue(host))
    {
    }

    void forgot(std::size_t addresses, const QStringList &engines) override
    {
        // null under "engines" stands for all engines, not for none.
        print({{QStringLiteral("forgot"), static_cast<qint64>(addresses)},
               {QStringLiteral("engines"), engines.isEmpty() ? QJsonValue() : QJsonArray::fromStringList(engines)}});
    }

    // The first line of the run; every line after it names the same moment.
    void started(const RunIdentity &identity) override
    {
        m_run = isoMoment(identity.moment);
        print({{QStringLiteral("pages"), identity.pages.isEmpty() ? QJsonValue() : identity.pages},
               {QStringLiteral("engines"), QJsonArray::fromStringList(identity.engines)}});
    }

    void progressed(const RunProgress &) override { }

    void engineDone(const EngineResult &result) override
    {
        // The seven keys here are in the line of every engine, with null under "file" when no
        // response was kept; those added below appear only when they apply. Seconds are rounded to
        // thousandths: 1.23456 becomes 1234.56, then 1235, and is written as 1.235.
        QJsonObject line{{QStringLiteral("engine"), result.engineSection},
                         {QStringLiteral("status"), statusCaption(result.status)},
                         {QStringLiteral("code"), result.code},
                         {QStringLiteral("detail"), result.detail.text(Wording::English)},
                         {QStringLiteral("file"), result.responseFile.isEmpty() ? QJsonValue() : result.responseFile},
                         {QStringLiteral("urls"), static_cast<qint64>(result.addresses)},
                         {QStringLiteral("seconds"), std::round(result.seconds * 1000) / 1000}};
        // A single batch is not mentioned at all, and a failedBatch of 0 is left out.
        if (result.batches > 1) {
            line.insert(QStringLiteral("batches"), static_cast<qint64>(result.batches));
            if (result.failedBatch > 0)
                line.insert(QStringLiteral("failedBatch"), static_cast<qint64>(result.failedBatch));
        }
        // The four counts come together or not at all, so a 0 means that nothing was of that kind,
        // and a missing key that no comparison was made.
        if (const auto &changes = result.changes) {
            line.insert(QStringLiteral("new"), static_cast<qint64>(changes->fresh));
            line.insert(QStringLiteral("updated"), static_cast<qint64>(changes->updated));
            line.insert(QStringLiteral("removed"), static_cast<qint64>(changes->removed));
            line.insert(QStringLiteral("unchanged"), static_cast<qint64>(changes->unchanged));
        }
        if (!result.warnings.empty())
            line.insert(QStringLiteral("warnings"),
                        QJsonArray::fromStringList(texts(result.warnings, Wording::English)));
        if (!result.notes.empty())
            line.insert(QStringLiteral("notes"), QJsonArray::fromStringList(texts(result.notes, Wording::English)));
        // Inserted last among the engine's keys: a fact with the name of a key above replaces its
        // value. print() adds "run" and "site" later still, so a fact cannot replace those two.
        for (auto fact = result.facts.begin(); fact != result.facts.end(); ++fact)
            line.insert(fact.key(), fact.value());
        print(line);
    }

    void addressLeftOut(const QString &address, const Phrase &reason) override
    {
        print({{QStringLiteral("skipped"), address}, {QStringLiteral("reason"), reason.text(Wording::English)}});
    }

    void sitemapUnreadable(const QString &sitemap, const Phrase &reason) override
    {
        print({{QStringLiteral("unreadable"), sitemap}, {QStringLiteral("reason"), reason.text(Wording::English)}});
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

    // No night is missing from the file: a run that cannot be done says so too.
    void failed(const Phrase &message) override
    {
        printError(message.text(Wording::Window));
        print({{QStringLiteral("result"), QStringLiteral("error")},
               {QStringLiteral("message"), message.text(Wording::English)}});
    }

private:
    void print(QJsonObject object) const
    {
        // The object is this function's own copy, so adding to it changes nothing for the caller.
        // QJsonObject keeps its keys sorted, not in the order of insertion: a line from forgot()
        // reads engines, forgot, run, site.
        object.insert(QStringLiteral("run"), m_run);
        object.insert(QStringLiteral("site"), m_site);
        printJson(object);
    }

    // Begins as the moment this object was made, so that a line printed before started(), such as
    // the one for a run that cannot begin, has a moment too. started() puts the run's own in its
    // place.
    QString m_run = isoMoment(QDateTime::currentDateTime());
    QJsonValue m_site;
};

} // namespace

std::unique_ptr<RunOutput> RunOutput::create(bool json, bool dryRun, const QString &host)
{
    // dryRun matters to the text form alone; the JSON form names each left-out address in every
    // run.
    if (json)
        return std::make_unique<JsonOutput>(host);
    return std::make_unique<TextOutput>(dryRun, host);
}

QString isoMoment(const QDateTime &moment)
{
    // Qt writes a local time in ISO format without its offset. Converting to a fixed offset equal
    // to the present one keeps the clock reading and makes toString() append the offset.
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
}

QString printable(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        // Two hexadecimal digits, padded with a zero: a tab (9) becomes \x09, an escape character
        // (27) becomes \x1b.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

void printLine(const QString &line)
{
    // The line goes out as it is, since its tabs may separate fields; escaping the values is up to
    // the caller. The flush hands each line to a reader at the other end of a pipe at once, where
    // stdout would otherwise be held back in a buffer.
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void printError(const QString &message)
{
    // The message is an argument and not the format, so a percent sign in an address prints as
    // itself.
    std::fprintf(stderr, "zentaporix: %s\n", printable(message).toUtf8().constData());
}

void printJson(const QJsonObject &object)
{
    // Compact form has no line breaks, and JSON escapes control characters within strings, so the
    // object stays on one line without printable().
    printLine(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}
