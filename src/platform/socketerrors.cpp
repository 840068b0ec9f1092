/*
 * Gives a Qt socket error the Windows Sockets number and English words that the log shows,
 * whatever platform the program runs on. The error value alone decides, except for NetworkError,
 * where the system's text is searched for the cause, and for values without a case, whose text is
 * passed on.
 */
#include "platform/socketerrors.h"

#include "platform/text.h"

SocketErrorText winsockError(QAbstractSocket::SocketError error, const QString &systemText)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return {10061, "Connection refused"};
    case QAbstractSocket::RemoteHostClosedError:
        return {10054, "Connection reset by peer"};
    case QAbstractSocket::SocketTimeoutError:
        return {10060, "Connection timed out"};
    case QAbstractSocket::SocketAccessError:
        return {10013, "Permission denied"};
    case QAbstractSocket::SocketResourceError:
        return {10055, "No buffer space available"};
    case QAbstractSocket::AddressInUseError:
        return {10048, "Address already in use"};
    case QAbstractSocket::SocketAddressNotAvailableError:
        return {10049, "Cannot assign requested address"};
    case QAbstractSocket::UnsupportedSocketOperationError:
        return {10047, "Address family not supported by protocol family"};
    case QAbstractSocket::NetworkError:
        // Qt folds several system errors into this one; its text tells them apart.
        if (systemText.contains(QStringLiteral("Network unreachable"), Qt::CaseInsensitive))
            return {10051, "Network is unreachable"};
        if (systemText.contains(QStringLiteral("Host unreachable"), Qt::CaseInsensitive))
            return {10065, "No route to host"};
        if (systemText.contains(QStringLiteral("timed out"), Qt::CaseInsensitive))
            return {10060, "Connection timed out"};
        if (systemText.contains(QStringLiteral("reset"), Qt::CaseInsensitive))
            return {10054, "Connection reset by peer"};
        // Reached when the text holds none of the four phrases above, for instance because the
        // system words it in another language.
        return {10050, "Network is down"};
    default:
        // An error without a case keeps the system's own words, so the text rather than the shared
        // number 10053 tells such failures apart.
        return {10053, text::fromQString(systemText)};
    }
}
