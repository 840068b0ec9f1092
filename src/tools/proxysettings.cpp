/*
 * Moves the proxy address and port between the user's settings, the HTTP client and the
 * preferences dialog. HttpCli1 holds the values in use: ReadProxySettings() fills it,
 * Preferences1Click() edits it and WriteProxySettings() stores what it holds. The dialog's handler
 * does not write the settings itself.
 */
#include "app/mainwindow.h"

#include "platform/ansi.h"
#include "tools/preferencesdialog.h"

#include <QSettings>

#include <stdexcept>

namespace {

const QString kProxyServer = QStringLiteral("ProxyServer");
const QString kProxyPort = QStringLiteral("ProxyPort");

// The settings store of the current user: the registry key Software\Ovrand\Zentaporix on
// Windows, ~/.config/Ovrand/Zentaporix.conf on Linux.
QSettings userSettings()
{
    // QSettings can be neither copied nor moved; returning the temporary directly works because
    // C++17 constructs it in the caller's variable.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ovrand"), QStringLiteral("Zentaporix"));
}

} // namespace

// A stored value of another type than text (or a number for the port) empties both.
void TFormMain::ReadProxySettings()
{
    const QSettings settings = userSettings();
    // A store that cannot be read leaves the client's values as they were, whereas a value of the
    // wrong type clears them.
    if (settings.status() != QSettings::NoError)
        return;
    // The QString default gives a missing value the text type, so it passes the type test below
    // and yields an empty setting.
    const QVariant server = settings.value(kProxyServer, QString());
    const QVariant port = settings.value(kProxyPort, QString());
    // A port may have been stored as a number: 8080 passes here and toString() makes it "8080".
    const bool portIsNumber = port.typeId() == QMetaType::Int || port.typeId() == QMetaType::UInt
        || port.typeId() == QMetaType::LongLong || port.typeId() == QMetaType::ULongLong;
    if (server.typeId() != QMetaType::QString || (port.typeId() != QMetaType::QString && !portIsNumber)) {
        HttpCli1.Proxy.clear();
        HttpCli1.ProxyPort.clear();
        return;
    }
    HttpCli1.Proxy = ansi::fromUnicode(server.toString());
    HttpCli1.ProxyPort = ansi::fromUnicode(port.toString());
}

void TFormMain::WriteProxySettings()
{
    QSettings settings = userSettings();
    settings.setValue(kProxyServer, ansi::toUnicode(HttpCli1.Proxy));
    settings.setValue(kProxyPort, ansi::toUnicode(HttpCli1.ProxyPort));
    // setValue() may only change the copy in memory. The status shows a failed write once sync()
    // has tried it.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error("Failed to set data for 'ProxyServer'");
}

void TFormMain::Preferences1Click()
{
    TFormPreferences dialog(this);
    dialog.setProxy(ansi::toUnicode(HttpCli1.Proxy), ansi::toUnicode(HttpCli1.ProxyPort));
    if (dialog.exec() != QDialog::Accepted)
        return;
    HttpCli1.Proxy = ansi::fromUnicode(dialog.proxyAddress());
    HttpCli1.ProxyPort = ansi::fromUnicode(dialog.proxyPort());
}
