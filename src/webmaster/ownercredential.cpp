/*
 * Keeps an owner's credential in the secret store and a flag beside it in the user settings.
 * keepCredential writes both, credentialSet reads only the flag, and storedCredential reads only
 * the store.
 */
#include "webmaster/ownercredential.h"

#include "catalogue/captiontext.h"
#include "catalogue/numberedlist.h"
#include "platform/secretstore.h"
#include "platform/text.h"
#include "platform/usersettings.h"

namespace {

QString settingsKey(const OwnerCredential &credential)
{
    return QStringLiteral("Accounts/") + QString::fromUtf8(credential.protocol.data(), credential.protocol.size());
}

} // namespace

bool credentialSet(const OwnerCredential &credential)
{
    return userSettings().value(settingsKey(credential)).toBool();
}

std::string apiAddress(const TIniFile &catalogue, const OwnerCredential &credential, const std::string &fallback)
{
    for (const std::string &caption : readNumberedList(catalogue, "ListOfSites", "NumberOfSites")) {
        // The first section whose protocol matches decides: if it has no Action the fallback is
        // returned, and later sections are not tried.
        if (text::equalsIgnoringCase(catalogue.readString(GetEngineSection(caption), "Protocol", {}),
                                     credential.protocol))
            return catalogue.readString(GetEngineSection(caption), "Action", fallback);
    }
    return fallback;
}

std::string storedCredential(const OwnerCredential &credential, std::string &problem)
{
    // A missing secret and a failed read both come back empty; only problem tells them apart.
    return SecretStore::forUser().read(std::string(credential.secretName), problem).value_or(std::string());
}

bool keepCredential(const OwnerCredential &credential, const std::string &secret, std::string &problem)
{
    const SecretStore store = SecretStore::forUser();
    const std::string name(credential.secretName);
    // An unchanged secret is not written again, except when keptForRunsWithoutADesktop() holds:
    // then it is written each time.
    const bool kept = secret.empty()
        ? store.remove(name, problem)
        : (!keptForRunsWithoutADesktop() && store.read(name, problem) == secret) || store.write(name, secret, problem);
    // The flag follows only a successful change of the store, so a failure leaves it as it was.
    if (kept)
        userSettings().setValue(settingsKey(credential), !secret.empty());
    return kept;
}
