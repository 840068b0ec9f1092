#pragma once

#include <QAbstractSocket>
#include <QString>

#include <string>

// A socket failure as the log shows it: the Windows Sockets error number and its text.
struct SocketErrorText {
    int code;
    std::string description;

    // "<description> (Error #<code>)"
    std::string withCode() const { return description + " (Error #" + std::to_string(code) + ")"; }
};

SocketErrorText winsockError(QAbstractSocket::SocketError error, const QString &systemText);
