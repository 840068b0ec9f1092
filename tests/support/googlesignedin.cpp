/*
 * Puts a test's Google sign-in in place on construction and takes the setting and environment
 * variable away on destruction, so the object must live as long as the code that needs them.
 */
#include "googlesignedin.h"

#include "google/oauthclient.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"

GoogleSignedIn::GoogleSignedIn()
{
    // Set before the writes below, so that they reach the test's file.
    qputenv("ZENTAPORIX_SECRETS_FILE", m_secrets.filePath(QStringLiteral("secrets.json")).toLocal8Bit());
    std::string problem;
    if (!keepGoogleOAuthClient({"client.apps.example", "client-secret"}, problem)
        || !SecretStore::forUser().write(kGoogleRefreshTokenName, "1//refresh-secret", problem))
        qFatal("cannot keep the test's sign-in: %s", problem.c_str());
    userSettings().setValue(QString::fromLatin1(kGoogleAccountKey), QStringLiteral("baker@pekarna.example"));
}

GoogleSignedIn::~GoogleSignedIn()
{
    userSettings().remove(QString::fromLatin1(kGoogleAccountKey));
    qunsetenv("ZENTAPORIX_SECRETS_FILE");
}
