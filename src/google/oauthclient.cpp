/*
 * Finds the OAuth client for a Google sign-in, where a user's own ID in the settings goes before
 * one compiled in, and stores a user's client.
 */
#include "google/oauthclient.h"

#include "platform/secretstore.h"
#include "platform/usersettings.h"

#include <QSettings>

namespace {

const QString kClientIdKey = QStringLiteral("Google/ClientId");

} // namespace

std::optional<OAuthClient> googleOAuthClient()
{
    const std::string id = userSettings().value(kClientIdKey).toString().toStdString();
    if (!id.empty()) {
        std::string problem;
        const std::optional<std::string> secret = SecretStore::forUser().read(kGoogleClientSecretName, problem);
        // A secret that cannot be read becomes an empty one: the stored ID still decides, and the
        // built-in client is not tried.
        return OAuthClient{id, secret.value_or(std::string())};
    }
#if defined(ZENTAPORIX_GOOGLE_CLIENT_ID) && defined(ZENTAPORIX_GOOGLE_CLIENT_SECRET)
    return OAuthClient{ZENTAPORIX_GOOGLE_CLIENT_ID, ZENTAPORIX_GOOGLE_CLIENT_SECRET};
#else
    return std::nullopt;
#endif
}

bool googleSignedIn()
{
    return userSettings().contains(QString::fromLatin1(kGoogleAccountKey));
}

bool keepGoogleOAuthClient(const OAuthClient &client, std::string &problem)
{
    // The secret goes first, so a failed write leaves the old ID in place.
    if (!SecretStore::forUser().write(kGoogleClientSecretName, client.secret, problem))
        return false;
    userSettings().setValue(kClientIdKey, QString::fromStdString(client.id));
    return true;
}
