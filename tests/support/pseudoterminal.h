#pragma once

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

// A pseudo-terminal for a program that a test runs, as a person's terminal would show it: the
// program writes to name(), the test reads what it wrote.
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) == 0)
            ::fcntl(m_master, F_SETFL, O_NONBLOCK);
    }
    ~PseudoTerminal()
    {
        if (m_master >= 0) {
            ::close(m_master);
            ::close(m_slave);
        }
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool opened() const { return m_master >= 0; }
    QString name() const { return QString::fromLocal8Bit(::ttyname(m_slave)); }
    // What was written to it since the last read: read as the program goes, a full terminal
    // would hold the program up.
    QByteArray read()
    {
        QByteArray written;
        char buffer[4096];
        for (ssize_t length; (length = ::read(m_master, buffer, sizeof buffer)) > 0;)
            written.append(buffer, length);
        return written;
    }

private:
    int m_master = -1;
    int m_slave = -1;
};
