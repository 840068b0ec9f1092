#pragma once

#include <QNetworkInterface>

// Lookups of names other than localhost are safe only where no network but loopback
// exists, as in the namespace that ./dev.sh test runs the tests in.
inline bool onlyLoopback()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    return std::none_of(interfaces.cbegin(), interfaces.cend(), [](const QNetworkInterface &interface) {
        return (interface.flags() & QNetworkInterface::IsUp) && !(interface.flags() & QNetworkInterface::IsLoopBack);
    });
}
