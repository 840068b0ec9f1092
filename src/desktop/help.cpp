#include "desktop/help.h"

#include "desktop/desktopservices.h"
#include "platform/productinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The application's help file lies at a fixed path that only some machines have; the copy
// shipped in the program directory stands in for it everywhere else.
void showHelpTopic(QWidget *parent, const QString &shippedHelpFile, int context)
{
    const QString fixedFile = applicationHelpFile();
    QString helpFile;
    if (QDir::isAbsolutePath(fixedFile) && QFileInfo::exists(fixedFile))
        helpFile = fixedFile;
    else if (QFileInfo::exists(shippedHelpFile))
        helpFile = shippedHelpFile;
    if (helpFile.isEmpty()) {
        DesktopServices::instance().showMessage(
            parent, DesktopServices::MessageKind::Notice, applicationTitle(),
            QCoreApplication::translate("Desktop", "Cannot find the help file %1").arg(shippedHelpFile));
        return;
    }
    DesktopServices::instance().showHelpTopic(parent, helpFile, context);
}
