/*
 * Signs data with an RSA key through OpenSSL and encodes bytes for use in a JWT. signRs256 loads
 * the key from memory, checks its type, asks for the signature's size and then signs; a failure at
 * any step gives nothing.
 */
#include "platform/rs256.h"

#include <QByteArray>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// These deleters let unique_ptr free the OpenSSL objects on each early return.
struct BioFree {
    void operator()(BIO *bio) const { BIO_free(bio); }
};
struct KeyFree {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

// No passphrase is asked for: a key that needs one is no usable key here.
int noPassphrase(char *, int, int, void *)
{
    // Without a callback OpenSSL would ask for the passphrase on the terminal and block the
    // program.
    return 0;
}

} // namespace

std::optional<std::string> signRs256(std::string_view privateKeyPem, std::string_view data)
{
    // The BIO reads the caller's memory without copying it, so privateKeyPem must outlive it.
    const std::unique_ptr<BIO, BioFree> pem(
        BIO_new_mem_buf(privateKeyPem.data(), static_cast<int>(privateKeyPem.size())));
    if (!pem)
        return std::nullopt;
    const std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PrivateKey(pem.get(), nullptr, noPassphrase, nullptr));
    // A PEM text can hold other kinds of key, such as EC, which would sign but not as RS256.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        return std::nullopt;
    const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    std::size_t length = 0;
    // With a null buffer this call makes no signature and only sets length to the room it may
    // need.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1
        || EVP_DigestSign(context.get(), nullptr, &length, reinterpret_cast<const unsigned char *>(data.data()),
                          data.size())
            != 1)
        return std::nullopt;
    std::string signature(length, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                       reinterpret_cast<const unsigned char *>(data.data()), data.size())
        != 1)
        return std::nullopt;
    // The second call set length to the bytes it wrote, which may be fewer than the room reserved.
    signature.resize(length);
    return signature;
}

std::string base64Url(std::string_view bytes)
{
    // The single byte "f" gives "Zg", not "Zg=="; "-" and "_" stand in for "+" and "/".
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}
