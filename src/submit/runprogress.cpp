/*
 * Builds the one-line status text from a RunProgress: the activity alone between engines,
 * otherwise the engine, its activity and the progress in brackets.
 */
#include "submit/runprogress.h"

#include "platform/text.h"
#include "submit/answerwords.h"

#include <QCoreApplication>

QString progressText(const RunProgress &progress)
{
    QString where = QCoreApplication::translate("Submit", "%1 s").arg(progress.seconds);
    if (progress.batches > 1) {
        const int addresses = static_cast<int>(progress.addresses);
        where =
            QCoreApplication::translate("Submit", "batch %1 of %2, %3 of %n address(es) taken, %4", nullptr, addresses)
                .arg(progress.batch)
                .arg(progress.batches)
                .arg(text::toQString(countText(progress.taken)), where);
    }
    if (progress.engineSection.isEmpty())
        return progress.activity;
    const QString doing = progress.activity.isEmpty() ? QString() : QStringLiteral(": ") + progress.activity;
    // One arg call fills in all three texts, so a percent sign and digit inside the activity are
    // not taken for a placeholder.
    return QStringLiteral("%1%2 (%3)").arg(progress.engineSection, doing, where);
}
