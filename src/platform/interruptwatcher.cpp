/*
 * Carries SIGINT into the Qt event loop over a socket pair: the handler writes a byte to one end,
 * and a notifier on the other reads it and emits interrupted(). The pair and the previous handler
 * are shared by the whole process, so a second watcher would overwrite them. On Windows the class
 * does nothing and never emits.
 */
#include "platform/interruptwatcher.h"

#include <QSocketNotifier>

#ifndef _WIN32
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
struct sigaction previousAction;

void onInterrupt(int)
{
    // A signal handler may call only async-signal-safe functions; write() is one, emitting a Qt
    // signal is not.
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

InterruptWatcher::InterruptWatcher(QObject *parent)
    : QObject(parent)
{
    // On failure m_notifier stays null, which tells the destructor that no handler was installed.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto taken = ::read(signalPipe[1], &byte, 1);
        Q_EMIT interrupted();
    });
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousAction);
}

InterruptWatcher::~InterruptWatcher()
{
    if (!m_notifier)
        return;
    // The old handler returns before the sockets close, so that no later signal writes to a closed
    // descriptor.
    sigaction(SIGINT, &previousAction, nullptr);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

#else

InterruptWatcher::InterruptWatcher(QObject *parent)
    : QObject(parent)
{
}

InterruptWatcher::~InterruptWatcher() = default;

#endif
