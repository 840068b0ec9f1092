#pragma once

#include <QByteArray>
#include <QSettings>

// The settings of the user who runs the program (~/.config/Ovrand/Zentaporix.conf on Linux).
QSettings userSettings();

// Where the main window was and how large, as the window saved it; empty when never saved.
QByteArray readWindowGeometry();
void storeWindowGeometry(const QByteArray &geometry);
