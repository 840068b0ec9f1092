/*
 * Stands in for the desktop in tests: each call is written to a public list or field, and calls
 * that need an answer take the next one from a queue the test filled beforehand. An empty queue
 * gives the refusing answer, so a dialog nobody expected never blocks a test.
 */
#include "scripteddesktopservices.h"

ScriptedDesktopServices &ScriptedDesktopServices::install()
{
    auto services = std::make_unique<ScriptedDesktopServices>();
    // The reference is taken before the move, which empties the pointer but leaves the object
    // where it is.
    ScriptedDesktopServices &installed = *services;
    DesktopServices::install(std::move(services));
    return installed;
}

bool ScriptedDesktopServices::showMessage(QWidget *, MessageKind kind, const QString &caption, const QString &text)
{
    // Recorded before the callback runs, so that the callback already finds this message in the
    // list.
    messages.append({kind, caption, text});
    if (onMessage)
        onMessage(messages.constLast());
    // Only questions use up an answer; other kinds leave the queue as it is.
    if (kind != MessageKind::Question)
        return true;
    return !questionAnswers.isEmpty() && questionAnswers.takeFirst();
}

DesktopServices::SaveAnswer ScriptedDesktopServices::askToSave(QWidget *, const QString &, const QString &text)
{
    saveQuestions.append(text);
    return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.takeFirst();
}

bool ScriptedDesktopServices::openInShell(const QString &target)
{
    openedInShell.append(target);
    return shellOpens;
}

void ScriptedDesktopServices::showHelpTopic(QWidget *, const QString &helpFile, int context)
{
    helpRequests.append({helpFile, context});
}

QString ScriptedDesktopServices::openFileName(QWidget *, const QString &title, const QString &, const QString &)
{
    return nextFileName(title);
}

QString ScriptedDesktopServices::saveFileName(QWidget *, const QString &title, const QString &, const QString &)
{
    return nextFileName(title);
}

void ScriptedDesktopServices::setClipboardText(const QString &text)
{
    clipboardText = text;
}

QString ScriptedDesktopServices::nextFileName(const QString &title)
{
    fileDialogTitles.append(title);
    return fileNameAnswers.isEmpty() ? QString() : fileNameAnswers.takeFirst();
}
