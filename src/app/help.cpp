#include "app/help.h"

#include "app/applicationinfo.h"
#include "platform/desktopservices.h"

#include <QDir>
#include <QFileInfo>

// The application's help file lies at a fixed path that only some machines have; the copy
// shipped in the program directory stands in for it everywhere else.
void ShowHelpTopic(QWidget *parent, const QString &programDir, int context)
{
    const QString fixedFile = ApplicationHelpFile();
    const QString shippedFile = programDir + QStringLiteral("Zentaporix.hlp");
    QString helpFile;
    if (QDir::isAbsolutePath(fixedFile) && QFileInfo::exists(fixedFile))
        helpFile = fixedFile;
    else if (QFileInfo::exists(shippedFile))
        helpFile = shippedFile;
    if (helpFile.isEmpty()) {
        DesktopServices::instance().showMessage(parent, DesktopServices::MessageKind::Notice, ApplicationTitle(),
                                                QStringLiteral("Cannot find the help file %1").arg(shippedFile));
        return;
    }
    DesktopServices::instance().showHelpTopic(parent, helpFile, context);
}
