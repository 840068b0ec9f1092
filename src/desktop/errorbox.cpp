/*
 * Puts error messages, including the text of whatever exception is being handled, into one error
 * box under the application's title.
 */
#include "desktop/errorbox.h"

#include "desktop/desktopservices.h"
#include "platform/productinfo.h"

#include <QApplication>

#include <exception>

namespace {

void showErrorBox(const QString &message)
{
    DesktopServices::instance().showMessage(QApplication::activeWindow(), DesktopServices::MessageKind::Error,
                                            applicationTitle(), errorBoxText(message));
}

} // namespace

QString errorBoxText(const QString &message)
{
    // The empty check must come first, since back() needs a character. "Done" becomes "Done.",
    // while "Stop!" stays, because "!" sorts before ".".
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void showCurrentException()
{
    try {
        // Rethrows the exception being handled so that the clauses below can sort it by type; with
        // none being handled, this would end the program.
        throw;
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(QCoreApplication::translate("Desktop", "Unexpected error"));
    }
}
