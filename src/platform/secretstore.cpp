/*
 * Keeps named secrets in the desktop's secret store, in a JSON file, or in both. SecretStore's
 * read, write and remove try the desktop's store through runJob when it is in use, then turn to
 * the file. runJob notes in keyringTrouble, shared by the whole process, why the store is out of
 * reach, and from then on calls skip it without waiting. Changes to the file go through
 * changeSecretsFile, which reads, alters and replaces it under a lock. The user's choice to keep
 * copies for runs without a desktop is a setting that write consults.
 */
#include "platform/secretstore.h"

#include "platform/processguard.h"
#include "platform/secretfile.h"
#include "platform/sessionbus.h"
#include "platform/usersettings.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSettings>
#include <QTimer>

#include <openssl/crypto.h>

#include <chrono>
#include <functional>

#include <qt6keychain/keychain.h>

namespace {

// Entries in the desktop's store are filed under this service; with another value those already
// stored would not be found.
const QString kService = QStringLiteral("Zentaporix");
// A secrets file holds a few keys and tokens.
constexpr qint64 kSecretsFileLimit = 1024 * 1024;
// How long the desktop's store may take to answer (it may ask the user to unlock it).
constexpr std::chrono::seconds kKeyringTimeLimit{20};
const std::string kWhat = "secrets file";
// A bus answers its clients at once.
constexpr std::chrono::seconds kBusTimeLimit{5};

// Why the desktop's store is out of reach in this process, once it has been found so.
std::string &keyringTrouble()
{
    // Nothing here empties it once set, so the first lasting failure holds until the process ends.
    static std::string trouble;
    return trouble;
}

// A run without a desktop session (cron) reaches the user's bus where the session manager
// keeps it, as the desktop's own programs do.
void findTheUsersBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // For user id 1000 without XDG_RUNTIME_DIR this leads to /run/user/1000/bus.
    const QString runtime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
        ? QStringLiteral("/run/user/%1").arg(userId())
        : qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString bus = runtime + QStringLiteral("/bus");
    // The address is taken only when the socket is the user's own, since secrets will pass through
    // it. It is set in the environment, where D-Bus clients in this process look for it.
    if (isOwnSocket(bus))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(bus));
}

// Runs a job of the desktop's store to its end, or for the time limit; true when the store
// answered at all.
bool runJob(QKeychain::Job &job)
{
    if (!keyringTrouble().empty())
        return false;
    // Asked once a process: a bus that answered goes on answering.
    static const bool busAnswers = [] {
        // The address has to be in place before the bus is tried, so this call comes first.
        findTheUsersBus();
        keyringTrouble() = sessionBusTrouble(kBusTimeLimit);
        return keyringTrouble().empty();
    }();
    if (!busAnswers)
        return false;
    // The jobs live on the callers' stacks, and the callers ask for error and text after this
    // returns; a job that deleted itself would break both.
    job.setAutoDelete(false);
    // A local event loop turns the asynchronous job into a waiting call: exit code 1 means
    // finished, 0 means out of time. Other events of the thread are handled meanwhile, so code
    // they start can run before this returns.
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&loop] { loop.exit(1); });
    QTimer::singleShot(kKeyringTimeLimit, &loop, [&loop] { loop.exit(0); });
    job.start();
    if (loop.exec() == 0) {
        keyringTrouble() = "the desktop's secret store did not answer within "
            + std::to_string(kKeyringTimeLimit.count()) + " seconds";
        return false;
    }
    // A missing entry is an answer too, so true does not mean that a secret was found; read checks
    // the error again.
    if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
        return true;
    // Just these two errors are remembered as trouble. After another one, such as access denied by
    // the user, the call fails but the next one asks the store again.
    if (job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::OtherError)
        keyringTrouble() = qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
            ? std::string("no desktop session runs here, so its secret store cannot be reached")
            : "the desktop's secret store cannot be reached: " + job.errorString().toStdString();
    return false;
}

// The secrets the file holds; nothing, with the problem, when it holds something else than
// secrets: a file that cannot be read is never written over.
std::optional<QJsonObject> readSecretsFile(const QString &fileName, std::string &problem)
{
    bool missing = false;
    std::optional<QByteArray> bytes = readSecretFile(fileName, kWhat, kSecretsFileLimit, problem, &missing);
    if (!bytes)
        return std::nullopt;
    // An absent file counts as no secrets yet, whereas an existing file of zero bytes is not JSON
    // and ends in the problem below.
    if (missing)
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    // Wiped before the result is checked, so the raw bytes go on failure as well as on success.
    OPENSSL_cleanse(bytes->data(), static_cast<size_t>(bytes->size()));
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        problem = "The secrets file " + fileName.toStdString()
            + " cannot be read: it is not a JSON object; move it away to start a new one";
        return std::nullopt;
    }
    return document.object();
}

// Changes the file's secrets under its lock, so that two programs that write at once both keep
// what they wrote.
bool changeSecretsFile(const QString &fileName, const std::function<bool(QJsonObject &secrets)> &change,
                       std::string &problem)
{
    // The lock file lies in the same folder, so the folder must exist before the lock can be
    // taken.
    if (!prepareSecretFolder(fileName, kWhat, problem))
        return false;
    QLockFile lock(fileName + QStringLiteral(".lock"));
    if (!lock.tryLock(std::chrono::seconds(30))) {
        problem = "The secrets file " + fileName.toStdString() + " is being written by another program";
        return false;
    }
    // Read only once the lock is held: if two programs add a secret each, the second then starts
    // from a file that already has the first one's, instead of writing over it.
    std::optional<QJsonObject> secrets = readSecretsFile(fileName, problem);
    if (!secrets)
        return false;
    // False from change means that nothing was altered; the file is left alone and the call still
    // succeeds.
    if (!change(*secrets))
        return true;
    QByteArray bytes = QJsonDocument(*secrets).toJson();
    const bool written = writeSecretFile(fileName, kWhat, bytes, problem);
    OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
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
    // A file named in the environment switches the desktop's store off entirely; otherwise the
    // file lies beside the user's settings and comes second.
    const QString named = qEnvironmentVariable("ZENTAPORIX_SECRETS_FILE");
    if (!named.isEmpty())
        return SecretStore(named, false);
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
        // Any failure here, be it a missing entry, a refusal or a time limit, falls through to the
        // file. Its reason is not put in problem but is left to desktopStoreTrouble.
        if (runJob(job) && job.error() == QKeychain::NoError) {
            keepSecretsFromCoreDumps();
            return job.textData().toStdString();
        }
    }
    const std::optional<QJsonObject> secrets = readSecretsFile(m_fileName, problem);
    const QJsonValue secret = secrets ? secrets->value(QString::fromStdString(name)) : QJsonValue();
    // A name that is absent, or whose value is not a string, gives nothing with problem empty; a
    // file that could not be read gives nothing with problem set. Callers tell the two apart by
    // problem.
    if (!secret.isString())
        return std::nullopt;
    // Done before the secret is handed out, as in the desktop branch above. No lock is needed to
    // read, since writers replace the file by a rename.
    keepSecretsFromCoreDumps();
    return secret.toString().toStdString();
}

bool SecretStore::write(const std::string &name, const std::string &secret, std::string &problem) const
{
    problem.clear();
    if (m_desktopStore) {
        QKeychain::WritePasswordJob job(kService);
        job.setKey(QString::fromStdString(name));
        job.setTextData(QString::fromStdString(secret));
        // The file is written as well when the store fails or the user keeps copies for runs
        // without a desktop. In the second case a failing file makes the whole call fail, though
        // the desktop's store has the secret.
        if (runJob(job) && !keptForRunsWithoutADesktop())
            return true;
    }
    return changeSecretsFile(
        m_fileName,
        [&name, &secret](QJsonObject &secrets) {
        secrets.insert(QString::fromStdString(name), QString::fromStdString(secret));
        return true;
        },
        problem);
}

bool SecretStore::remove(const std::string &name, std::string &problem) const
{
    problem.clear();
    if (m_desktopStore) {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(QString::fromStdString(name));
        runJob(job);
    }
    // Without a file there is nothing to take out, and going on would create the folder and a lock
    // file for no purpose.
    if (!QFileInfo::exists(m_fileName))
        return true;
    return changeSecretsFile(
        m_fileName,
        [&name](QJsonObject &secrets) {
        const QString key = QString::fromStdString(name);
        const bool held = secrets.contains(key);
        secrets.remove(key);
        // A name the file does not hold reports no change, which spares a rewrite.
        return held;
        },
        problem);
}

std::string SecretStore::whereItLooks() const
{
    const std::string file = "the file " + m_fileName.toStdString();
    if (!m_desktopStore)
        return file;
    // The reason in brackets comes from earlier attempts in this process, so it is there only
    // after a read, write or remove has met trouble.
    const std::string desktop = keyringTrouble().empty() ? "the desktop's secret store"
                                                         : "the desktop's secret store (" + keyringTrouble() + ")";
    return desktop + ", then " + file;
}

std::string SecretStore::desktopStoreTrouble() const
{
    return m_desktopStore ? keyringTrouble() : std::string();
}

Phrase unreachableSecret(const Phrase &label)
{
    // The label stays a phrase and is translated with the sentence, while the places looked in are
    // inserted as they are. Calling this after the failed read lets the text include why the
    // desktop's store was out of reach.
    return Phrase::of("Platform",
                      QT_TRANSLATE_NOOP("Platform",
                                        "The %1 is set, but this run cannot read it (it looked in %2): "
                                        "keep it for runs without a desktop (Tools, Accounts…)"),
                      {label, Phrase::asIs(SecretStore::forUser().whereItLooks())});
}

bool keptForRunsWithoutADesktop()
{
    // An unset choice reads as false, so copies are not kept unless asked for.
    return userSettings().value(QStringLiteral("Accounts/KeepInFile")).toBool();
}

bool keepForRunsWithoutADesktop(bool keep, const std::vector<std::string> &names, std::string &problem)
{
    problem.clear();
    const SecretStore store = SecretStore::forUser();
    const SecretStore file = SecretStore::inFile(store.fileName());
    if (keep != keptForRunsWithoutADesktop()) {
        for (const std::string &name : names) {
            // read sets problem only on a real failure, so the check below stops for an unreadable
            // file but lets a name without a secret pass.
            const std::optional<std::string> secret = keep ? store.read(name, problem) : std::nullopt;
            if (!problem.empty())
                return false;
            // When turning on, a name without a secret has nothing to copy and counts as done.
            const bool followed = keep ? !secret || file.write(name, *secret, problem) : file.remove(name, problem);
            if (!followed)
                return false;
        }
    }
    // Saved last, so a failure above leaves the old choice in force and a second try goes through
    // all the names again; files changed before the failure are not restored.
    userSettings().setValue(QStringLiteral("Accounts/KeepInFile"), keep);
    return true;
}
