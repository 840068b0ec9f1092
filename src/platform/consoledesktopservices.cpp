/*
 * Stands in for a desktop when there is no window: messages other than questions go to standard
 * error, and the remaining requests do nothing or return an empty name.
 */
#include "platform/consoledesktopservices.h"

#include <cstdio>

bool ConsoleDesktopServices::showMessage(QWidget *, MessageKind kind, const QString &, const QString &text)
{
    if (kind == MessageKind::Question)
        return false;
    // The text is passed as an argument, so a percent sign in it is not read as a format.
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return true;
}

void ConsoleDesktopServices::openInShell(const QString &)
{
}

void ConsoleDesktopServices::showHelpTopic(QWidget *, const QString &, int)
{
}

QString ConsoleDesktopServices::openFileName(QWidget *, const QString &, const QString &, const QString &)
{
    // An empty name is also what Qt's file dialogs return when cancelled.
    return {};
}

QString ConsoleDesktopServices::saveFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return {};
}

void ConsoleDesktopServices::setClipboardText(const QString &)
{
}
