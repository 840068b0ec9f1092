/*
 * Checks the reading of W3C dates into milliseconds since 1970 in UTC and the writing of such
 * moments back as text. The rows give a text, whether it is accepted and the moment expected,
 * mostly as an offset from one fixed day so that the zone arithmetic can be followed. A second
 * test goes the other way, from moment to text and back, and fixes the exact form written.
 */
#include "platform/w3cdatetime.h"

#include <QTest>

// The dates of sitemaps' <lastmod>, read as moments so that any two compare.
class TestW3cDateTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moments_data();
    void moments();
    void writtenAndReadBack();
};

void TestW3cDateTime::moments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("milliseconds");

    // Midnight UTC at the start of 1 December 2026, which is 20788 days of 86400000 ms after 1970.
    // A missing day or month is read as the first.
    constexpr qint64 day20261201 = 1796083200000;
    QTest::newRow("date") << QStringLiteral("2026-12-01") << true << day20261201;
    QTest::newRow("year and month") << QStringLiteral("2026-12") << true << day20261201;
    QTest::newRow("year") << QStringLiteral("1970") << true << qint64(0);
    QTest::newRow("minutes, UTC") << QStringLiteral("2026-12-01T10:30Z") << true << day20261201 + 37800000;
    // An offset east is subtracted: 10:30:15 less one hour is 09:30:15, or 34215 seconds into the
    // day.
    QTest::newRow("seconds, east of UTC")
        << QStringLiteral("2026-12-01T10:30:15+01:00") << true << day20261201 + 34215000;
    QTest::newRow("half an hour east of UTC")
        << QStringLiteral("2026-12-01T10:30:00+05:30") << true << day20261201 + 18000000;
    // An offset west is added, its minutes with the same sign as its hours: 10:30 plus 3:30 is
    // 14:00, or 50400 seconds.
    QTest::newRow("half an hour west of UTC")
        << QStringLiteral("2026-12-01T10:30:00-03:30") << true << day20261201 + 50400000;
    QTest::newRow("three quarters of an hour east of UTC")
        << QStringLiteral("2026-12-01T10:30:00+09:45") << true << day20261201 + 2700000;
    // 23:00 plus two hours is 01:00 on the next day, hence a whole day and one hour more.
    QTest::newRow("west of UTC, into the next day")
        << QStringLiteral("2026-12-01T23:00:00-02:00") << true << day20261201 + 86400000 + 3600000;
    QTest::newRow("fraction of a second") << QStringLiteral("2026-12-01T00:00:00.25Z") << true << day20261201 + 250;
    QTest::newRow("no zone: UTC") << QStringLiteral("2026-12-01T00:00:01") << true << day20261201 + 1000;
    QTest::newRow("no such day") << QStringLiteral("2026-02-30") << false << qint64(0);
    QTest::newRow("empty") << QString() << false << qint64(0);
    QTest::newRow("words") << QStringLiteral("yesterday") << false << qint64(0);
    QTest::newRow("blank inside") << QStringLiteral("2026-12-01 10:30") << false << qint64(0);
    QTest::newRow("hour 24") << QStringLiteral("2026-12-01T24:00Z") << false << qint64(0);
    QTest::newRow("zone without minutes") << QStringLiteral("2026-12-01T10:30+01") << false << qint64(0);
    QTest::newRow("last moment of year 9999")
        << QStringLiteral("9999-12-31T23:59:59.999Z") << true << qint64(253402300799999);
    // The local time is within range, but in UTC it is 02:00 in year 10000, so the range applies
    // after the zone is taken into account. The next row does the same at the lower end.
    QTest::newRow("a zone past year 9999") << QStringLiteral("9999-12-31T23:00:00-03:00") << false << qint64(0);
    QTest::newRow("a zone before year 0000") << QStringLiteral("0000-01-01T01:00:00+05:00") << false << qint64(0);
}

void TestW3cDateTime::moments()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, milliseconds);

    const auto read = w3cMilliseconds(text.toStdString());
    // A mismatch leaves the function here, so the value is read below only when there is one; the
    // 0 in refused rows is not compared.
    QCOMPARE(read.has_value(), valid);
    if (valid)
        QCOMPARE(*read, milliseconds);
}

void TestW3cDateTime::writtenAndReadBack()
{
    // The value -1500 lies before 1970 and within a second, where rounding towards zero instead of
    // down would give a wrong second or fraction.
    for (const qint64 moment : {qint64(0), qint64(1796083200000), qint64(1796083200250), qint64(-1500)}) {
        const std::string written = w3cText(moment);
        QCOMPARE(w3cMilliseconds(written), std::optional<std::int64_t>(moment));
    }
    // Whole seconds are written without a fraction; otherwise three digits follow, as in .250,
    // with zeros kept.
    QCOMPARE(w3cText(1796121015000), std::string("2026-12-01T10:30:15Z"));
    QCOMPARE(w3cText(1796083200250), std::string("2026-12-01T00:00:00.250Z"));
}

QTEST_APPLESS_MAIN(TestW3cDateTime)
#include "tst_w3cdatetime.moc"
