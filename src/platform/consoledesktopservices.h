#pragma once

#include "platform/desktopservices.h"

// The desktop services of a run without a window: every question is answered No, notices
// and errors go to standard error, and nothing is opened or shown.
class ConsoleDesktopServices : public DesktopServices
{
public:
    bool showMessage(QWidget *parent, MessageKind kind, const QString &caption,
                     const QString &text) override;
    void openInShell(const QString &target) override;
    void showHelpTopic(QWidget *parent, const QString &helpFile, int context) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &proposedName,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                         const QString &filter) override;
    void setClipboardText(const QString &text) override;
};
