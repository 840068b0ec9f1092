/*
 * Talks to the session bus directly over a local socket: the address from the environment is cut
 * down to a socket name, the opening of the authentication is sent once connected, and a local
 * event loop runs until a whole line comes back or the time is up. The loop's exit code carries
 * the outcome to the returned text.
 */
#include "platform/sessionbus.h"

#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>

namespace {

// The socket of the first address: unix:path=… or unix:abstract=…; empty for another transport.
QString socketOf(const QString &addresses, bool &abstract)
{
    const QString first = addresses.section(u';', 0, 0);
    if (!first.startsWith(QLatin1String("unix:")))
        return {};
    // "unix:path=/run/bus,guid=1f" gives the pairs "path=/run/bus" and "guid=1f"; the first path
    // or abstract pair wins, and its value keeps any later "=".
    for (const QString &pair : first.mid(5).split(u',')) {
        const QString key = pair.section(u'=', 0, 0);
        const QString value = pair.section(u'=', 1);
        if (key == QLatin1String("path") || key == QLatin1String("abstract")) {
            abstract = key == QLatin1String("abstract");
            return value;
        }
    }
    return {};
}

} // namespace

std::string sessionBusTrouble(std::chrono::milliseconds limit)
{
    bool abstract = false;
    const QString name = socketOf(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), abstract);
    if (name.isEmpty())
        return {};
    QLocalSocket bus;
    if (abstract)
        bus.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    QEventLoop loop;
    QTimer::singleShot(limit, &loop, [&loop] { loop.exit(0); });
    // D-Bus wants a zero byte ahead of the first command. The length 7 is given because a plain C
    // string would end at that byte.
    QObject::connect(&bus, &QLocalSocket::connected, &bus, [&bus] { bus.write(QByteArray("\0AUTH\r\n", 7)); });
    QObject::connect(&bus, &QLocalSocket::readyRead, &loop, [&bus, &loop] {
        if (bus.canReadLine())
            loop.exit(1);
    });
    QObject::connect(&bus, &QLocalSocket::errorOccurred, &loop, [&loop] { loop.exit(2); });
    bus.connectToServer(name);
    const int ended = loop.exec();
    bus.abort();
    if (ended == 1)
        return {};
    return ended == 0 ? "the session bus " + name.toStdString() + " does not answer"
                      : "the session bus " + name.toStdString() + " cannot be reached";
}
