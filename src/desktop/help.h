#pragma once

#include <QString>

class QWidget;

// The context number that stands for the table of contents.
inline constexpr int kHelpContents = 0;

// Shows the help topic with this context number from the application's help file, or,
// where that file does not exist, from the copy shipped in the program directory.
void showHelpTopic(QWidget *parent, const QString &shippedHelpFile, int context);
