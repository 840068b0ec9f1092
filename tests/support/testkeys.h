#pragma once

#include <QByteArray>

// An RSA key pair of the test's own, as PEM texts: no test holds a real key.
struct KeyPair {
    QByteArray privatePem;
    QByteArray publicPem;
};

KeyPair makeKeyPair();

// Random letters and digits of the test's own, with `between` in the middle (such as the
// characters that encodings change): no test writes a secret down.
QByteArray makeSecret(int length, QByteArrayView between = {});
