/*
 * Reads and writes the user's settings through a QSettings opened anew for each call; no value is
 * cached here, so a changed time limit counts from the next read.
 */
#include "platform/usersettings.h"

namespace {

const QString kWindowGeometry = QStringLiteral("Window/Geometry");

std::chrono::seconds secondsSetting(const QString &name, std::chrono::seconds fallback)
{
    bool isNumber = false;
    const int seconds = userSettings().value(name).toInt(&isNumber);
    // A missing entry, "abc", "0" and "-5" all give the fallback.
    return isNumber && seconds > 0 ? std::chrono::seconds(seconds) : fallback;
}

} // namespace

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ovrand"),
                     QStringLiteral("Zentaporix"));
}

QByteArray readWindowGeometry()
{
    return userSettings().value(kWindowGeometry).toByteArray();
}

void storeWindowGeometry(const QByteArray &geometry)
{
    userSettings().setValue(kWindowGeometry, geometry);
}

TimeLimits readTimeLimits()
{
    // The defaults stand only in the struct's own initialisers.
    const TimeLimits defaults;
    return {secondsSetting(QStringLiteral("Network/PageListTimeLimit"), defaults.pageLists),
            secondsSetting(QStringLiteral("Network/AnswerTimeLimit"), defaults.answers)};
}
