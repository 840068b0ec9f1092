#include "webmaster/ownercredential.h"

#include "platform/secretstore.h"
#include "platform/text.h"

const OwnerCredential *ownerCredential(std::string_view protocol)
{
    for (const OwnerCredential *credential : kOwnerCredentials) {
        if (text::equalsIgnoringCase(protocol, credential->protocol))
            return credential;
    }
    return nullptr;
}

std::string storedCredential(const OwnerCredential &credential, std::string &problem)
{
    return SecretStore::forUser().read(std::string(credential.secretName), problem).value_or(std::string());
}

bool keepCredential(const OwnerCredential &credential, const std::string &secret, std::string &problem)
{
    const SecretStore store = SecretStore::forUser();
    const std::string name(credential.secretName);
    if (secret.empty())
        return store.remove(name, problem);
    return store.read(name, problem) == secret || store.write(name, secret, problem);
}
