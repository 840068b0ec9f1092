#pragma once

#include <QString>

// The message as the error box shows it: "." appended unless the last character already
// sorts at or before ".".
QString errorBoxText(const QString &message);

// The application's error box for the exception being handled; called from a catch block.
void showCurrentException();

// A handler whose exceptions go to the application's error box right where it is called,
// so that they never unwind through the toolkit's code.
template <typename Handler>
auto guarded(Handler handler)
{
    return [handler] {
        try {
            handler();
        } catch (...) {
            showCurrentException();
        }
    };
}

template <typename Object>
auto guarded(Object *object, void (Object::*handler)())
{
    return guarded([object, handler] { (object->*handler)(); });
}
