#pragma once

#include <QString>

#include <cstddef>

// Where an engine's submission stands, told as it goes on.
struct RunProgress {
    QString engineSection;
    QString activity;          // what is being done now, as a status line says it
    std::size_t batch = 0;     // the request in progress, counted from 1; 0 before the first
    std::size_t batches = 0;   // the requests the engine gets
    std::size_t taken = 0;     // addresses the engine took so far
    std::size_t addresses = 0; // addresses it is to get in all
    qint64 seconds = 0;        // since the engine's turn began
};

// "IndexNow: Sending 578714 bytes data (batch 1 of 2, 0 of 12,500 addresses taken, 12 s)",
// "Yahoo: Request done (3 s)" for an engine of one request; between engines, what is done.
QString progressText(const RunProgress &progress);
