#include "platform/helpfile.h"

#include "platform/textfile.h"

#include <QRegularExpression>
#include <QStringList>

std::optional<HelpTopic> findHelpTopic(const QByteArray &helpFile, int context)
{
    static const QRegularExpression topicLine(QStringLiteral("^\\[(\\d+)\\][ \\t]*(.*)$"));
    std::optional<HelpTopic> topic;
    QStringList lines;
    for (const QString &line : QString::fromStdString(decodeFile(helpFile).text)
                                   .split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")))) {
        const auto match = topicLine.match(line);
        if (match.hasMatch()) {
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
