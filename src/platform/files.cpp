#include "platform/files.h"

#include <QSaveFile>

bool replaceFile(const QString &fileName, QByteArrayView bytes, InPlace inPlace)
{
    return replaceFile(
        fileName, [bytes](QIODevice &file) { return file.write(bytes.data(), bytes.size()) == bytes.size(); }, inPlace);
}

bool replaceFile(const QString &fileName, const std::function<bool(QIODevice &file)> &write, InPlace inPlace)
{
    QSaveFile file(fileName);
    file.setDirectWriteFallback(inPlace == InPlace::Allowed);
    // A buffer that could not be written shows at the flush, which commit would not report;
    // an uncommitted file is discarded and leaves the old one whole.
    return file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit();
}
