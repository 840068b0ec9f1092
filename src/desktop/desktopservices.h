#pragma once

#include <QString>

#include <memory>

class QWidget;

// The blocking services of the desktop, behind one seam: the program uses the real ones,
// tests install scripted ones that record each call and give the answers.
class DesktopServices
{
public:
    enum class MessageKind {
        Notice,       // information icon, OK
        MissingInput, // error icon, OK
        Error,        // error icon, OK
        Question,     // question icon, Yes and No
    };

    virtual ~DesktopServices() = default;

    // True when the user answered Yes (or OK).
    virtual bool showMessage(QWidget *parent, MessageKind kind, const QString &caption, const QString &text) = 0;
    // A question with Yes, No and Cancel, before changes would be lost.
    enum class SaveAnswer { Save, Discard, Cancel };
    virtual SaveAnswer askToSave(QWidget *parent, const QString &caption, const QString &text) = 0;
    // Opens a web page or a local file in the application the desktop associates with it;
    // false when no program could be started for it.
    virtual bool openInShell(const QString &target) = 0;
    virtual void showHelpTopic(QWidget *parent, const QString &helpFile, int context) = 0;
    // An empty name when the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &proposedName,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                                 const QString &filter) = 0;
    virtual void setClipboardText(const QString &text) = 0;

    // The services in use: the real ones that the application installs as it starts, or
    // others installed after them.
    static DesktopServices &instance();
    static void install(std::unique_ptr<DesktopServices> services);
};
