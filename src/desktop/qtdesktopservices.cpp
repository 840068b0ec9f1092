/*
 * Carries out the desktop calls with Qt's dialogs, clipboard and URL opener. The message and file
 * dialogs block until the user closes them, and their results are reduced to a bool, a SaveAnswer
 * or a file name. Help goes to HelpWindow, which is shown without blocking.
 */
#include "desktop/qtdesktopservices.h"

#include "desktop/helpwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The extension of the filter's first pattern ("ZPX" of "Sites (*.ZPX *.zpx)").
QString firstExtension(const QString &filter)
{
    // A filter of just "All (*.*)" has no word character after the dot, so the result is empty and
    // the dialog gets no default suffix.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

bool QtDesktopServices::showMessage(QWidget *parent, MessageKind kind, const QString &caption, const QString &text)
{
    switch (kind) {
    case MessageKind::Notice:
        QMessageBox::information(parent, caption, text);
        return true;
    case MessageKind::MissingInput:
    case MessageKind::Error:
        QMessageBox::critical(parent, caption, text);
        return true;
    case MessageKind::Question:
        return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    // Reached only with a value outside the enumeration, as the cases above return for each kind.
    return false;
}

DesktopServices::SaveAnswer QtDesktopServices::askToSave(QWidget *parent, const QString &caption, const QString &text)
{
    switch (QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return SaveAnswer::Save;
    case QMessageBox::No:
        return SaveAnswer::Discard;
    // Escape or closing the box counts as Cancel, so dismissing the question never discards
    // changes.
    default:
        return SaveAnswer::Cancel;
    }
}

bool QtDesktopServices::openInShell(const QString &target)
{
    // Takes typed text as well as full addresses: a bare host name gains a scheme, an absolute
    // path becomes a file URL.
    const QUrl url = QUrl::fromUserInput(target);
    return QDesktopServices::openUrl(url);
}

void QtDesktopServices::showHelpTopic(QWidget *parent, const QString &helpFile, int context)
{
    HelpWindow::showTopic(parent, helpFile, context);
}

QString QtDesktopServices::openFileName(QWidget *parent, const QString &title, const QString &proposedName,
                                        const QString &filter)
{
    // The static getOpenFileName() offers no default suffix, so the dialog is built by hand.
    QFileDialog dialog(parent, title, proposedName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A name typed without its extension finds the file that has it.
    dialog.setDefaultSuffix(firstExtension(filter));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtDesktopServices::saveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                                        const QString &filter)
{
    // An existing file is returned without a question; a caller that wants one must ask it.
    return QFileDialog::getSaveFileName(parent, title, proposedName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void QtDesktopServices::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}
