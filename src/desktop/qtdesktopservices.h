/*
 * Declares the DesktopServices that work on the real screen; the class has no data members, so
 * nothing carries over from one call to the next.
 */
#pragma once

#include "desktop/desktopservices.h"

// The desktop services as Qt provides them.
class QtDesktopServices : public DesktopServices
{
public:
    // Only a Question can give false; the other kinds return true once the box is closed.
    bool showMessage(QWidget *parent, MessageKind kind, const QString &caption, const QString &text) override;
    SaveAnswer askToSave(QWidget *parent, const QString &caption, const QString &text) override;
    bool openInShell(const QString &target) override;
    void showHelpTopic(QWidget *parent, const QString &helpFile, int context) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &proposedName,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                         const QString &filter) override;
    void setClipboardText(const QString &text) override;
};
