/*
 * Finds topics in help text by their heading lines. Both searches share one decoder and one
 * heading pattern, so a topic that is listed can be found by its number.
 */
#include "platform/helpfile.h"

#include "platform/textfile.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QRegularExpression &topicLine()
{
    static const QRegularExpression line(QStringLiteral("^\\[(\\d+)\\][ \\t]*(.*)$"));
    return line;
}

QStringList linesOf(const QByteArray &helpFile)
{
    // The pair \r\n comes first in the pattern; otherwise each Windows line end would count as two
    // breaks and add an empty line.
    return QString::fromStdString(decodeFile(helpFile).text)
        .split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
}

} // namespace

std::vector<HelpEntry> listHelpTopics(const QByteArray &helpFile)
{
    std::vector<HelpEntry> entries;
    for (const QString &line : linesOf(helpFile)) {
        if (const auto match = topicLine().match(line); match.hasMatch())
            entries.push_back({match.captured(1).toInt(), match.captured(2).trimmed()});
    }
    return entries;
}

std::optional<HelpTopic> findHelpTopic(const QByteArray &helpFile, int context)
{
    std::optional<HelpTopic> topic;
    QStringList lines;
    for (const QString &line : linesOf(helpFile)) {
        const auto match = topicLine().match(line);
        if (match.hasMatch()) {
            // The next heading ends the topic, whatever its number, so the first of two topics
            // with the same number is the one returned.
            if (topic)
                break;
            if (match.captured(1).toInt() == context)
                topic = HelpTopic{match.captured(2).trimmed(), {}};
        } else if (topic) {
            lines.append(line);
        }
    }
    if (topic)
        topic->text = lines.join(u'\n').trimmed();
    return topic;
}
