#pragma once

#include <QString>
#include <QStringList>

// Whether the program in this directory was installed (the install rules leave a marker
// beside it): an installed program never writes there, whoever runs it.
bool isInstalledProgram(const QString &executableDir);

struct UserDirectory {
    QString dir;         // empty when it cannot be made
    QStringList notices; // one line for each newer shipped file that was set beside the user's own
};

// The program directory of an installed program: a directory of the user's that holds a copy
// of each shipped data file. A copy the user never changed follows the shipped file when a
// newer one is installed; a copy the user changed is kept, and the newer shipped file is set
// beside it as <name>.new. A record of the shipped versions copied (.shipped) tells the two apart.
UserDirectory prepareUserDirectory(const QString &shippedDir, const QString &userDir);
