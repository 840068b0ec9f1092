#include "platform/errors.h"
#include "programdir.h"
#include "submit/logfile.h"

#include <QTest>

namespace {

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
    void savedAsWhole();
    void unwritableLogFileIsCannotCreate();
    void runMoment_data();
    void runMoment();
    void fileLink_data();
    void fileLink();
};

void TestLogFile::runWithoutEnginesHas18Lines()
{
    LogLines log("Pizza \xC3\xA9t\xC3\xA9", "http://pizza.example/", "15/12/2026 13:05:09");
    log.addFooter("https://p.example/");
    QCOMPARE(log.lines().size(), std::size_t(18));
    QCOMPARE(saved(log), kHeader + kFooter);
}

void TestLogFile::runWithTwoEnginesHas24Lines()
{
    LogLines log("Pizza \xC3\xA9t\xC3\xA9", "http://pizza.example/", "15/12/2026 13:05:09");
    log.addSuccess("AltaFind", "/home/u/Report/AltaFind.html");
    log.addFailure("Searchly", "<b>Bad</b> & \"worse\"");
    log.addFooter("https://p.example/");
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
    QVERIFY(bytes.contains("Site Name: Pek\xE1rna U &#344;eky\r\n"));
    QVERIFY(bytes.contains("<a href=\"https://&#1087;&#1088;.&#1088;&#1092;/\">"));
    QVERIFY(bytes.contains("<tr><td>&#268;as</td>\r\n"));
    QVERIFY(bytes.contains("<a href=\"file:///home/u/Report/%C4%8Cas%3F.html\">/home/u/Report/&#268;as?.html</a>"));
    QVERIFY(bytes.contains("<td>Nenalezeno &#345;</td></tr>\r\n"));
}

void TestLogFile::emptyTitle()
{
    const LogLines log("", "http://", "d");
    QCOMPARE(QByteArray::fromStdString(log.lines()[4]), QByteArray("<hr WIDTH=\"100%\">Site Name: "));
}

void TestLogFile::savedAsWhole()
{
    ProgramDir dir;
    dir.write(QStringLiteral("LogFile.html"), QByteArray(5000, 'x'));
    LogLines log("t", "u", "d");
    log.addFailure("E", "");
    log.addFooter("p");
    log.saveToFile(dir.filePath(QStringLiteral("LogFile.html")));
    QCOMPARE(dir.read(QStringLiteral("LogFile.html")), joined(log.lines()));
    QVERIFY(joined(log.lines()).contains("<tr><td>E</td>\r\n<td>Failed</td>\r\n<td></td></tr>\r\n"));
}

void TestLogFile::unwritableLogFileIsCannotCreate()
{
    ProgramDir dir;
    const QString name = dir.filePath(QStringLiteral("missing/LogFile.html"));
    try {
        LogLines("t", "u", "d").saveToFile(name);
        QFAIL("the log file was written");
    } catch (const EFCreateError &error) {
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
    QCOMPARE(QByteArray::fromStdString(::runMoment(moment, QLocale(locale))), text);
}

void TestLogFile::fileLink_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("link");
    QTest::newRow("POSIX path") << QByteArray("/home/u/Report/A.html") << QByteArray("file:///home/u/Report/A.html");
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

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
