/*
 * Checks the conversions between UTF-8 strings and the bytes found in files, requests and server
 * answers, together with upper-casing and cutting by visible characters. The data functions hold
 * QString or raw byte columns, and the test functions convert them to UTF-8 std::string, call the
 * code and convert back to compare. Encoding is checked in both directions wherever the code page
 * can hold the text. The file rows also check that the detected encoding is enough to write the
 * same bytes again.
 */
#include "platform/ansi.h"
#include "platform/text.h"
#include "platform/textfile.h"

#include <QTest>

// Qt Test keeps column values in QVariant, so the type must be known to the meta-type system
// before files_data() makes a column of it.
Q_DECLARE_METATYPE(TextEncoding)

// Texts of the core are UTF-8; files, requests and the log keep the Windows code page for
// every text that fits it.
class TestText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codePage_data();
    void codePage();
    void everyByteSurvivesARoundTrip();
    void upperCase_data();
    void upperCase();
    void characterCut_data();
    void characterCut();
    void foreignBytes_data();
    void foreignBytes();
    void files_data();
    void files();
};

void TestText::codePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty: the code page cannot hold the text
    QTest::addColumn<QByteArray>("withReferences");

    QTest::newRow("ASCII") << QStringLiteral("Zentaporix 1.0") << QByteArray("Zentaporix 1.0")
                           << QByteArray("Zentaporix 1.0");
    // From U+00A0 to U+00FF the byte equals the code point, so U+00E9 becomes the single byte E9.
    QTest::newRow("Latin-1 range") << QStringLiteral("caf\u00E9 \u00FF") << QByteArray("caf\xE9 \xFF")
                                   << QByteArray("caf\xE9 \xFF");
    // These characters sit in the range 80 to 9F, where byte and code point differ: U+20AC becomes
    // 80. A plain narrowing of the code point would fail here.
    QTest::newRow("euro and quotes") << QStringLiteral("\u20AC \u201Cx\u201D \u2026")
                                     << QByteArray("\x80 \x93x\x94 \x85") << QByteArray("\x80 \x93x\x94 \x85");
    // U+017E has the byte 9E, but U+0159 has none, so it becomes its decimal code point, 345, in a
    // reference. The literal is split because the e that follows would otherwise be read as
    // another hex digit of \x9E.
    QTest::newRow("Czech: z caron fits, r caron does not") << QStringLiteral("\u017Ee\u0159") << QByteArray()
                                                           << QByteArray("\x9E"
                                                                         "e&#345;");
    // The emoji U+1F600 is two UTF-16 units but must give one reference, 128512, not one for each
    // surrogate.
    QTest::newRow("Chinese and emoji") << QStringLiteral("a\u4E2Db\U0001F600c") << QByteArray()
                                       << QByteArray("a&#20013;b&#128512;c");
}

void TestText::codePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, withReferences);

    const std::string utf8 = text::fromQString(text);
    const auto encoded = ansi::encode(utf8);
    // An empty bytes column stands for a refused encoding. That is unambiguous because no row has
    // an empty text.
    QCOMPARE(encoded.has_value(), !bytes.isEmpty());
    if (encoded) {
        QCOMPARE(QByteArray::fromStdString(*encoded), bytes);
        QCOMPARE(text::toQString(ansi::decode(*encoded)), text);
    }
    QCOMPARE(QByteArray::fromStdString(ansi::encodeWithReferences(utf8)), withReferences);
}

void TestText::everyByteSurvivesARoundTrip()
{
    std::string all;
    // Starts at 1, so the zero byte is not covered. The range includes the few bytes to which
    // Windows-1252 assigns no character; they must come back unchanged too.
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    // A refused encoding turns into an empty string here, so it shows up as a failed comparison
    // and not as an exception.
    QCOMPARE(QByteArray::fromStdString(ansi::encode(ansi::decode(all)).value_or("")), QByteArray::fromStdString(all));
}

void TestText::upperCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");

    QTest::newRow("ASCII") << QStringLiteral("keyword1") << QStringLiteral("KEYWORD1");
    QTest::newRow("accented letters") << QStringLiteral("\u00E9\u00E0\u00FE") << QStringLiteral("\u00C9\u00C0\u00DE");
    // U+00F7 lies among the lower-case letters, and taking 20 hex off, which works for its
    // neighbours, would turn it into the multiplication sign U+00D7.
    QTest::newRow("division sign is no letter") << QStringLiteral("\u00F7") << QStringLiteral("\u00F7");
    // These pairs do not follow the 20 hex distance: U+0161 goes to U+0160, and U+00FF leaves the
    // Latin-1 range for U+0178.
    QTest::newRow("s caron, oe, z caron, y diaeresis")
        << QStringLiteral("\u0161\u0153\u017E\u00FF") << QStringLiteral("\u0160\u0152\u017D\u0178");
    // Full Unicode upper-casing would give SS and lengthen the text; here the letter stays as it
    // is.
    QTest::newRow("sharp s has no upper case") << QStringLiteral("\u00DF") << QStringLiteral("\u00DF");
    // Unicode maps the micro sign to the Greek capital U+039C, which the code page cannot hold.
    QTest::newRow("micro sign stays as in the code page") << QStringLiteral("\u00B5") << QStringLiteral("\u00B5");
    QTest::newRow("Cyrillic") << QStringLiteral("\u043F\u0440\u0438\u043C\u0435\u0440")
                              << QStringLiteral("\u041F\u0420\u0418\u041C\u0415\u0420");
    QTest::newRow("Czech r caron") << QStringLiteral("\u0159eka") << QStringLiteral("\u0158EKA");
}

void TestText::upperCase()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QCOMPARE(text::toQString(text::upper(text::fromQString(text))), upper);
    // The comparison must agree with upper(), including for letters that have no upper case.
    QVERIFY(text::equalsIgnoringCase(text::fromQString(text), text::fromQString(upper)));
}

void TestText::characterCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("kept");

    QTest::newRow("ASCII") << QStringLiteral("pizza") << 3 << QStringLiteral("piz");
    QTest::newRow("beyond the end") << QStringLiteral("pizza") << 9 << QStringLiteral("pizza");
    QTest::newRow("Czech letters count once") << QStringLiteral("Pek\u00E1rna") << 4 << QStringLiteral("Pek\u00E1");
    // Two characters here are four code points and six bytes of UTF-8. Cutting by code points
    // would keep just one e with its accent.
    QTest::newRow("a letter and its accent are one")
        << QStringLiteral("e\u0301e\u0301x") << 2 << QStringLiteral("e\u0301e\u0301");
    QTest::newRow("an emoji is one") << QStringLiteral("\U0001F355\U0001F355x") << 1 << QStringLiteral("\U0001F355");
    // Three emoji joined by two U+200D are five code points and 18 bytes, yet count as one; a cut
    // inside would split the family.
    QTest::newRow("a family emoji is one") << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467!") << 1
                                           << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // Unicode's rules for visible characters take CR LF as one. Here they count separately, so a
    // count of 2 keeps the letter and the CR and drops the LF.
    QTest::newRow("CR LF counts two, as in the code page")
        << QStringLiteral("\u00E9\r\nb") << 2 << QStringLiteral("\u00E9\r");
    QTest::newRow("Korean syllables") << QStringLiteral("\uD55C\uAD6D\uC5B4") << 2 << QStringLiteral("\uD55C\uAD6D");
}

void TestText::characterCut()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, kept);

    const std::string utf8 = text::fromQString(text);
    // characterCut() returns a byte offset, not a number of characters: four characters of the
    // Czech word give 5, since its accented letter takes two bytes.
    QCOMPARE(text::toQString(utf8.substr(0, text::characterCut(utf8, static_cast<std::size_t>(count)))), kept);
}

void TestText::foreignBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("Not Found") << QStringLiteral("Not Found");
    QTest::newRow("valid UTF-8") << QByteArray("Nenalezeno \xC5\x99") << QStringLiteral("Nenalezeno \u0159");
    // E9 would open a three-byte UTF-8 sequence, but a t follows, so the bytes are not valid UTF-8
    // and are read in the code page.
    QTest::newRow("code page bytes") << QByteArray("Introuvable \xE9t\xE9")
                                     << QStringLiteral("Introuvable \u00E9t\u00E9");
}

void TestText::foreignBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(text::toQString(text::fromForeignBytes(bytes.toStdString())), text);
}

void TestText::files_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");

    QTest::newRow("code page") << QByteArray("[S]\r\nk=caf\xE9\r\n") << QStringLiteral("[S]\r\nk=caf\u00E9\r\n")
                               << TextEncoding::CodePage;
    // The three-byte mark decides the encoding and does not become part of the text.
    QTest::newRow("UTF-8 after its mark") << QByteArray("\xEF\xBB\xBF[S]\r\nk=\xC5\x99\r\n")
                                          << QStringLiteral("[S]\r\nk=\u0159\r\n") << TextEncoding::Utf8;
    // The length is given because the literal holds zero bytes, at which the constructor would
    // otherwise stop: two for the mark and four units of two bytes make 10.
    QTest::newRow("UTF-16 little endian") << QByteArray("\xFF\xFE[\0S\0]\0\x59\x01", 10) << QStringLiteral("[S]\u0159")
                                          << TextEncoding::Utf16LittleEndian;
    QTest::newRow("UTF-16 big endian") << QByteArray("\xFE\xFF\0[\0S\0]\x01\x59", 10) << QStringLiteral("[S]\u0159")
                                       << TextEncoding::Utf16BigEndian;
}

void TestText::files()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);

    const DecodedText decoded = decodeFile(bytes);
    QCOMPARE(text::toQString(decoded.text), text);
    QCOMPARE(decoded.encoding, encoding);
    // Writing with the encoding found at reading must restore the very bytes, mark included, so
    // that an unchanged file stays unchanged.
    QCOMPARE(encodeFile(decoded.text, decoded.encoding), bytes);
    // A code page file that must hold more becomes UTF-8 with its mark.
    if (encoding == TextEncoding::CodePage)
        QCOMPARE(encodeFile(decoded.text + "\xC5\x99", encoding),
                 QByteArray::fromStdString("\xEF\xBB\xBF" + decoded.text + "\xC5\x99"));
}

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
