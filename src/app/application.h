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

// The application's error box for the exception being handled; called from a catch block.
void ShowCurrentException();

// A handler of the window whose exceptions go to the application's error box right where
// it is called, so that they never unwind through the toolkit's code.
template <typename Object>
auto Guarded(Object *object, void (Object::*handler)())
{
    return [object, handler] {
        try {
            (object->*handler)();
        } catch (...) {
            ShowCurrentException();
        }
    };
}
