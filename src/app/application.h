#pragma once

#include <QApplication>

#include <exception>

// The application object: an exception that escapes an event handler reaches the error box
// and the program goes on with the next event.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// The message as the error box shows it: "." appended unless the last character already
// sorts at or before ".".
QString ErrorBoxText(const QString &message);

// The application's error box for an exception caught at the top of a handler.
void ShowException(const std::exception &error);
