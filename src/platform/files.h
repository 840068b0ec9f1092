#pragma once

#include <QByteArrayView>
#include <QString>

// Replaces the file as a whole, or leaves it as it was and returns false: the bytes go to a
// temporary file that takes the file's place only once all of them are on the disk. Where
// the directory takes no new file but the file may be written, it is written in place.
bool replaceFile(const QString &fileName, QByteArrayView bytes);
