#pragma once

#include <QString>

#include <optional>
#include <string>

// A Google Cloud service account, as the JSON key file that Google gives for download holds
// it. The private key stays in memory; no text made from an account ever quotes it.
struct ServiceAccount {
    std::string clientEmail;
    std::string privateKeyPem;
    std::string privateKeyId;
    std::string tokenUri; // where the signed assertion is exchanged for an access token

    // The private key's bytes are overwritten when the account goes.
    ~ServiceAccount();
    ServiceAccount(std::string email, std::string key, std::string keyId, std::string token)
        : clientEmail(std::move(email))
        , privateKeyPem(std::move(key))
        , privateKeyId(std::move(keyId))
        , tokenUri(std::move(token))
    {
    }
    ServiceAccount(const ServiceAccount &) = default;
    ServiceAccount &operator=(const ServiceAccount &) = default;
};

// The account of a key file; nothing, and the problem in `problem` (naming the file, never
// its content), when the file cannot be read, may be read by others or is not such a key.
std::optional<ServiceAccount> readServiceAccount(const QString &keyFile, std::string &problem);

// The signed JWT (RS256) by which the account asks for an access token of the scope, valid
// for an hour from nowSeconds (seconds since 1970); nothing when the key cannot sign.
std::optional<std::string> serviceAccountAssertion(const ServiceAccount &account, const std::string &scope,
                                                   qint64 nowSeconds);
