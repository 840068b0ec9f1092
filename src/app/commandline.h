#pragma once

#include <QString>
#include <QStringList>

struct StartOptions {
    QString programDir; // ends in the native separator
    bool submit = false; // run the submission without a window
    QString siteFile;    // with submit: the site info to submit, else the default site file
};

struct ParsedCommandLine {
    StartOptions options;
    QString error; // empty when the command line is usable
};

// zentaporix [--dir DIR] [--submit [SITEFILE]]: the program directory is DIR, else the
// executable's directory, else, when the user cannot write there (an installed program),
// the user's own ~/.local/share/Zentaporix/.
ParsedCommandLine ParseCommandLine(const QStringList &arguments, const QString &executableDir);
