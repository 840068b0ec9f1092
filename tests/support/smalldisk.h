#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of a few pages on a temporary directory, so that writes there run out of
// room as on a full disk. It is mounted only where the process has a mount namespace of its
// own (./dev.sh test gives the tests one); elsewhere it is not, and failure() says why.
class SmallDisk
{
public:
    explicit SmallDisk(int kibibytes);
    ~SmallDisk();

    bool mounted() const { return m_mounted; }
    QString failure() const { return m_failure; }
    QString path() const { return m_dir.path(); }
    // Fills what room is left with one file.
    void fill() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_failure;
};
