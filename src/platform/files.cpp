#include "platform/files.h"

#include <QSaveFile>

bool replaceFile(const QString &fileName, QByteArrayView bytes, InPlace inPlace)
{
    QSaveFile file(fileName);
    file.setDirectWriteFallback(inPlace == InPlace::Allowed);
    // A buffer that could not be written shows at the flush, which commit would not report;
    // an uncommitted file is discarded and leaves the old one whole.
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush()
        && file.commit();
}
