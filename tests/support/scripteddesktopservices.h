#pragma once

#include "desktop/desktopservices.h"

#include <QList>
#include <QStringList>

#include <functional>

// Desktop services that answer from a script and record every call.
class ScriptedDesktopServices : public DesktopServices
{
public:
    struct Message {
        MessageKind kind;
        QString caption;
        QString text;
    };
    struct HelpRequest {
        QString helpFile;
        int context;
    };

    // Installs a fresh instance in place of the real services and returns it.
    static ScriptedDesktopServices &install();

    QList<Message> messages;
    std::function<void(const Message &)> onMessage; // called as each box would be shown
    QList<bool> questionAnswers;                    // taken in order; a question without one is answered No
    QList<SaveAnswer> saveAnswers;                  // taken in order; none left means Cancel
    QStringList saveQuestions;
    QList<HelpRequest> helpRequests;
    QStringList openedInShell;
    bool shellOpens = true;      // whether a program opens what is asked for
    QStringList fileNameAnswers; // taken in order by both file dialogs; none means Cancel
    QStringList fileDialogTitles;
    QString clipboardText;

    bool showMessage(QWidget *parent, MessageKind kind, const QString &caption, const QString &text) override;
    SaveAnswer askToSave(QWidget *parent, const QString &caption, const QString &text) override;
    bool openInShell(const QString &target) override;
    void showHelpTopic(QWidget *parent, const QString &helpFile, int context) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &proposedName,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                         const QString &filter) override;
    void setClipboardText(const QString &text) override;

private:
    QString nextFileName(const QString &title);
};
