#pragma once

#include <QString>
#include <QStringList>

struct StartOptions {
    QString programDir; // ends in the native separator
};

struct ParsedCommandLine {
    StartOptions options;
    QString error; // empty when the command line is usable
};

// zentaporix [--dir DIR]: DIR, or else the executable's directory, is the program directory.
ParsedCommandLine ParseCommandLine(const QStringList &arguments, const QString &executableDir);
