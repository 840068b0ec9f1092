#pragma once

#include "programdir.h"
#include "scriptedserver.h"

#include <QDirIterator>

// Helpers for the fakes of the webmaster APIs on loopback: their answers, and the parts of the
// requests that reached them.

inline ScriptedServer::Reply jsonAnswer(const QByteArray &status, const QByteArray &body)
{
    return {.head = "HTTP/1.0 " + status + "\r\nContent-Type: application/json\r\n\r\n", .bodyChunks = {body}};
}

inline QByteArray requestLine(const QByteArray &request)
{
    return request.left(request.indexOf("\r\n"));
}

inline QByteArray headerValue(const QByteArray &request, const QByteArray &name)
{
    for (const QByteArray &line : request.left(request.indexOf("\r\n\r\n")).split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ":"))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

inline QByteArray bodyOf(const QByteArray &request)
{
    return request.mid(request.indexOf("\r\n\r\n") + 4);
}

// The bytes of every file in the program directory: what a run wrote included.
inline QByteArray everythingWritten(const ProgramDir &dir)
{
    QByteArray all;
    QDirIterator files(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        all += dir.read(QDir(dir.path()).relativeFilePath(files.next()));
    return all;
}
