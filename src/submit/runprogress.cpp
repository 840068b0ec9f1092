#include "submit/runprogress.h"

#include "platform/text.h"
#include "submit/answerwords.h"

QString progressText(const RunProgress &progress)
{
    QString where = QStringLiteral("%1 s").arg(progress.seconds);
    if (progress.batches > 1) {
        where = QStringLiteral("batch %1 of %2, %3 of %4 taken, %5")
                    .arg(progress.batch)
                    .arg(progress.batches)
                    .arg(text::toQString(countText(progress.taken)), text::toQString(addressCount(progress.addresses)),
                         where);
    }
    if (progress.engineSection.isEmpty())
        return progress.activity;
    const QString doing = progress.activity.isEmpty() ? QString() : QStringLiteral(": ") + progress.activity;
    return QStringLiteral("%1%2 (%3)").arg(progress.engineSection, doing, where);
}
