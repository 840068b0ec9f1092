/*
 * Turns recrawl tasks into requests, ledger readings and words on the engine's row. A task's id
 * comes out of the answer to a sent page, goes into a reading's detail, and is taken out again
 * later to ask for the task's state. The functions keep no state of their own.
 */
#include "yandex/recrawltasks.h"

#include "platform/addresstext.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

std::optional<std::string> textIn(const QByteArray &answer, const char *name)
{
    // Broken JSON, an absent name and a value that is not a string all end as an empty text here,
    // so callers see one case: nothing.
    const QString text = QJsonDocument::fromJson(answer).object().value(QLatin1String(name)).toString();
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdString();
}

} // namespace

std::optional<std::string> parseRecrawlTaskId(const QByteArray &answer)
{
    return textIn(answer, "task_id");
}

std::optional<std::string> parseRecrawlTaskState(const QByteArray &answer)
{
    return textIn(answer, "state");
}

EngineRequest recrawlTaskRequest(const std::string &api, const std::string &hostPath, const std::string &task)
{
    EngineRequest request;
    request.method = EngineRequest::Method::Get;
    request.action = api;
    // hostPath brings its own closing slash. The task is encoded in full, so an id such as "a/b"
    // goes out as "a%2Fb" and stays one path segment.
    request.url = withSlash(api) + hostPath + "recrawl/queue/"
        + QUrl::toPercentEncoding(QString::fromStdString(task)).toStdString();
    request.addresses = 0;
    return request;
}

IndexReading recrawlReading(const std::string &task, const std::string &state, std::int64_t at)
{
    const QJsonObject detail{{QStringLiteral("taskId"), QString::fromStdString(task)}};
    // The detail is stored as {"taskId":"..."}, which recrawlTaskOf() reads back; the name differs
    // from the "task_id" of Yandex's answers, and both sides have to change together.
    return {at, false, state, QJsonDocument(detail).toJson(QJsonDocument::Compact).toStdString(), false};
}

std::string recrawlTaskOf(const IndexReading &reading)
{
    // Empty for a reading whose detail holds no task, which lets the caller pass over it.
    return textIn(QByteArray::fromStdString(reading.detail), "taskId").value_or(std::string());
}

void tellRecrawlTasks(const RecrawlStates &states, const std::optional<std::string> &stopped, Delivery &delivery)
{
    if (states.done > 0)
        delivery.notes.push_back(Phrase::counted(
            "Yandex", QT_TRANSLATE_N_NOOP("Yandex", "%Ln page(s) recrawled by Yandex's robot since the last run"),
            static_cast<int>(states.done)));
    if (states.failed > 0)
        delivery.warnings.push_back(Phrase::counted(
            "Yandex",
            QT_TRANSLATE_N_NOOP("Yandex",
                                "Yandex's robot could not crawl %Ln page(s): make sure the robot can reach them"),
            static_cast<int>(states.failed)));
    // This can stand beside the counts above: tasks read before the stop are still told.
    if (stopped)
        //: %1 is Yandex's answer that ended the reading of the recrawl tasks
        delivery.notes.push_back(
            Phrase::of("Yandex", QT_TRANSLATE_NOOP("Yandex", "recrawl tasks not read: %1"), {Phrase::asIs(*stopped)}));
    // With no task read the fact is left out altogether, rather than written as three zeros.
    if (states.done + states.failed + states.inProgress > 0)
        delivery.facts.insert(QStringLiteral("recrawl"),
                              QJsonObject{{QStringLiteral("done"), static_cast<qint64>(states.done)},
                                          {QStringLiteral("failed"), static_cast<qint64>(states.failed)},
                                          {QStringLiteral("inProgress"), static_cast<qint64>(states.inProgress)}});
}
