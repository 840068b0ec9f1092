/*
 * Hides one key with a Redaction and checks that texts echoing it come back with the placeholder
 * in its stead, while texts that hold too little of it come back unchanged. The data functions
 * build the echoes from the shared key with the encoding helpers, and the slots of the same name
 * run them through hide, finds and apply. Eight characters is the measure throughout: a run that
 * long must go, a run of seven may stay.
 */
#include "platform/redaction.h"
#include "testkeys.h"

#include <QTest>

namespace {

const std::string kKey = makeSecret(30, "/+").toStdString();

// The text with every `c` written as `by`, as a JSON writer may escape it.
std::string escaped(std::string text, char c, std::string_view by)
{
    // The search goes on behind the inserted text. With `/` written as `\/`, the new text holds
    // the searched character again, and a search from the same place would never end.
    for (std::size_t at = text.find(c); at != std::string::npos; at = text.find(c, at + by.size()))
        text.replace(at, 1, by);
    return text;
}

std::string percentEncoded(const std::string &text, bool lowerHex)
{
    QByteArray encoded = QByteArray::fromStdString(text).toPercentEncoding();
    if (lowerHex) {
        // Qt writes the hex digits in upper case, such as %2F. Just the two digits after a % are
        // lowered, since the key's own capital letters must stay. A % in the text itself is
        // encoded as %25, so none is mistaken for an escape.
        for (qsizetype at = encoded.indexOf('%'); at >= 0; at = encoded.indexOf('%', at + 1))
            encoded.replace(at + 1, 2, encoded.mid(at + 1, 2).toLower());
    }
    return encoded.toStdString();
}

std::string base64(const std::string &text, QByteArray::Base64Options options = QByteArray::Base64Encoding)
{
    return QByteArray::fromStdString(text).toBase64(options).toStdString();
}

} // namespace

// An answer that echoes a secret in any of the ways servers write it keeps none of it.
class TestRedaction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFormIsHidden_data();
    void everyFormIsHidden();
    void otherTextStaysAsItWas_data();
    void otherTextStaysAsItWas();
    void eachSecretHasItsPlaceholder();
};

void TestRedaction::everyFormIsHidden_data()
{
    QTest::addColumn<std::string>("echo");

    QTest::newRow("raw") << "{\"key\":\"" + kKey + "\"}";
    QTest::newRow("JSON with \\/") << "{\"key\":\"" + escaped(kKey, '/', "\\/") + "\"}";
    // Neither escape contains a `+` or a `/`, so the second pass leaves the first one's output
    // whole.
    QTest::newRow("JSON with \\u") << "{\"key\":\"" + escaped(escaped(kKey, '/', "\\u002F"), '+', "\\u002b") + "\"}";
    QTest::newRow("percent-encoded") << "GET /x?apikey=" + percentEncoded(kKey, false);
    QTest::newRow("percent-encoded, lower-case hex") << "GET /x?apikey=" + percentEncoded(kKey, true);
    QTest::newRow("base64 alone") << base64(kKey);
    // Base64 turns three bytes into four characters, so the key's letters depend on its offset
    // modulo 3. With the row above and the row below, offsets 0, 1 and 2 are all tried.
    QTest::newRow("base64 of a text, one byte before") << base64("k" + kKey + "!");
    QTest::newRow("base64 of a text, two bytes before") << base64("ke" + kKey + "!!");
    QTest::newRow("base64url of a text") << base64("key=" + kKey, QByteArray::Base64UrlEncoding);
    QTest::newRow("its first 16 characters") << "refused for " + kKey.substr(0, 16) + "...";
    QTest::newRow("cut at the answer's limit") << "... apikey=" + kKey.substr(0, 12);
    QTest::newRow("twice, in two forms") << kKey + " and " + percentEncoded(kKey, false);
}

void TestRedaction::everyFormIsHidden()
{
    QFETCH(std::string, echo);
    Redaction redaction;
    redaction.hide(kKey, "[API key]");
    QVERIFY(redaction.finds(echo));
    const std::string redacted = redaction.apply(echo);
    QVERIFY2(redacted.find("[API key]") != std::string::npos, redacted.c_str());
    QVERIFY2(!redaction.finds(redacted), redacted.c_str());
    // Adding to `at` instead of subtracting from the unsigned size keeps the loop from wrapping
    // round on a key shorter than eight.
    for (std::size_t at = 0; at + 8 <= kKey.size(); ++at)
        QVERIFY2(redacted.find(kKey.substr(at, 8)) == std::string::npos, redacted.c_str());
}

void TestRedaction::otherTextStaysAsItWas_data()
{
    QTest::addColumn<std::string>("secret");
    QTest::addColumn<std::string>("text");

    QTest::newRow("an answer without the secret")
        << kKey << R"({"d":{"DailyQuota":10,"MonthlyQuota":300},"Message":")" + kKey.substr(0, 7) + R"( is fine"})";
    QTest::newRow("seven characters of it") << kKey << kKey.substr(0, 7) + " and !" + kKey.substr(1, 7);
    QTest::newRow("a short secret only whole") << std::string("abc") << std::string("ab abcd");
}

void TestRedaction::otherTextStaysAsItWas()
{
    QFETCH(std::string, secret);
    QFETCH(std::string, text);
    Redaction redaction;
    redaction.hide(secret, "[token]");
    // "abc" is replaced inside "abcd", but the lone "ab" stays.
    const std::string expected = secret.size() < 8 ? "ab [token]d" : text;
    QCOMPARE(redaction.apply(text), expected);
}

void TestRedaction::eachSecretHasItsPlaceholder()
{
    Redaction redaction;
    const QByteArray accessToken = makeSecret(32, ".-");
    const QByteArray refreshToken = makeSecret(16, "//");
    redaction.hide(accessToken.toStdString(), "[access token]");
    Redaction other;
    other.hide(refreshToken.toStdString(), "[refresh token]");
    redaction.hideAll(other);
    // An empty secret must add no rule: "[nothing]" is absent from the expected text below.
    redaction.hide("", "[nothing]");
    QCOMPARE(redaction.apply("Bearer " + accessToken + ", grant " + refreshToken),
             QByteArray("Bearer [access token], grant [refresh token]"));
    redaction.clear();
    QVERIFY(redaction.empty());
    QCOMPARE(redaction.apply(accessToken.toStdString()), accessToken.toStdString());
}

QTEST_GUILESS_MAIN(TestRedaction)
#include "tst_redaction.moc"
