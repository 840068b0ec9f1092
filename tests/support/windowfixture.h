#pragma once

#include "app/mainwindow.h"
#include "programdir.h"
#include "scripteddesktopservices.h"
#include "widgets.h"

#include <memory>

// The one way a test has the program's window: the desktop services scripted, a program
// directory of its own for the files the case needs, then the window made from it.
class WindowFixture
{
public:
    WindowFixture();

    const ProgramDir &dir() const { return m_dir; }
    ScriptedDesktopServices &services() { return *m_services; }

    // Makes the window from the program directory as it is now; a window made before goes
    // first, leaving its state behind as a closed window does. make() leaves it hidden, for
    // what must be set before it shows; open() shows it.
    TFormMain &make();
    TFormMain &open();
    // Lets the window go; it leaves its state behind.
    void close() { m_window.reset(); }
    TFormMain *window() const { return m_window.get(); }

    // A control of the window by its object name; the test fails when there is none.
    template <typename Control>
    Control *control(const char *name) const
    {
        return controlOf<Control>(m_window.get(), name);
    }

private:
    ScriptedDesktopServices *m_services;
    ProgramDir m_dir;
    std::unique_ptr<TFormMain> m_window; // last: it goes before its program directory
};
