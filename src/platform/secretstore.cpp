/*
 * Keeps named secrets in the desktop's keychain where that is enabled, with a JSON file of name
 * and text pairs to fall back on. read tries the keychain and then the file; write uses the file
 * only when the keychain job fails; remove goes through both. Each call clears problem first, and
 * only the file helpers fill it, so its text concerns the file.
 */
#include "platform/secretstore.h"

#include "platform/files.h"
#include "platform/secretfile.h"
#include "platform/usersettings.h"

#include <QEventLoop>
#include <QFileDevice>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Zentaporix");

// Runs a job of the desktop's store to its end; true when the store answered at all.
bool runJob(QKeychain::Job &job)
{
    // The job lives on the caller's stack and its error is read after it ends, so it must not
    // delete itself.
    job.setAutoDelete(false);
    QEventLoop loop;
    // Connected before start, so that the end of the job cannot be missed. The nested loop makes
    // the call wait while other events are still handled, so code of the program may run in the
    // meantime.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

QJsonObject readSecretsFile(const QString &fileName, std::string &problem)
{
    QFile file(fileName);
    // A missing file is no problem, just no secrets yet; problem stays empty.
    if (!file.exists())
        return {};
    problem = secretFileExposure(fileName, "secrets file");
    if (!problem.empty())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        problem = "Cannot read the secrets file " + fileName.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool writeSecretsFile(const QString &fileName, const QJsonObject &secrets, std::string &problem)
{
    const QByteArray bytes = QJsonDocument(secrets).toJson();
    // The callback returns false when the permissions cannot be set, in which case nothing is
    // written, or when fewer bytes than asked for were written.
    const bool written = replaceFile(
        fileName,
        [&bytes](QIODevice &file) {
        // Its owner's alone before the first secret is in it.
        auto *device = qobject_cast<QFileDevice *>(&file);
        return device && device->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            && file.write(bytes) == bytes.size();
        },
        InPlace::Refused);
    if (!written)
        problem = "Cannot write the secrets file " + fileName.toStdString();
    return written;
}

} // namespace

SecretStore::SecretStore(QString fileName, bool desktopStore)
    : m_fileName(std::move(fileName))
    , m_desktopStore(desktopStore)
{
}

SecretStore SecretStore::forUser()
{
    // A file named in the environment replaces the keychain altogether.
    const QString named = qEnvironmentVariable("ZENTAPORIX_SECRETS_FILE");
    if (!named.isEmpty())
        return SecretStore(named, false);
    // Otherwise the fallback file lies in the same directory as the user's settings.
    return SecretStore(QFileInfo(userSettings().fileName()).absolutePath() + QStringLiteral("/Zentaporix-secrets.json"),
                       true);
}

SecretStore SecretStore::inFile(QString fileName)
{
    return SecretStore(std::move(fileName), false);
}

std::optional<std::string> SecretStore::read(const std::string &name, std::string &problem) const
{
    problem.clear();
    if (m_desktopStore) {
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(QString::fromStdString(name));
        // runJob is also true when the entry was not found, hence the second test; without it a
        // missing entry would return as an empty secret and the file would not be tried.
        if (runJob(job) && job.error() == QKeychain::NoError)
            return job.textData().toStdString();
    }
    const QJsonObject secrets = readSecretsFile(m_fileName, problem);
    const QJsonValue secret = secrets.value(QString::fromStdString(name));
    // Nothing with an empty problem means that no such secret is stored; with a text, that the
    // file could not be used.
    if (!secret.isString())
        return std::nullopt;
    return secret.toString().toStdString();
}

bool SecretStore::write(const std::string &name, const std::string &secret, std::string &problem) const
{
    problem.clear();
    if (m_desktopStore) {
        QKeychain::WritePasswordJob job(kService);
        job.setKey(QString::fromStdString(name));
        job.setTextData(QString::fromStdString(secret));
        if (runJob(job))
            return true;
    }
    QJsonObject secrets = readSecretsFile(m_fileName, problem);
    // After a problem secrets is empty, and writing it back would replace the whole file with this
    // one entry.
    if (!problem.empty())
        return false;
    secrets.insert(QString::fromStdString(name), QString::fromStdString(secret));
    return writeSecretsFile(m_fileName, secrets, problem);
}

bool SecretStore::remove(const std::string &name, std::string &problem) const
{
    problem.clear();
    if (m_desktopStore) {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(QString::fromStdString(name));
        // The file is gone through whatever the keychain answers, since an earlier write may have
        // put the secret in either place.
        runJob(job);
    }
    QJsonObject secrets = readSecretsFile(m_fileName, problem);
    if (!problem.empty())
        return false;
    // Nothing to remove counts as success and leaves the file untouched, so a missing file is not
    // created.
    if (!secrets.contains(QString::fromStdString(name)))
        return true;
    secrets.remove(QString::fromStdString(name));
    return writeSecretsFile(m_fileName, secrets, problem);
}
