/*
 * Pins down, byte for byte, what TIniFile reads from INI files and what its writes leave on disk,
 * using real files that each test puts in a ProgramDir of its own. The table rows hold file
 * content, names and values as code page bytes: text() turns names and values into what TIniFile
 * takes, and bytes() turns its answers back before they are compared. The reading tests end in a
 * value or the caller's default, the writing tests in the content of the whole file, so a line
 * changed by accident shows too. The rest settle when a change on disk becomes visible, and what
 * happens to times, permissions and refused writes.
 */
#include "asanyuser.h"
#include "catalogue/inifile.h"
#include "platform/ansi.h"
#include "platform/errors.h"
#include "programdir.h"

#include <QDateTime>
#include <QTest>

namespace {

// The default handed to readString. No row holds it as a value, so a key that was not found can be
// told from one that is there with an empty value.
constexpr std::string_view kMissing = "<default>";

// The rows write names and values as the bytes a code page file holds them in.
QByteArray bytes(const std::string &text)
{
    // Text that encode cannot turn into the code page is passed on unchanged, so a comparison
    // still has something to show when it fails.
    return QByteArray::fromStdString(ansi::encode(text).value_or(text));
}

std::string text(const QByteArray &bytes)
{
    return ansi::decode(bytes.toStdString());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named like a test with
// _data added fills that test's rows, and the test then runs once for each row.
class TestIniFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsText_data();
    void readsText();
    void readsInteger_data();
    void readsInteger();
    void missingFileReadsDefault();
    void changeIsSeenAtNextRead_data();
    void changeIsSeenAtNextRead();
    void passReadsOneVersion();
    void writes_data();
    void writes();
    void writeOfSameValueLeavesFileUntouched();
    void writeKeepsPermissions();
    void writeIntoMissingDirectoryFails();
    void writeToReadOnlyFileFailsAndKeepsIt();
    void manyValuesInOneReplacement();
    void writableFileInReadOnlyDirectory();
};

// Each row is one small file, the section and key asked for, and the bytes expected back, with
// kMissing where the default must come through.
void TestIniFile::readsText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray missing = bytes(std::string(kMissing));
    QTest::newRow("plain") << QByteArray("[S]\r\nk=v\r\n") << QByteArray("S") << QByteArray("k") << QByteArray("v");
    // Only the blanks at the two ends go; the one inside "a b" stays.
    QTest::newRow("blanks around value and key are dropped")
        << QByteArray("[S]\r\n \tk \t= \t a b \t\r\n") << QByteArray("S") << QByteArray("k") << QByteArray("a b");
    // Blanks are dropped before the quotes are, so quotes are the way to keep blanks at the ends
    // of a value: what is left here is " a " with both its blanks.
    QTest::newRow("double quotes removed")
        << QByteArray("[S]\nk= \" a \" \n") << QByteArray("S") << QByteArray("k") << QByteArray(" a ");
    QTest::newRow("single quotes removed")
        << QByteArray("[S]\nk='x'\n") << QByteArray("S") << QByteArray("k") << QByteArray("x");
    QTest::newRow("only one pair of quotes")
        << QByteArray("[S]\nk=\"\"x\"\"\n") << QByteArray("S") << QByteArray("k") << QByteArray("\"x\"");
    QTest::newRow("mismatched quotes stay")
        << QByteArray("[S]\nk=\"x'\n") << QByteArray("S") << QByteArray("k") << QByteArray("\"x'");
    QTest::newRow("lone quote stays") << QByteArray("[S]\nk=\"\n") << QByteArray("S") << QByteArray("k")
                                      << QByteArray("\"");
    QTest::newRow("pair of quotes gives empty")
        << QByteArray("[S]\nk=''\n") << QByteArray("S") << QByteArray("k") << QByteArray("");
    QTest::newRow("value holding =") << QByteArray("[S]\nk=a=b\n") << QByteArray("S") << QByteArray("k")
                                     << QByteArray("a=b");
    QTest::newRow("1500 characters cut to 1023") << QByteArray("[S]\nk=" + QByteArray(1500, 'x') + "\n")
                                                 << QByteArray("S") << QByteArray("k") << QByteArray(1023, 'x');
    // The limit itself, where nothing may be cut: 1023 characters come back whole, here also
    // without a line end after them.
    QTest::newRow("1023 characters whole")
        << QByteArray("[S]\nk=" + QByteArray(1023, 'y')) << QByteArray("S") << QByteArray("k") << QByteArray(1023, 'y');
    QTest::newRow("section and key in any letter case")
        << QByteArray("[Site]\nURL=u\n") << QByteArray("sITE") << QByteArray("url") << QByteArray("u");
    // C9 and E9 are the two cases of one accented letter in the code page. The file and the
    // question use opposite cases, so matching that folds only A to Z would miss both the section
    // and the key.
    QTest::newRow("letter case of the code page")
        << QByteArray("[\xC9t\xE9]\nCl\xE9=v\n") << QByteArray("\xE9T\xC9") << QByteArray("CL\xC9") << QByteArray("v");
    QTest::newRow("blanks inside the brackets")
        << QByteArray("[ S \t]\nk=v\n") << QByteArray("S") << QByteArray("k") << QByteArray("v");
    QTest::newRow("text after the bracket ignored")
        << QByteArray("[S] ; note\nk=v\n") << QByteArray("S") << QByteArray("k") << QByteArray("v");
    QTest::newRow("last bracket ends the name")
        << QByteArray("[a]b]\nk=v\n") << QByteArray("a]b") << QByteArray("k") << QByteArray("v");
    QTest::newRow("first of two sections")
        << QByteArray("[S]\nk=1\n[T]\nk=2\n[s]\nk=3\nj=4\n") << QByteArray("S") << QByteArray("k") << QByteArray("1");
    // Sections of the same name are not merged: the search ends with the first [S], though j
    // stands in the second.
    QTest::newRow("second section of a name is not read")
        << QByteArray("[S]\nk=1\n[s]\nj=4\n") << QByteArray("S") << QByteArray("j") << missing;
    QTest::newRow("first of two keys") << QByteArray("[S]\nk=1\nK=2\n") << QByteArray("S") << QByteArray("k")
                                       << QByteArray("1");
    QTest::newRow("key of another section not read")
        << QByteArray("[S]\nj=1\n[T]\nk=2\n") << QByteArray("S") << QByteArray("k") << missing;
    QTest::newRow("lines before the first section belong to none")
        << QByteArray("k=0\n[S]\nj=1\n") << QByteArray("S") << QByteArray("k") << missing;
    QTest::newRow("comment line") << QByteArray("[S]\n;k=1\n k=2\n") << QByteArray("S") << QByteArray("k")
                                  << QByteArray("2");
    QTest::newRow("line without = is no key")
        << QByteArray("[S]\nk\nk=2\n") << QByteArray("S") << QByteArray("k") << QByteArray("2");
    QTest::newRow("lone CR line ends") << QByteArray("[S]\rj=1\rk=2\r") << QByteArray("S") << QByteArray("k")
                                       << QByteArray("2");
    QTest::newRow("last line without line end")
        << QByteArray("[S]\r\nk=end") << QByteArray("S") << QByteArray("k") << QByteArray("end");
    QTest::newRow("empty value") << QByteArray("[S]\nk=\n") << QByteArray("S") << QByteArray("k") << QByteArray("");
    QTest::newRow("names asked with blanks and tabs around them")
        << QByteArray("[Foo]\nCategory=3\n") << QByteArray("Foo\t") << QByteArray(" Category ") << QByteArray("3");
    // The three bytes of the mark stand before the bracket. If they were taken as part of the
    // line, it would not start with [ and the whole section would be lost.
    QTest::newRow("byte-order mark before the first section")
        << QByteArray("\xEF\xBB\xBF[S]\r\nk=v\r\n") << QByteArray("S") << QByteArray("k") << QByteArray("v");
    // The length 12 is given because the constructor would otherwise stop at the NUL and leave
    // "cd" out of the file.
    QTest::newRow("NUL ends the value") << QByteArray("[S]\nk=ab\0cd\n", 12) << QByteArray("S") << QByteArray("k")
                                        << QByteArray("ab");
    QTest::newRow("missing section") << QByteArray("[S]\nk=1\n") << QByteArray("T") << QByteArray("k") << missing;
    QTest::newRow("missing key") << QByteArray("[S]\nk=1\n") << QByteArray("S") << QByteArray("j") << missing;
    QTest::newRow("empty file") << QByteArray() << QByteArray("S") << QByteArray("k") << missing;
}

void TestIniFile::readsText()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);

    ProgramDir dir;
    dir.write(QStringLiteral("a.ini"), content);
    const TIniFile ini(dir.filePath(QStringLiteral("a.ini")));
    QCOMPARE(bytes(ini.readString(text(section), text(key), kMissing)), expected);
}

void TestIniFile::readsInteger_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");

    // Must stay the same number as the default that readsInteger() passes, or the rows for refused
    // values fail.
    const int fallback = 77;
    QTest::newRow("12") << QByteArray("12") << 12;
    QTest::newRow("+12") << QByteArray("+12") << 12;
    QTest::newRow("-12") << QByteArray("-12") << -12;
    QTest::newRow("0x1F") << QByteArray("0x1F") << 31;
    QTest::newRow("0X1f") << QByteArray("0X1f") << 31;
    QTest::newRow("$1F") << QByteArray("$1F") << 31;
    // The quotes keep the blanks from being trimmed, so the number conversion itself meets them:
    // it skips them in front of a number but, as a later row shows, refuses one behind it.
    QTest::newRow("leading spaces inside quotes") << QByteArray("\"  5\"") << 5;
    // 2147483648 does not fit an int, so the lowest value is written as a subtraction.
    QTest::newRow("lowest") << QByteArray("-2147483648") << -2147483647 - 1;
    QTest::newRow("highest") << QByteArray("2147483647") << 2147483647;
    // Hexadecimal numbers fill all 32 bits, and the top bit then counts as the sign: FFFFFFFF is
    // -1, not an overflow.
    QTest::newRow("$FFFFFFFF") << QByteArray("$FFFFFFFF") << -1;
    // Leading zeros do not count towards the eight digits that fit 32 bits: ten digits are written
    // here and the value is 16, while $100000000 below has nine that count and is refused.
    QTest::newRow("$0000000010 has two significant digits") << QByteArray("$0000000010") << 16;
    QTest::newRow("0x alone") << QByteArray("0x") << fallback;
    // A sign is taken before decimal digits only, not before either hexadecimal prefix.
    QTest::newRow("-0x10") << QByteArray("-0x10") << fallback;
    QTest::newRow("+$5") << QByteArray("+$5") << fallback;
    QTest::newRow("12abc") << QByteArray("12abc") << fallback;
    QTest::newRow("1 2") << QByteArray("1 2") << fallback;
    QTest::newRow("trailing blank inside quotes") << QByteArray("\"12 \"") << fallback;
    // One past the highest int gives the default; it neither wraps round nor stops at the limit.
    QTest::newRow("2147483648") << QByteArray("2147483648") << fallback;
    QTest::newRow("-2147483649") << QByteArray("-2147483649") << fallback;
    QTest::newRow("$100000000") << QByteArray("$100000000") << fallback;
    QTest::newRow("lone sign") << QByteArray("-") << fallback;
    QTest::newRow("lone $") << QByteArray("$") << fallback;
    QTest::newRow("empty") << QByteArray("") << fallback;
    QTest::newRow("word") << QByteArray("three") << fallback;
}

void TestIniFile::readsInteger()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);

    ProgramDir dir;
    dir.write(QStringLiteral("a.ini"), "[S]\r\nn=" + value + "\r\n");
    const TIniFile ini(dir.filePath(QStringLiteral("a.ini")));
    QCOMPARE(ini.readInteger("S", "n", 77), expected);
}

void TestIniFile::missingFileReadsDefault()
{
    ProgramDir dir;
    const TIniFile ini(dir.filePath(QStringLiteral("none.ini")));
    QCOMPARE(bytes(ini.readString("S", "k", "fallback")), QByteArray("fallback"));
    QCOMPARE(ini.readInteger("S", "k", -3), -3);
}

// The two ages matter because a file's time has a limited resolution: a file written just now may
// be rewritten within the same tick and keep the same time, while one 1100 ms old gets a clearly
// later one. The change must be seen in both cases.
void TestIniFile::changeIsSeenAtNextRead_data()
{
    QTest::addColumn<int>("ageMs");
    QTest::newRow("file written just now") << 0;
    QTest::newRow("file older than its stamps' resolution") << 1100;
}

void TestIniFile::changeIsSeenAtNextRead()
{
    QFETCH(int, ageMs);
    ProgramDir dir;
    dir.write(QStringLiteral("a.ini"), "[S]\r\nk=1\r\n");
    QTest::qWait(ageMs);
    const TIniFile ini(dir.filePath(QStringLiteral("a.ini")));
    QCOMPARE(ini.readInteger("S", "k", 0), 1);
    // Asked again with nothing changed, so that the rewrite below comes after a repeated read as
    // well as a first one.
    QCOMPARE(ini.readInteger("S", "k", 0), 1);
    // The new content is exactly as long as the old, so the file's size cannot give the change
    // away.
    dir.write(QStringLiteral("a.ini"), "[S]\r\nk=2\r\n");
    QCOMPARE(ini.readInteger("S", "k", 0), 2);
    QFile::remove(dir.filePath(QStringLiteral("a.ini")));
    QCOMPARE(ini.readInteger("S", "k", 0), 0);
}

// While a Pass lives, reads through its TIniFile answer from one version of the file, whatever
// happens on disk, so values read together belong together. The pass ends with its block, and the
// next read goes by the disk again.
void TestIniFile::passReadsOneVersion()
{
    ProgramDir dir;
    const QString fileName = dir.filePath(QStringLiteral("a.ini"));
    dir.write(QStringLiteral("a.ini"), "[S]\r\nk=1\r\nj=1\r\n");
    TIniFile ini(fileName);
    {
        const TIniFile::Pass pass(ini);
        QCOMPARE(ini.readInteger("S", "k", 0), 1);
        dir.write(QStringLiteral("a.ini"), "[S]\r\nk=2\r\nj=2\r\n");
        // The file now says j=2, but the pass began with j=1 and must not mix the two versions.
        QCOMPARE(ini.readInteger("S", "j", 0), 1);
        QFile::remove(fileName);
        QVERIFY(ini.sectionExists("S"));
    }
    // The pass is over and the file is gone, so the default comes back, not the remembered 1.
    QCOMPARE(ini.readInteger("S", "k", 0), 0);
    {
        const TIniFile::Pass pass(ini);
        QVERIFY(!ini.sectionExists("S"));
        ini.writeString("S", "k", "3");
        // A pass holds off changes made by others, not the object's own: what it writes is read
        // back within the same pass, even though the pass began without a file.
        QCOMPARE(ini.readInteger("S", "k", 0), 3);
    }
}

void TestIniFile::writes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("after");

    // Everything up to the equals sign stays as it was, the blank before it included. The blanks
    // around the old value go with it, so "URL = old " becomes "URL =new".
    QTest::newRow("value replaced in its line, name and line ends kept")
        << QByteArray("; top\n[Site]\nURL = old \nTitle=t\n") << QByteArray("site") << QByteArray("url")
        << QByteArray("new") << QByteArray("; top\n[Site]\nURL =new\nTitle=t\n");
    QTest::newRow("first of two sections and keys replaced")
        << QByteArray("[S]\r\nk=1\r\nk=2\r\n[S]\r\nk=3\r\n") << QByteArray("S") << QByteArray("k") << QByteArray("9")
        << QByteArray("[S]\r\nk=9\r\nk=2\r\n[S]\r\nk=3\r\n");
    // The key goes straight after a=1, before the empty line, so the gap between the sections
    // stays where it was.
    QTest::newRow("new key after the last key of its section")
        << QByteArray("[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n") << QByteArray("A") << QByteArray("c") << QByteArray("3")
        << QByteArray("[A]\r\na=1\r\nc=3\r\n\r\n[B]\r\nb=2\r\n");
    // An added line ends in CR LF even in a file whose own lines end in LF; the existing ones are
    // not converted.
    QTest::newRow("new key after a header without keys")
        << QByteArray("[A]\n[B]\n") << QByteArray("A") << QByteArray("c") << QByteArray("3")
        << QByteArray("[A]\nc=3\r\n[B]\n");
    // The unfinished last line gets its line end first; without it the result would be the single
    // line a=1b=2.
    QTest::newRow("new key after a last line without line end")
        << QByteArray("[A]\r\na=1") << QByteArray("A") << QByteArray("b") << QByteArray("2")
        << QByteArray("[A]\r\na=1\r\nb=2\r\n");
    QTest::newRow("new section at the end") << QByteArray("[A]\r\na=1\r\n") << QByteArray("B") << QByteArray("b")
                                            << QByteArray("") << QByteArray("[A]\r\na=1\r\n[B]\r\nb=\r\n");
    QTest::newRow("new section after a last line without line end")
        << QByteArray("[A]\r\na=1") << QByteArray("B") << QByteArray("b") << QByteArray("2")
        << QByteArray("[A]\r\na=1\r\n[B]\r\nb=2\r\n");
    QTest::newRow("keys before the first section are not in it")
        << QByteArray("k=0\r\n") << QByteArray("S") << QByteArray("k") << QByteArray("1")
        << QByteArray("k=0\r\n[S]\r\nk=1\r\n");
    QTest::newRow("names with blanks around them find their key")
        << QByteArray("[Foo]\r\nCategory=1\r\n") << QByteArray("Foo\t") << QByteArray(" Category") << QByteArray("2")
        << QByteArray("[Foo]\r\nCategory=2\r\n");
    QTest::newRow("byte-order mark kept, first section found")
        << QByteArray("\xEF\xBB\xBF[S]\r\nk=1\r\n") << QByteArray("S") << QByteArray("k") << QByteArray("2")
        << QByteArray("\xEF\xBB\xBF[S]\r\nk=2\r\n");
    QTest::newRow("code page bytes written as they are")
        << QByteArray() << QByteArray("S") << QByteArray("k") << QByteArray("\x80\xE9")
        << QByteArray("[S]\r\nk=\x80\xE9\r\n");
}

void TestIniFile::writes()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);

    ProgramDir dir;
    // A row with nothing before starts without a file, not with an empty one, so it also shows
    // that a write creates the file.
    if (!before.isEmpty())
        dir.write(QStringLiteral("a.ini"), before);
    TIniFile ini(dir.filePath(QStringLiteral("a.ini")));
    ini.writeString(text(section), text(key), text(value));
    QCOMPARE(dir.read(QStringLiteral("a.ini")), after);
    QCOMPARE(bytes(ini.readString(text(section), text(key), kMissing)), value);
}

void TestIniFile::writeOfSameValueLeavesFileUntouched()
{
    ProgramDir dir;
    dir.write(QStringLiteral("a.ini"), "[S]\nk = same \n");
    QFile file(dir.filePath(QStringLiteral("a.ini")));
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    file.close();

    // Both names differ from the file's in letter case only, and the value equals the stored one
    // once its blanks are trimmed, so there is nothing to write. A rewrite would show as a
    // modification time of today in place of three days ago.
    TIniFile(file.fileName()).writeString("s", "K", "same");

    QCOMPARE(dir.read(QStringLiteral("a.ini")), QByteArray("[S]\nk = same \n"));
    QCOMPARE(QFileInfo(file.fileName()).lastModified().toUTC(), past);
}

void TestIniFile::writeKeepsPermissions()
{
    ProgramDir dir;
    dir.write(QStringLiteral("a.ini"), "[S]\nk=1\n");
    const QString name = dir.filePath(QStringLiteral("a.ini"));
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(name, permissions));

    TIniFile(name).writeInteger("S", "k", -42);

    QCOMPARE(dir.read(QStringLiteral("a.ini")), QByteArray("[S]\nk=-42\n"));
    // Qt also reports the current user's rights, in the digit this mask leaves out. The owner of
    // the file would read 0x6640 for the 0x6040 set above, and the comparison would fail without
    // the mask.
    const QFileDevice::Permissions ownerGroupOthers(0x7077);
    QCOMPARE(QFile::permissions(name) & ownerGroupOthers, permissions);
}

void TestIniFile::writeIntoMissingDirectoryFails()
{
    ProgramDir dir;
    const QString name = dir.filePath(QStringLiteral("missing") + QDir::separator() + QStringLiteral("a.ini"));
    TIniFile ini(name);
    try {
        ini.writeString("S", "k", "v");
        // Reached only if writeString returns normally; a failed write must throw, and the message
        // must name the full path.
        QFAIL("the write did not fail");
    } catch (const EIniFileException &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Unable to write to ") + name);
    }
    QVERIFY(!QFileInfo::exists(name));
}

void TestIniFile::writeToReadOnlyFileFailsAndKeepsIt()
{
    ProgramDir dir;
    dir.write(QStringLiteral("a.ini"), "[S]\nk=1\n");
    const QString name = dir.filePath(QStringLiteral("a.ini"));
    QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner));
    actAsAnyUser();
    // Permission bits do not bind a superuser, so this makes sure the file really is closed to the
    // test before a refusal is expected.
    QVERIFY(!QFileInfo(name).isWritable());
    TIniFile ini(name);
    QVERIFY_THROWS_EXCEPTION(EIniFileException, ini.writeString("S", "k", "2"));
    QCOMPARE(dir.read(QStringLiteral("a.ini")), QByteArray("[S]\nk=1\n"));
}

void TestIniFile::manyValuesInOneReplacement()
{
    ProgramDir dir;
    dir.write(QStringLiteral("a.ini"), "; kept\r\n[S]\r\nk=1\r\n");
    const QString name = dir.filePath(QStringLiteral("a.ini"));
    // The values are applied in order, so the later k=4 wins over k=2. The line feed in "x\ny"
    // becomes a blank, since written as it is it would split the value over two lines. j still
    // joins its own section, although [T] was added before it.
    TIniFile(name).writeValues({{"S", "k", "2"}, {"T", "a", "x\ny"}, {"S", "j", "3"}, {"S", "k", "4"}});
    QCOMPARE(dir.read(QStringLiteral("a.ini")), QByteArray("; kept\r\n[S]\r\nk=4\r\nj=3\r\n[T]\r\na=x y\r\n"));
}

// Without write permission on the directory no file can be created in it or renamed over a.ini, so
// the write can succeed only by changing the file itself.
void TestIniFile::writableFileInReadOnlyDirectory()
{
    ProgramDir dir;
    dir.write(QStringLiteral("locked/a.ini"), "[S]\nk=1\n");
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    actAsAnyUser();
    QVERIFY(!QFileInfo(locked).isWritable());
    TIniFile(locked + QStringLiteral("/a.ini")).writeValues({{"S", "k", "2"}, {"S", "j", "3"}});
    // Entries of a directory without write permission cannot be deleted, so it is given back for
    // the clean-up, and before the comparison, because a failing QCOMPARE leaves the function at
    // once.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(dir.read(QStringLiteral("locked/a.ini")), QByteArray("[S]\nk=2\nj=3\r\n"));
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
