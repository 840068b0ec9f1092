#pragma once

#include "platform/helpfile.h"

#include <QString>

class QWidget;

// Shows the help topic with this context number from the application's help file, or,
// where that file does not exist, from the copy shipped in the program directory.
void showHelpTopic(QWidget *parent, const QString &shippedHelpFile, int context);
