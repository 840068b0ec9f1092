#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

// Where the directory takes no new file but the file may be written: whether it is written in
// place, where a kill meanwhile would leave only a part of it.
enum class InPlace { Allowed, Refused };

// Replaces the file as a whole, or leaves it as it was and returns false: the bytes go to a
// temporary file that takes the file's place only once all of them are on the disk.
bool replaceFile(const QString &fileName, QByteArrayView bytes, InPlace inPlace = InPlace::Allowed);

// The same for a file written in pieces: `write` writes them all and says whether each went.
bool replaceFile(const QString &fileName, const std::function<bool(QIODevice &file)> &write,
                 InPlace inPlace = InPlace::Allowed);
