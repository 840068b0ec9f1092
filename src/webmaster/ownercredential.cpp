#include "webmaster/ownercredential.h"

#include "catalogue/captiontext.h"
#include "catalogue/numberedlist.h"
#include "google/googleaddresses.h"
#include "google/oauthclient.h"
#include "platform/secretstore.h"
#include "platform/text.h"
#include "platform/usersettings.h"

namespace {

QString settingsKey(const OwnerCredential &credential)
{
    return QStringLiteral("Accounts/") + QString::fromUtf8(credential.protocol.data(), credential.protocol.size());
}

} // namespace

const OwnerCredential *ownerCredential(std::string_view protocol)
{
    for (const OwnerCredential *credential : kOwnerCredentials) {
        if (text::equalsIgnoringCase(protocol, credential->protocol))
            return credential;
    }
    return nullptr;
}

const OwnerCredential *engineCredential(const TIniFile &catalogue, const std::string &caption)
{
    return ownerCredential(catalogue.readString(GetEngineSection(caption), "Protocol", {}));
}

bool credentialSet(const OwnerCredential &credential)
{
    return userSettings().value(settingsKey(credential)).toBool();
}

bool tickedAtStart(const TIniFile &catalogue, const std::string &caption)
{
    if (isGoogleEngine(catalogue, caption))
        return googleSignedIn();
    const OwnerCredential *credential = engineCredential(catalogue, caption);
    return !credential || credentialSet(*credential);
}

bool isGoogleEngine(const TIniFile &catalogue, const std::string &caption)
{
    return text::equalsIgnoringCase(catalogue.readString(GetEngineSection(caption), "Protocol", {}), kGoogleProtocol);
}

std::string apiAddress(const TIniFile &catalogue, const OwnerCredential &credential, const std::string &fallback)
{
    for (const std::string &caption : readNumberedList(catalogue, "ListOfSites", "NumberOfSites")) {
        if (engineCredential(catalogue, caption) == &credential)
            return catalogue.readString(GetEngineSection(caption), "Action", fallback);
    }
    return fallback;
}

std::string storedCredential(const OwnerCredential &credential, std::string &problem)
{
    return SecretStore::forUser().read(std::string(credential.secretName), problem).value_or(std::string());
}

bool keepCredential(const OwnerCredential &credential, const std::string &secret, std::string &problem)
{
    const SecretStore store = SecretStore::forUser();
    const std::string name(credential.secretName);
    const bool kept = secret.empty()
        ? store.remove(name, problem)
        : (!keptForRunsWithoutADesktop() && store.read(name, problem) == secret) || store.write(name, secret, problem);
    if (kept)
        userSettings().setValue(settingsKey(credential), !secret.empty());
    return kept;
}
