#pragma once

#include <QString>

// The program directory of an installed program whose own directory the user cannot write:
// a directory of the user's, which receives a copy of each shipped data file it does not
// hold yet. A file already there is never replaced, so the user's changes stay. Returns
// an empty text when the directory cannot be made.
QString userProgramDirectory(const QString &shippedDir, const QString &userDir);
