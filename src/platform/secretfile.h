#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// Files that hold a secret (a service account's key, stored tokens) are their owner's alone,
// as ssh wants of a private key: read through one descriptor opened without following a link
// or waiting on a pipe, only when it is a regular file of the user's that nobody else may read
// or change and no larger than the limit; written to a file made for the user alone from its
// first byte, then put in place. A problem names the file and what to do, never its content.

// The file's bytes; an empty file when there is none (missing); nothing, with the problem, when
// it may not be used or read. what: how the problem names it ("secrets file").
std::optional<QByteArray> readSecretFile(const QString &fileName, const std::string &what, qint64 limit,
                                         std::string &problem, bool *missing = nullptr);
// Makes the file's folder the user's alone when it is missing; false, with the problem, when it
// is another's or others can change it.
bool prepareSecretFolder(const QString &fileName, const std::string &what, std::string &problem);
// Replaces the file as a whole, in a folder of the user's that nobody else may change (made so
// when missing); false, with the problem, when it could not.
bool writeSecretFile(const QString &fileName, const std::string &what, const QByteArray &bytes, std::string &problem);
