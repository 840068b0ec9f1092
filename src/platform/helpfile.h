#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The help file is text (read as every data file is: UTF-8 or UTF-16 after a byte-order
// mark, else the Windows code page): a line "[N] Title" opens the topic with context number N,
// the lines up to the next such line are its text, and lines before the first topic are
// a comment.
struct HelpTopic {
    QString title;
    QString text;
};

std::optional<HelpTopic> findHelpTopic(const QByteArray &helpFile, int context);

// The context number that stands for the table of contents.
inline constexpr int kHelpContents = 0;

// The topics of the help file in its order: context number and title.
struct HelpEntry {
    int context;
    QString title;
};
std::vector<HelpEntry> listHelpTopics(const QByteArray &helpFile);
