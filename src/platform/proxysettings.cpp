#include "platform/proxysettings.h"

#include "platform/ansi.h"
#include "platform/errors.h"

#include <QSettings>

namespace {

const QString kProxyServer = QStringLiteral("ProxyServer");
const QString kProxyPort = QStringLiteral("ProxyPort");

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ovrand"),
                     QStringLiteral("Zentaporix"));
}

bool isNumber(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
        || type == QMetaType::ULongLong;
}

} // namespace

std::optional<ProxySettings> readStoredProxy()
{
    const QSettings settings = userSettings();
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant server = settings.value(kProxyServer, QString());
    const QVariant port = settings.value(kProxyPort, QString());
    if (server.typeId() != QMetaType::QString || (port.typeId() != QMetaType::QString && !isNumber(port)))
        return ProxySettings{};
    return ProxySettings{ansi::fromUnicode(server.toString()), ansi::fromUnicode(port.toString())};
}

void storeProxy(const ProxySettings &proxy)
{
    QSettings settings = userSettings();
    settings.setValue(kProxyServer, ansi::toUnicode(proxy.server));
    settings.setValue(kProxyPort, ansi::toUnicode(proxy.port));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw ESettingsError(kProxyServer);
}
