#pragma once

#include "platform/phrase.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// Where the program keeps its secrets (refresh tokens, API keys): the desktop's secret store
// when one runs (reached from a run without a desktop session through the user's bus where it
// exists, and given a time limit), else a file beside the user's settings that only its owner
// may read, which the program refuses when others can. With "keep for runs without a desktop"
// a secret goes to both. ZENTAPORIX_SECRETS_FILE names that file and makes it the only store (a
// server, a test). A problem text names the store, never a secret; a secrets file that cannot
// be read is named and never written over, and two programs that write it at once both keep
// what they wrote.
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
    // "the desktop's secret store, then the file …"
    std::string whereItLooks() const;
    // Why the desktop's store could not be asked; empty when it could, or is not used.
    std::string desktopStoreTrouble() const;

private:
    SecretStore(QString fileName, bool desktopStore);

    QString m_fileName;
    bool m_desktopStore;
};

// What a run says of a secret that the user set but that it cannot read (the desktop's store is
// out of its reach): where it looked, and how to fix it.
Phrase unreachableSecret(const Phrase &label);

// Whether a secret kept in the desktop's store also goes to the file, for runs that cannot
// reach the store (cron); the user's choice in Accounts.
bool keptForRunsWithoutADesktop();
// Makes the choice: once on, each named secret the user's store holds is copied to the file;
// once off, the file's copies go. False, with the problem, when the file could not follow.
bool keepForRunsWithoutADesktop(bool keep, const std::vector<std::string> &names, std::string &problem);
