#pragma once

#include "platform/phrase.h"

#include <QString>
#include <QStringList>

struct StartOptions {
    QString programDir;  // ends in the native separator
    bool submit = false; // run the submission without a window
    QString siteFile;    // the site info to submit, or to show in the window; empty: the default site file
    // With submit:
    int timeoutSeconds = 60;  // a request without progress for this long fails; 0: no limit
    QString proxy;            // HOST:PORT, in place of the stored proxy; empty: none given
    QStringList engines;      // the engine sections to submit to; empty: every engine
    QString pages;            // the page source in place of the site file's: an address or an absolute path
    QString googleKey;        // the service account key file in place of the site file's, an absolute path
    bool json = false;        // print JSON lines
    bool dryRun = false;      // check the key and tell what would be sent, sending no submission
    bool changedOnly = false; // send IndexNow engines only the pages they have not taken as they are
    bool noStatus = false;    // ask no engine what its index holds of the pages
    bool noCheck = false;     // send the pages without checking them live first
    // Forget what the engines (all, or those of `engines`) took for the site; with submit, before the run.
    bool forget = false;
    // List the webmaster API credentials that are set and try each one; alone.
    bool accounts = false;
    // Print what the engines took for the site, as the ledger holds it; alone.
    bool exportRecord = false;
    // Print what the engines took and what their index holds of it, by engine (all, or those of
    // `engines`); alone.
    bool status = false;
    // With status: ask the engines that read back their index what it holds of the pages, within
    // the day's quota, and send nothing.
    bool check = false;
};

struct ParsedCommandLine {
    enum class Request { Start, Help, Version };

    Request request = Request::Start;
    StartOptions options;
    Phrase error;        // empty when the command line is usable
    QStringList notices; // what the user should know about the program directory
};

// zentaporix [--dir DIR] [--accounts] [--export] [--status [--check]] [--forget] [--submit [--timeout SECONDS] [--proxy
// HOST:PORT] [--engine SECTION]...
// [--pages FILE|URL] [--google-key FILE] [--changed] [--no-status] [--json] [--dry-run]] [SITEFILE] | --help |
// --version, read
// without looking at the file system: the program directory stays empty.
ParsedCommandLine parseArguments(const QStringList &arguments);

// The same, with the program directory: DIR, else the executable's directory, else, for an
// installed program or one whose directory the user cannot write, the user's own
// ~/.local/share/Zentaporix/.
ParsedCommandLine parseCommandLine(const QStringList &arguments, const QString &executableDir);

// Whether the command line asks for the window: a start that is no run from the command
// line, no request for help or the version and no mistake. Anything else needs no display.
bool wantsWindow(const QStringList &arguments);

// The text of --help.
QString usageText();
