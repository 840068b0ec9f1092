#pragma once

#include <QApplication>

// The application object of the window: an exception that escapes an event handler reaches
// the error box and the program goes on with the next event.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
