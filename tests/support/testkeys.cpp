/*
 * Makes throwaway RSA key pairs and random secrets for tests, fresh on each call.
 */
#include "testkeys.h"

#include <QRandomGenerator>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace {

QByteArray pemOf(EVP_PKEY *key, bool privateHalf)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (privateHalf)
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    else
        PEM_write_bio_PUBKEY(bio.get(), key);
    char *data = nullptr;
    // The BIO still owns the bytes that data points to, so they are copied into the QByteArray
    // before bio is freed on return.
    const long length = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, length);
}

} // namespace

KeyPair makeKeyPair()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    return {pemOf(key.get(), true), pemOf(key.get(), false)};
}

QByteArray makeSecret(int length, QByteArrayView between)
{
    static constexpr QByteArrayView kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray secret;
    for (int i = 0; i < length; ++i) {
        // With a length of 5, between goes in before the third character. It comes on top of the
        // length, and a length of 0 leaves it out.
        if (i == length / 2)
            secret += between;
        secret += kAlphabet[QRandomGenerator::global()->bounded(kAlphabet.size())];
    }
    return secret;
}
