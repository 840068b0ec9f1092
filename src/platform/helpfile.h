#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The help file is UTF-8 text: a line "[N] Title" opens the topic with context number N,
// the lines up to the next such line are its text, and lines before the first topic are
// a comment.
struct HelpTopic {
    QString title;
    QString text;
};

std::optional<HelpTopic> findHelpTopic(const QByteArray &helpFile, int context);
