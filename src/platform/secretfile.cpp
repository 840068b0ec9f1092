/*
 * Reads and writes files that must belong to the user alone. Reading opens the file once and does
 * its checks and reads through that descriptor, so a file swapped in under the same name in
 * between changes nothing. Writing checks the folder, fills a temporary file beside the target and
 * renames it over the target, so a reader meets the old content or the new and never half of it.
 * Failures come back as a problem text that names the file.
 */
#include "platform/secretfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path as a shell reads it between single quotes, so that a pasted command runs only itself.
std::string shellQuoted(const std::string &text)
{
    // A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string limitWords(qint64 limit)
{
    // 1048576 gives "1024 KiB", while 1000 gives "1000 bytes".
    return limit % 1024 == 0 ? std::to_string(limit / 1024) + " KiB" : std::to_string(limit) + " bytes";
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same number twice, and by then it may belong to another file.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Why what the descriptor opened is not to be used; empty when it may be.
std::string unusable(const struct stat &status, const std::string &what, const std::string &name, qint64 limit)
{
    const std::string the = "The " + what + " " + name;
    if (!S_ISREG(status.st_mode))
        return the + " is not a regular file";
    if (status.st_uid != ::geteuid())
        return the + " belongs to another user; the file must be yours alone";
    // Any group or other bit is enough to refuse: mode 0640 leaves 040 here, and mode 0600 leaves
    // 0.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return the + " can be read by others; make it yours alone with: chmod 600 " + shellQuoted(name);
    if (status.st_size > limit)
        return the + " is larger than " + limitWords(limit);
    return {};
}

bool writeAll(int fd, const QByteArray &bytes)
{
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
    // only repeats the call, and empty input succeeds at once.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t length = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return false;
        written += length;
    }
    return true;
}

} // namespace

std::optional<QByteArray> readSecretFile(const QString &fileName, const std::string &what, qint64 limit,
                                         std::string &problem, bool *missing)
{
    const std::string name = fileName.toStdString();
    if (missing)
        *missing = false;
    // O_NOFOLLOW makes a link as the last part of the path fail with ELOOP, and O_NONBLOCK keeps a
    // pipe without a writer from blocking the open before its type is checked.
    const Descriptor file(
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        // A caller that passes no missing pointer gets an absent file as a failure with a problem;
        // otherwise problem is left untouched here.
        if (errno == ENOENT && missing) {
            *missing = true;
            return QByteArray();
        }
        problem = errno == ELOOP ? "The " + what + " " + name + " is a symbolic link; name the file itself"
                                 : "Cannot read the " + what + " " + name;
        return std::nullopt;
    }
    struct stat status {
    };
    if (::fstat(file.get(), &status) != 0) {
        problem = "Cannot read the " + what + " " + name;
        return std::nullopt;
    }
    problem = unusable(status, what, name, limit);
    if (!problem.empty())
        return std::nullopt;
    // The size is fixed from the checked status, so a file that grows meanwhile cannot pass the
    // limit; one that shrinks ends the loop early and is truncated below.
    QByteArray bytes(static_cast<qsizetype>(status.st_size), '\0');
    qsizetype read = 0;
    while (read < bytes.size()) {
        const ssize_t length = ::read(file.get(), bytes.data() + read, static_cast<size_t>(bytes.size() - read));
        if (length < 0 && errno == EINTR)
            continue;
        if (length < 0) {
            // The part already read may hold secret bytes, so it is wiped before the buffer is
            // freed.
            OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
            problem = "Cannot read the " + what + " " + name;
            return std::nullopt;
        }
        if (length == 0)
            break;
        read += length;
    }
    bytes.truncate(read);
    return bytes;
}

bool prepareSecretFolder(const QString &fileName, const std::string &what, std::string &problem)
{
    const std::string name = fileName.toStdString();
    const QString folder = QFileInfo(fileName).absolutePath();
    const QByteArray folderName = QFile::encodeName(folder);
    // mkpath makes the parents with ordinary permissions, and mkdir makes the last folder with
    // mode 0700. Their results are not looked at because the stat below tells whether a folder is
    // there.
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        ::mkdir(folderName.constData(), S_IRWXU);
    }
    struct stat status {
    };
    if (::stat(folderName.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        problem = "Cannot write the " + what + " " + name;
        return false;
    }
    // Whoever can write to the folder can replace the file whatever its own mode. Reading is
    // allowed: 0755 passes, 0775 does not.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 || status.st_uid != ::geteuid()) {
        problem = "The " + what + " " + name + " lies in a folder that others can change: " + folder.toStdString();
        return false;
    }
    return true;
}

bool writeSecretFile(const QString &fileName, const std::string &what, const QByteArray &bytes, std::string &problem)
{
    const std::string name = fileName.toStdString();
    const QFileInfo target(fileName);
    const QString folder = target.absolutePath();
    if (!prepareSecretFolder(fileName, what, problem))
        return false;
    // mkstemp makes the file for its owner alone before a byte is in it, on every file system.
    QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.") + target.fileName()) + ".XXXXXX";
    // mkostemp writes the chosen name into temporary, which the rename and unlink below rely on.
    // Lying in the target's folder keeps the rename within one file system.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        problem = "Cannot write the " + what + " " + name;
        return false;
    }
    // The data is flushed before the rename, so that a crash does not leave the final name on a
    // file without its content. The close stands apart so that it also runs after a failed write.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // The rename runs only once writing and closing have succeeded; on failure the target keeps
    // its old content and the temporary file is removed.
    if (!written || !closed || ::rename(temporary.constData(), QFile::encodeName(fileName).constData()) != 0) {
        ::unlink(temporary.constData());
        problem = "Cannot write the " + what + " " + name;
        return false;
    }
    return true;
}
