/*
 * Finds secrets in text, also when they are percent-encoded, JSON-escaped or in base64, and puts
 * placeholders in their place. hide turns a secret into a list of forms; matchAt compares one form
 * with the text and leaves the escapes to spelling. A table of possible first bytes, filled along
 * with the list, lets finds and apply skip positions where no form can start. The two must change
 * together, or a form missing from the table could be passed over.
 */
#include "platform/redaction.h"

#include "platform/text.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace {

// A piece of a secret this long is hidden wherever it stands; a shorter secret only whole.
constexpr std::size_t kShortestPiece = 8;

// The byte that hex digits at the text's position spell, or -1.
int hexByte(std::string_view text, std::size_t at, std::size_t digits)
{
    if (at + digits > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int digit = text::hexDigitValue(text[at + i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// How many of the text's bytes at the position spell the byte c: itself, %HH, "\/" or \uHHHH
// as JSON writes it, "+" for a blank; 0 when they do not.
std::size_t spelling(std::string_view text, std::size_t at, char c)
{
    if (at >= text.size())
        return 0;
    const auto byte = static_cast<unsigned char>(c);
    if (text[at] == c)
        return 1;
    // hexByte gives -1 for bad or cut-off digits, which equals no byte from 0 to 255. With c '/',
    // the text "%2F" gives 47 and takes three bytes.
    if (text[at] == '%' && hexByte(text, at + 1, 2) == byte)
        return 3;
    if (text[at] == '+' && c == ' ')
        return 1;
    if (text[at] == '\\' && at + 1 < text.size()) {
        if (text[at + 1] == c && (c == '/' || c == '\\' || c == '"'))
            return 2;
        if (text[at + 1] == 'u' && byte < 0x80 && hexByte(text, at + 2, 4) == byte)
            return 6;
    }
    return 0;
}

std::string base64(std::string_view bytes, QByteArray::Base64Options options)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64(options).toStdString();
}

void wipe(std::string &text)
{
    // Must come before clear, which sets the size to 0 and need not touch the bytes; unlike a
    // plain memset, OPENSSL_cleanse is not optimised away.
    OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

} // namespace

Redaction::~Redaction()
{
    clear();
}

void Redaction::hide(const std::string &secret, const std::string &placeholder)
{
    if (secret.empty())
        return;
    const auto add = [this, &placeholder](std::string form) {
        // A secret under three bytes has no whole base64 group and gives an empty form; the two
        // base64 alphabets often give the same form twice.
        if (form.empty() || std::any_of(m_patterns.begin(), m_patterns.end(), [&form](const Pattern &known) {
                return known.form == form;
            }))
            return;
        noteFirstBytes(form);
        m_patterns.push_back({std::move(form), placeholder});
    };
    add(secret);
    // In base64 the secret's bytes may start at any of three places of a group: what they alone
    // make is the encoding of their whole groups from each start.
    for (std::size_t start = 0; start < 3 && start < secret.size(); ++start) {
        // A 10-byte secret gives 9, 9 and 6 bytes for the starts 0, 1 and 2, so 12, 12 and 8
        // characters. Bytes outside the whole groups share characters with their neighbours and
        // are left out.
        const std::size_t whole = (secret.size() - start) / 3 * 3;
        const std::string_view groups = std::string_view(secret).substr(start, whole);
        add(base64(groups, QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
        add(base64(groups, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    }
}

void Redaction::hideAll(const Redaction &other)
{
    for (const Pattern &pattern : other.m_patterns) {
        if (std::none_of(m_patterns.begin(), m_patterns.end(),
                         [&pattern](const Pattern &known) { return known.form == pattern.form; })) {
            noteFirstBytes(pattern.form);
            m_patterns.push_back(pattern);
        }
    }
}

void Redaction::noteFirstBytes(const std::string &form)
{
    m_firstBytes[static_cast<unsigned char>(form.front())] = true;
    // The first byte of a form may itself be written as an escape, so these three count for every
    // form.
    for (const char escape : {'%', '\\', '+'})
        m_firstBytes[static_cast<unsigned char>(escape)] = true;
}

std::size_t Redaction::matchAt(std::string_view text, std::size_t at, const std::string &form)
{
    std::size_t matched = 0;
    std::size_t end = at;
    while (matched < form.size()) {
        const std::size_t taken = spelling(text, end, form[matched]);
        if (taken == 0)
            break;
        end += taken;
        ++matched;
    }
    // A 40-byte form cut after 12 bytes still counts, as 12 is at least 8; a 5-byte form needs all
    // 5. The result is in bytes of the text, so escapes make it larger than matched.
    return matched >= std::min(form.size(), kShortestPiece) ? end - at : 0;
}

bool Redaction::finds(std::string_view text) const
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!mayStartAt(text, at))
            continue;
        for (const Pattern &pattern : m_patterns) {
            if (matchAt(text, at, pattern.form) > 0)
                return true;
        }
    }
    return false;
}

std::string Redaction::apply(std::string_view text) const
{
    if (m_patterns.empty())
        return std::string(text);
    std::string redacted;
    redacted.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (!mayStartAt(text, at)) {
            redacted += text[at++];
            continue;
        }
        std::size_t longest = 0;
        const Pattern *found = nullptr;
        for (const Pattern &pattern : m_patterns) {
            const std::size_t length = matchAt(text, at, pattern.form);
            // The longest match wins, so a secret that begins with another one is replaced whole;
            // on a tie the pattern added first stays.
            if (length > longest) {
                longest = length;
                found = &pattern;
            }
        }
        if (found) {
            redacted += found->placeholder;
            at += longest;
        } else {
            redacted += text[at++];
        }
    }
    return redacted;
}

QByteArray Redaction::apply(const QByteArray &text) const
{
    if (m_patterns.empty())
        return text;
    return QByteArray::fromStdString(apply(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))));
}

void Redaction::clear()
{
    for (Pattern &pattern : m_patterns)
        wipe(pattern.form);
    m_patterns.clear();
    m_firstBytes.fill(false);
}

Phrase Redaction::apply(const Phrase &phrase) const
{
    Phrase hidden = phrase;
    hidden.words = apply(phrase.words);
    // Fillers are phrases themselves, so this descends through nested ones; source, count and
    // number stay as they are.
    for (Phrase &filler : hidden.fillers)
        filler = apply(filler);
    return hidden;
}
