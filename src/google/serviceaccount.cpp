/*
 * Reads a Google service account from its JSON key file and builds the signed JWT with which the
 * account asks for an access token. readServiceAccount() fills a ServiceAccount,
 * serviceAccountAssertion() signs claims made from it, and the destructor wipes the private key.
 */
#include "google/serviceaccount.h"

#include "platform/processguard.h"
#include "platform/rs256.h"
#include "platform/secretfile.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/crypto.h>

namespace {

// A key file is a few kilobytes; anything much larger is not one.
constexpr qint64 kKeyFileLimit = 64 * 1024;
// Google takes an assertion for at most an hour.
constexpr qint64 kAssertionLifetimeSeconds = 3600;

std::string compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

std::optional<ServiceAccount> readServiceAccount(const QString &keyFile, std::string &problem)
{
    const std::string name = keyFile.toStdString();
    std::optional<QByteArray> bytes = readSecretFile(keyFile, "service account key file", kKeyFileLimit, problem);
    if (!bytes)
        return std::nullopt;
    // Called before the key is parsed into further strings in memory.
    keepSecretsFromCoreDumps();
    const QJsonObject key = QJsonDocument::fromJson(*bytes).object();
    // The file's bytes hold the private key in plain text and are wiped as soon as they are
    // parsed, on the failing paths below too.
    OPENSSL_cleanse(bytes->data(), static_cast<size_t>(bytes->size()));
    ServiceAccount account{key.value(QStringLiteral("client_email")).toString().toStdString(),
                           key.value(QStringLiteral("private_key")).toString().toStdString(),
                           key.value(QStringLiteral("private_key_id")).toString().toStdString(),
                           key.value(QStringLiteral("token_uri")).toString().toStdString()};
    // Text that is not JSON gives an empty object and so fails here as well. The key ID may be
    // missing; the other three fields are needed for the assertion.
    if (key.value(QStringLiteral("type")).toString() != QLatin1String("service_account") || account.clientEmail.empty()
        || account.privateKeyPem.empty() || account.tokenUri.empty()) {
        problem = "The file " + name + " is not the JSON key of a Google service account";
        return std::nullopt;
    }
    return account;
}

std::optional<std::string> serviceAccountAssertion(const ServiceAccount &account, const std::string &scope,
                                                   qint64 nowSeconds)
{
    QJsonObject header{{QStringLiteral("alg"), QStringLiteral("RS256")},
                       {QStringLiteral("typ"), QStringLiteral("JWT")}};
    // Names the key that signed, and is left out rather than sent empty.
    if (!account.privateKeyId.empty())
        header.insert(QStringLiteral("kid"), QString::fromStdString(account.privateKeyId));
    const QJsonObject claims{{QStringLiteral("iss"), QString::fromStdString(account.clientEmail)},
                             {QStringLiteral("scope"), QString::fromStdString(scope)},
                             {QStringLiteral("aud"), QString::fromStdString(account.tokenUri)},
                             {QStringLiteral("iat"), nowSeconds},
                             {QStringLiteral("exp"), nowSeconds + kAssertionLifetimeSeconds}};
    // The signature covers this exact encoded text, so the same string is signed and sent;
    // encoding the JSON anew could change it.
    const std::string signedPart = base64Url(compactJson(header)) + "." + base64Url(compactJson(claims));
    const std::optional<std::string> signature = signRs256(account.privateKeyPem, signedPart);
    if (!signature)
        return std::nullopt;
    return signedPart + "." + base64Url(*signature);
}

ServiceAccount::~ServiceAccount()
{
    // Overwrites the key before the string frees its memory; OPENSSL_cleanse is not optimised away
    // as a plain memset could be.
    OPENSSL_cleanse(privateKeyPem.data(), privateKeyPem.size());
}
