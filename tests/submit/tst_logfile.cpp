/*
 * Checks the HTML log of a run down to its bytes, along with the small functions that make its
 * texts: the moment of the run, the file links and the words for an answer. A LogLines starts with
 * its header from the constructor, takes rows through addSuccess and addFailure, and is closed by
 * addFooter before saveToFile writes it. Most log tests compare the saved bytes, because the code
 * page and the line ends show there, and the others look at single lines. The functions are driven
 * by data rows that pair an input with its exact text.
 */
#include "platform/errors.h"
#include "programdir.h"
#include "submit/answerwords.h"
#include "submit/logfile.h"

#include <QTest>

namespace {

// Every line gets its CR LF, the last one included, which is how the file has to end.
QByteArray joined(const std::vector<std::string> &lines)
{
    QByteArray all;
    for (const auto &line : lines)
        all += QByteArray::fromStdString(line) + "\r\n";
    return all;
}

// The bytes of the log file as it is written.
QByteArray saved(const LogLines &log)
{
    ProgramDir dir;
    log.saveToFile(dir.filePath(QStringLiteral("LogFile.html")));
    return dir.read(QStringLiteral("LogFile.html"));
}

// The tests pass the title as UTF-8, where é is the two bytes C3 A9. Here it is the single byte
// E9, so saving must convert the text to a one-byte code page.
const QByteArray kHeader = "<html>\r\n"
                           "<head><title>Zentaporix v1.0 Log File</title></head>\r\n"
                           "<body>\r\n"
                           "<center><h1>Zentaporix v1.0 Log File</h1></center>\r\n"
                           "<hr WIDTH=\"100%\">Site Name: Pizza \xE9t\xE9\r\n"
                           "<br>Site URL: <a href=\"http://pizza.example/\">http://pizza.example/</a>\r\n"
                           "<br>Submitted on: 15/12/2026 13:05:09\r\n"
                           "<br>\r\n"
                           "<hr WIDTH=\"100%\">\r\n"
                           "<table CELLSPACING=3 CELLPADDING=3 BORDER=1>\r\n"
                           "<tr><td><b>Search Engines</b></td>\r\n"
                           "<td><b>Status</b></td>\r\n"
                           "<td><b>Server Response</b></td></tr>\r\n";
const QByteArray kFooter = "</table>\r\n"
                           "<hr WIDTH=\"100%\">\r\n"
                           "<center>For more information about <i>Zentaporix v1.0</i>, please visit "
                           "<a href=\"https://p.example/\">https://p.example/</a>.</center>\r\n"
                           "<p><br>\r\n"
                           "</body></html>\r\n";

} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runWithoutEnginesHas18Lines();
    void runWithTwoEnginesHas24Lines();
    void textOutsideTheCodePageAsReferences();
    void emptyTitle();
    void siteTextIsNoMarkup();
    void savedAsWhole();
    void unwritableLogFileIsCannotCreate();
    void runMoment_data();
    void runMoment();
    void fileLink_data();
    void fileLink();
    void answerWords_data();
    void answerWords();
};

void TestLogFile::runWithoutEnginesHas18Lines()
{
    LogLines log("Pizza \xC3\xA9t\xC3\xA9", "http://pizza.example/", "15/12/2026 13:05:09");
    log.addFooter("https://p.example/");
    // Thirteen lines of header and five of footer.
    QCOMPARE(log.lines().size(), std::size_t(18));
    QCOMPARE(saved(log), kHeader + kFooter);
}

void TestLogFile::runWithTwoEnginesHas24Lines()
{
    LogLines log("Pizza \xC3\xA9t\xC3\xA9", "http://pizza.example/", "15/12/2026 13:05:09");
    log.addSuccess("AltaFind", "/home/u/Report/AltaFind.html");
    log.addFailure("Searchly", "<b>Bad</b> & \"worse\"");
    log.addFooter("https://p.example/");
    // Each engine adds a row of three lines, one for each cell: 18 + 2 * 3 = 24.
    QCOMPARE(log.lines().size(), std::size_t(24));
    QCOMPARE(saved(log),
             kHeader
                 + "<tr><td>AltaFind</td>\r\n"
                   "<td>OK</td>\r\n"
                   "<td><a href=\"file:///home/u/Report/AltaFind.html\">/home/u/Report/AltaFind.html</a></td></tr>\r\n"
                   "<tr><td>Searchly</td>\r\n"
                   "<td>Failed</td>\r\n"
                   "<td>&lt;b&gt;Bad&lt;/b&gt; &amp; &quot;worse&quot;</td></tr>\r\n"
                 + kFooter);
}

void TestLogFile::textOutsideTheCodePageAsReferences()
{
    // The literal is split because a hex escape takes in all hex digits that follow, and the "e"
    // of "eky" would become part of `\x98`.
    LogLines log("Pek\xC3\xA1rna U \xC5\x98"
                 "eky",
                 "https://\xD0\xBF\xD1\x80.\xD1\x80\xD1\x84/", "d");
    log.addSuccess("\xC4\x8C"
                   "as",
                   "/home/u/Report/\xC4\x8C"
                   "as?.html");
    log.addFailure("Seznam", "Nenalezeno \xC5\x99");
    log.addFooter("p");
    const QByteArray bytes = saved(log);
    // á has a place in the code page and is saved as the byte E1. Ř has none, so it becomes a
    // reference with its decimal code point: U+0158 is 344.
    QVERIFY(bytes.contains("Site Name: Pek\xE1rna U &#344;eky\r\n"));
    QVERIFY(bytes.contains("<a href=\"https://&#1087;&#1088;.&#1088;&#1092;/\">"));
    QVERIFY(bytes.contains("<tr><td>&#268;as</td>\r\n"));
    // One path is written in two ways. In the link, Č becomes its UTF-8 bytes as %C4%8C and the
    // question mark becomes %3F, or it would start a query. In the visible text Č is the reference
    // &#268; and the question mark stays.
    QVERIFY(bytes.contains("<a href=\"file:///home/u/Report/%C4%8Cas%3F.html\">/home/u/Report/&#268;as?.html</a>"));
    QVERIFY(bytes.contains("<td>Nenalezeno &#345;</td></tr>\r\n"));
}

void TestLogFile::emptyTitle()
{
    // The header lines are there as soon as the object is made, so no footer is needed. Index 4 is
    // the line with the site's name, and its blank after the colon stays when the title is empty.
    const LogLines log("", "http://", "d");
    QCOMPARE(QByteArray::fromStdString(log.lines()[4]), QByteArray("<hr WIDTH=\"100%\">Site Name: "));
}

// The site's title and address are the user's text, shown as written: they can start no script
// and close no attribute.
void TestLogFile::siteTextIsNoMarkup()
{
    const LogLines log("Pekarna<script>alert('title')</script> & Co", "https://pekarna.example/\"><script>x</script>",
                       "d");
    QCOMPARE(QByteArray::fromStdString(log.lines()[4]),
             QByteArray("<hr WIDTH=\"100%\">Site Name: Pekarna&lt;script&gt;alert('title')&lt;/script&gt; &amp; Co"));
    // The address stands in the line twice, as the value of href and as the visible text, and both
    // must be escaped. In the first, a raw double quote would end the attribute.
    QCOMPARE(QByteArray::fromStdString(log.lines()[5]),
             QByteArray("<br>Site URL: <a href=\"https://pekarna.example/&quot;&gt;&lt;script&gt;x&lt;/script&gt;\">"
                        "https://pekarna.example/&quot;&gt;&lt;script&gt;x&lt;/script&gt;</a>"));
}

void TestLogFile::savedAsWhole()
{
    ProgramDir dir;
    // The old file is longer than the new log, so if it were overwritten without being cut, the
    // remaining x's would show in the comparison.
    dir.write(QStringLiteral("LogFile.html"), QByteArray(5000, 'x'));
    LogLines log("t", "u", "d");
    log.addFailure("E", "");
    log.addFooter("p");
    log.saveToFile(dir.filePath(QStringLiteral("LogFile.html")));
    // These texts are plain ASCII, which has the same bytes in UTF-8 and in the code page, so the
    // lines can be compared with the file directly.
    QCOMPARE(dir.read(QStringLiteral("LogFile.html")), joined(log.lines()));
    QVERIFY(joined(log.lines()).contains("<tr><td>E</td>\r\n<td>Failed</td>\r\n<td></td></tr>\r\n"));
}

void TestLogFile::unwritableLogFileIsCannotCreate()
{
    ProgramDir dir;
    // The folder "missing" is not created, so the file cannot be opened for writing.
    const QString name = dir.filePath(QStringLiteral("missing/LogFile.html"));
    try {
        LogLines("t", "u", "d").saveToFile(name);
        QFAIL("the log file was written");
    } catch (const EFCreateError &error) {
        // The message names the file by its full path, exactly as it was given.
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Cannot create file ") + name);
    }
}

void TestLogFile::runMoment_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("text");

    const QDate date(2026, 12, 15);
    QTest::newRow("afternoon, English (United States)")
        << QDateTime(date, QTime(13, 5, 9)) << QStringLiteral("en_US") << QByteArray("12/15/26 1:05:09 PM");
    QTest::newRow("German") << QDateTime(date, QTime(13, 5, 9)) << QStringLiteral("de_DE")
                            << QByteArray("15.12.26 13:05:09");
    // A time of 00:00:00 is left out altogether, and the next row shows that one second more
    // brings it back.
    QTest::newRow("exactly midnight shows the date alone")
        << QDateTime(date, QTime(0, 0)) << QStringLiteral("de_DE") << QByteArray("15.12.26");
    QTest::newRow("a second after midnight")
        << QDateTime(date, QTime(0, 0, 1)) << QStringLiteral("de_DE") << QByteArray("15.12.26 00:00:01");
}

void TestLogFile::runMoment()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, locale);
    QFETCH(QByteArray, text);
    // The leading `::` is needed: inside the class the bare name means the test slot, which takes
    // no arguments.
    QCOMPARE(QByteArray::fromStdString(::runMoment(moment, QLocale(locale))), text);
}

void TestLogFile::fileLink_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("link");
    QTest::newRow("POSIX path") << QByteArray("/home/u/Report/A.html") << QByteArray("file:///home/u/Report/A.html");
    // The % in the name has to be encoded as well, to %25; left alone, it could be read as the
    // start of an escape. The slashes stay, as they part the folders.
    QTest::newRow("blank, ?, # and % encoded")
        << QByteArray("/home/u/My Sites/Report/Un?ticked#1%.html")
        << QByteArray("file:///home/u/My%20Sites/Report/Un%3Fticked%231%25.html");
    QTest::newRow("characters outside ASCII as UTF-8") << QByteArray("/home/\xC5\x99"
                                                                     "eka/Report/\xD0\x9F.html")
                                                       << QByteArray("file:///home/%C5%99eka/Report/%D0%9F.html");
    QTest::newRow("Windows path keeps its backslashes")
        << QByteArray("C:\\Zentaporix\\Report\\A.html") << QByteArray("file:///C:\\Zentaporix\\Report\\A.html");
}

void TestLogFile::fileLink()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, link);
    QCOMPARE(QByteArray::fromStdString(::fileLink(path.toStdString())), link);
}

Q_DECLARE_METATYPE(Answer)

void TestLogFile::answerWords_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("warnings");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("status");

    // The first three counts are new, updated and unchanged pages, as the expected texts show.
    const PageCounts someChanged{1, 2, 12499, 0, 0};
    // The defaults describe the plain case: one batch, none failed, and no counts of changes.
    // Failed batches are numbered from 1, so 0 means none.
    const auto answerOf = [](bool ok, int code, std::size_t taken, std::size_t batches = 1, std::size_t failedBatch = 0,
                             std::optional<PageCounts> changes = std::nullopt) {
        return Answer{ok, code, taken, batches, failedBatch, changes};
    };
    QTest::newRow("one address") << answerOf(true, 200, 1) << QString() << QStringLiteral("HTTP 200, 1 address taken")
                                 << QStringLiteral("OK (HTTP 200, 1 address taken)");
    QTest::newRow("many, with thousands")
        << answerOf(true, 202, 12500, 2) << QString() << QStringLiteral("HTTP 202, 12,500 addresses taken")
        << QStringLiteral("OK (HTTP 202, 12,500 addresses taken)");
    // Taken equals what was to be sent, 1 + 2 = 3, so the words give the total and then its parts.
    QTest::newRow("what was taken, apart from what was not to be sent")
        << answerOf(true, 200, 3, 1, 0, someChanged) << QString()
        << QStringLiteral("HTTP 200, 3 addresses taken: 1 new, 2 updated; 12,499 unchanged")
        << QStringLiteral("OK (HTTP 200, 3 addresses taken: 1 new, 2 updated; 12,499 unchanged)");
    // Here 20 were taken of 50 + 0 to be sent, so the words change to "sent 20 of 50". The count
    // of updated pages is zero and is left out.
    QTest::newRow("a quota took part of what was to be sent")
        << answerOf(true, 200, 20, 1, 0, PageCounts{50, 0, 7, 0, 0}) << QString()
        << QStringLiteral("HTTP 200, sent 20 of 50 new; 7 unchanged")
        << QStringLiteral("OK (HTTP 200, sent 20 of 50 new; 7 unchanged)");
    QTest::newRow("refused: what was to be sent, nothing taken")
        << answerOf(false, 403, 0, 1, 1, someChanged) << QString()
        << QStringLiteral("HTTP 403; to be sent: 1 new, 2 updated; 12,499 unchanged")
        << QStringLiteral("Failed (HTTP 403; to be sent: 1 new, 2 updated; 12,499 unchanged)");
    // With more than one batch, the place of the failure comes first and the status runs on from
    // "Failed" without brackets round the whole. The 10,000 are those of the first batch.
    QTest::newRow("the second batch refused")
        << answerOf(false, 422, 10000, 2, 2) << QString()
        << QStringLiteral("at batch 2 of 2 (HTTP 422); 10,000 addresses taken before")
        << QStringLiteral("Failed at batch 2 of 2 (HTTP 422); 10,000 addresses "
                          "taken before");
    // Nothing was taken before the first batch, so that part is dropped and no zero is shown.
    QTest::newRow("the first of two refused")
        << answerOf(false, 400, 0, 2, 1) << QString() << QStringLiteral("at batch 1 of 2 (HTTP 400)")
        << QStringLiteral("Failed at batch 1 of 2 (HTTP 400)");
    // Code 0 stands for no HTTP answer. With no counts either, the summary is empty, and the
    // status must not end in a pair of empty brackets.
    QTest::newRow("no answer came") << answerOf(false, 0, 0) << QString() << QString() << QStringLiteral("Failed");
    // A success without any HTTP answer: all four pages were unchanged, so the code is left out of
    // the words.
    QTest::newRow("nothing changed") << answerOf(true, 0, 0, 1, 0, PageCounts{0, 0, 4, 0, 0}) << QString()
                                     << QStringLiteral("4 unchanged") << QStringLiteral("OK (4 unchanged)");
    // The warning belongs to the status alone, between "OK" and the brackets; the summary does not
    // repeat it.
    QTest::newRow("with a warning") << answerOf(true, 200, 2) << QStringLiteral("1 sitemap could not be read")
                                    << QStringLiteral("HTTP 200, 2 addresses taken")
                                    << QStringLiteral("OK, 1 sitemap could not be read (HTTP 200, 2 addresses taken)");
}

// The words of an answer keep what was taken apart from what was to be sent, and say which
// batch failed.
void TestLogFile::answerWords()
{
    QFETCH(Answer, answer);
    QFETCH(QString, warnings);
    QFETCH(QString, summary);
    QFETCH(QString, status);

    QCOMPARE(QString::fromStdString(answerSummary(answer)), summary);
    QCOMPARE(QString::fromStdString(statusWords(answer, warnings.toStdString())), status);
}

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
