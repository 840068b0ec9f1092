#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A program directory of its own for one test case, filled with the files the case needs.
class ProgramDir
{
public:
    // The directory as the program names it: ending in the native separator.
    QString path() const { return QDir::toNativeSeparators(m_dir.path()) + QDir::separator(); }
    QString filePath(const QString &relativeName) const { return path() + relativeName; }

    void write(const QString &relativeName, const QByteArray &bytes) const
    {
        const QString name = filePath(relativeName);
        QDir().mkpath(QFileInfo(name).absolutePath());
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture file %s", qPrintable(name));
    }

    QByteArray read(const QString &relativeName) const
    {
        QFile file(filePath(relativeName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
