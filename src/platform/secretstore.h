#pragma once

#include <QString>

#include <optional>
#include <string>

// Where the program keeps its secrets (refresh tokens, API keys): the desktop's secret store
// when one runs, else a file beside the user's settings that only its owner may read, which
// the program refuses when others can. ZENTAPORIX_SECRETS_FILE names that file and makes it
// the only store (a server, a test). A problem text names the store, never a secret.
class SecretStore
{
public:
    // The store of the user who runs the program.
    static SecretStore forUser();
    // Only the file, never the desktop's store.
    static SecretStore inFile(QString fileName);

    // The secret kept under the name; nothing when none is, or when the store cannot be read
    // (then problem says why).
    std::optional<std::string> read(const std::string &name, std::string &problem) const;
    bool write(const std::string &name, const std::string &secret, std::string &problem) const;
    bool remove(const std::string &name, std::string &problem) const;

    const QString &fileName() const { return m_fileName; }

private:
    SecretStore(QString fileName, bool desktopStore);

    QString m_fileName;
    bool m_desktopStore;
};
