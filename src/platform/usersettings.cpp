#include "platform/usersettings.h"

namespace {

const QString kWindowGeometry = QStringLiteral("Window/Geometry");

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
