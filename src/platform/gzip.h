#pragma once

#include <QByteArray>

#include <optional>

// Whether the bytes begin as a gzip stream does.
bool isGzip(const QByteArray &data);

// The bytes a gzip stream holds, each member in turn; nothing when the stream is damaged or
// holds more than limit bytes, so that a small file cannot fill the memory.
std::optional<QByteArray> gunzip(const QByteArray &data, qsizetype limit);
