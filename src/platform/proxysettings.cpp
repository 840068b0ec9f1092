/*
 * Finds the proxy for a request, either in the process environment or in the user's settings.
 * environmentProxy weighs no_proxy before it looks at a proxy variable, so an exempt host gets
 * empty settings. storeProxy writes server and port as text under two keys, and readStoredProxy
 * reads them back, also accepting a port stored as an integer.
 */
#include "platform/proxysettings.h"

#include "platform/errors.h"
#include "platform/httpmessage.h"
#include "platform/text.h"
#include "platform/usersettings.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString kProxyServer = QStringLiteral("ProxyServer");
const QString kProxyPort = QStringLiteral("ProxyPort");

bool isNumber(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
        || type == QMetaType::ULongLong;
}

QString variable(const QProcessEnvironment &environment, const QString &name)
{
    // A lower-case variable that is set but empty counts as not set, and the capitals are tried.
    const QString value = environment.value(name);
    return value.isEmpty() ? environment.value(name.toUpper()) : value;
}

// Whether an entry of no_proxy (a host or domain, maybe with a leading "." or a port) covers the host.
bool covers(QString entry, const QString &host)
{
    entry = entry.trimmed().toLower();
    if (entry == QStringLiteral("*"))
        return true;
    // "example.org:8080" becomes "example.org". An entry with a "]" is left whole, because its
    // last colon may belong to an IPv6 address.
    if (const auto colon = entry.lastIndexOf(u':'); colon > 0 && !entry.contains(u']'))
        entry.truncate(colon);
    while (entry.startsWith(u'.'))
        entry.remove(0, 1);
    return !entry.isEmpty() && (host == entry || host.endsWith(u'.' + entry));
}

} // namespace

ProxySettings environmentProxy(std::string_view url, const QProcessEnvironment &environment)
{
    const HttpAddress target = parseHttpAddress(url);
    // Both sides are put in lower case, here and in covers, since host names ignore case.
    const QString host = text::toQString(target.host).toLower();
    const QStringList noProxy = variable(environment, QStringLiteral("no_proxy")).split(u',', Qt::SkipEmptyParts);
    if (std::any_of(noProxy.cbegin(), noProxy.cend(), [&host](const QString &entry) { return covers(entry, host); }))
        return {};
    // As curl does, HTTP_PROXY in capitals is not read: a web server's CGI sets it from a request header.
    const QString proxy = target.isHttps() ? variable(environment, QStringLiteral("https_proxy"))
                                           : environment.value(QStringLiteral("http_proxy"));
    // The port is passed separately, and proxyEndpoint prefers one named in the server text, so
    // "proxy:3128" keeps 3128.
    return {text::fromQString(proxy.trimmed()), proxy.trimmed().isEmpty() ? std::string() : std::string("1080")};
}

std::optional<ProxySettings> readStoredProxy()
{
    const QSettings settings = userSettings();
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    // A missing key yields the default, an empty QString, which passes the type check and reads as
    // no proxy.
    const QVariant server = settings.value(kProxyServer, QString());
    const QVariant port = settings.value(kProxyPort, QString());
    if (server.typeId() != QMetaType::QString || (port.typeId() != QMetaType::QString && !isNumber(port)))
        return ProxySettings{};
    return ProxySettings{text::fromQString(server.toString()), text::fromQString(port.toString())};
}

void storeProxy(const ProxySettings &proxy)
{
    QSettings settings = userSettings();
    settings.setValue(kProxyServer, text::toQString(proxy.server));
    settings.setValue(kProxyPort, text::toQString(proxy.port));
    // setValue may only keep the value in memory; sync writes it out, so that status can tell
    // whether the store took it.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw ESettingsError(kProxyServer);
}
