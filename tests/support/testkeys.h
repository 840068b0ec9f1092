#pragma once

#include <QByteArray>

// An RSA key pair of the test's own, as PEM texts: no test holds a real key.
struct KeyPair {
    QByteArray privatePem;
    QByteArray publicPem;
};

KeyPair makeKeyPair();
