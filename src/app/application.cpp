#include "app/application.h"

#include "desktop/comboboxvalues.h"
#include "desktop/errorbox.h"
#include "desktop/groupboxstyle.h"
#include "desktop/qtdesktopservices.h"
#include "platform/uilanguage.h"

#include <QFont>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Ovrand"));
    setApplicationName(QStringLiteral("Zentaporix"));
    setApplicationVersion(QStringLiteral(ZENTAPORIX_VERSION));
    installTranslations(*this, chosenLanguage());
    setStyle(new GroupBoxStyle);
    installEventFilter(new ComboBoxValues(this));
    DesktopServices::install(std::make_unique<QtDesktopServices>());
    // The icons are compiled into a static library, whose resources start only when asked.
    Q_INIT_RESOURCE(icons);
    // The forms are laid out for an 8-point sans serif of the Windows metrics; these
    // free fonts have the same widths, so captions fit their places.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentException();
    }
    return false;
}
