#pragma once

#include "platform/phrase.h"

#include <QByteArray>

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The secrets of a turn (keys, tokens, a signed assertion) and what stands in their place in
// every text made from an answer: a secret is found raw, percent-encoded, JSON-escaped, in
// base64 and as a piece of it at least eight characters long (an answer cut at its limit), and
// each of these is replaced by the secret's placeholder ("[API key]").
class Redaction
{
public:
    Redaction() = default;
    Redaction(const Redaction &) = default;
    Redaction &operator=(const Redaction &) = default;
    ~Redaction();

    // Hides the secret from now on; an empty one hides nothing.
    void hide(const std::string &secret, const std::string &placeholder);
    // Each secret of the other's too.
    void hideAll(const Redaction &other);
    bool empty() const { return m_patterns.empty(); }
    // Whether the text holds a secret in one of its forms.
    bool finds(std::string_view text) const;

    std::string apply(std::string_view text) const;
    QByteArray apply(const QByteArray &text) const;
    // The phrase with the secrets hidden in the words it holds as they came.
    Phrase apply(const Phrase &phrase) const;
    // Forgets every secret, their bytes overwritten.
    void clear();

private:
    struct Pattern {
        std::string form; // the secret, or its base64 from one of the three alignments
        std::string placeholder;
    };
    // Where a piece of the pattern worth hiding starts at the text's position: the text's
    // bytes it takes, 0 when none starts there.
    static std::size_t matchAt(std::string_view text, std::size_t at, const std::string &form);

    // The bytes a secret's form may start with in a text: a position that holds none of them
    // starts none, which keeps a large answer quick to search.
    void noteFirstBytes(const std::string &form);
    bool mayStartAt(std::string_view text, std::size_t at) const
    {
        return m_firstBytes[static_cast<unsigned char>(text[at])];
    }

    std::vector<Pattern> m_patterns;
    std::array<bool, 256> m_firstBytes{};
};
