#pragma once

#include <QByteArray>
#include <QSettings>

#include <chrono>

// The settings of the user who runs the program (~/.config/Ovrand/Zentaporix.conf on Linux).
QSettings userSettings();

// Where the main window was and how large, as the window saved it; empty when never saved.
QByteArray readWindowGeometry();
void storeWindowGeometry(const QByteArray &geometry);

// How long the program's own requests may take as a whole, kept per user in seconds:
// Network/PageListTimeLimit for page lists, Network/AnswerTimeLimit for key files and the
// engines' answers. A value that is no positive number counts as the default.
struct TimeLimits {
    std::chrono::seconds pageLists{300};
    std::chrono::seconds answers{60};
};
TimeLimits readTimeLimits();
