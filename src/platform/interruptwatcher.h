#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the interrupt signal (Ctrl+C) into a Qt signal delivered by the event loop, so
// that it can stop a run the way the Stop button does. One watcher at a time.
class InterruptWatcher : public QObject
{
    Q_OBJECT

public:
    explicit InterruptWatcher(QObject *parent = nullptr);
    ~InterruptWatcher() override;

Q_SIGNALS:
    void interrupted();

private:
    QSocketNotifier *m_notifier = nullptr;
};
