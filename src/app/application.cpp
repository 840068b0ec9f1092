#include "app/application.h"

#include "app/applicationinfo.h"
#include "platform/desktopservices.h"
#include "platform/groupboxstyle.h"

#include <QFont>

namespace {

void showErrorBox(const QString &message)
{
    DesktopServices::instance().showMessage(QApplication::activeWindow(),
                                            DesktopServices::MessageKind::Error,
                                            ApplicationTitle(), ErrorBoxText(message));
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Ovrand"));
    setApplicationName(QStringLiteral("Zentaporix"));
    setApplicationVersion(QStringLiteral("1.0"));
    setStyle(new GroupBoxStyle);
    // The icons are compiled into a static library, whose resources start only when asked.
    Q_INIT_RESOURCE(icons);
    // The forms are laid out for an 8-point sans serif of the Windows metrics; these
    // free fonts have the same widths, so captions fit their places.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("Helvetica")});
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
    }
    return false;
}

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowCurrentException()
{
    try {
        throw;
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(QApplication::tr("Unexpected error"));
    }
}
