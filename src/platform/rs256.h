#pragma once

#include <optional>
#include <string>
#include <string_view>

// The RSASSA-PKCS1-v1_5 signature with SHA-256 (a JWT's "RS256") of data, made with the
// private key of a PEM text (PKCS #8 or PKCS #1); nothing when the text holds no usable RSA
// private key.
std::optional<std::string> signRs256(std::string_view privateKeyPem, std::string_view data);

// Base64url without padding, the encoding of a JWT's parts.
std::string base64Url(std::string_view bytes);
