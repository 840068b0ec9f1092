#include "submit/callpace.h"

#include <QString>
#include <QTest>

#include <deque>

// A minute's quota kept with a clock of the test's own.
class TestCallPace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void neverMoreThanTheMinutesQuota();
};

// However the calls fall, no minute ever holds more than 600 of them, and the waits are no longer
// than they must be.
void TestCallPace::neverMoreThanTheMinutesQuota()
{
    std::int64_t now = 1'800'000'000'000;
    std::int64_t waited = 0;
    CallPace pace(
        600, [&now] { return now; },
        [&now, &waited](std::int64_t ms) {
        now += ms;
        waited += ms;
        return true;
        });
    std::deque<std::int64_t> calls;
    for (int call = 0; call < 2000; ++call) {
        QVERIFY(pace.next());
        calls.push_back(now);
        // Each call takes a little while, as a real one does.
        now += 7;
        while (calls.front() <= now - 60'000)
            calls.pop_front();
        QVERIFY2(calls.size() <= std::size_t(600), qPrintable(QString::number(call)));
    }
    // 2,000 calls fill three minutes and a third, at the quota's pace and no slower.
    QVERIFY2(waited <= 3 * 60'000, qPrintable(QString::number(waited)));
    QVERIFY(waited >= 3 * 60'000 - 2000 * 7);

    // A wait that is ended ends the inspections.
    CallPace ended(
        600, [&now] { return now; }, [](std::int64_t) { return false; });
    for (int call = 0; call < 600; ++call)
        QVERIFY(ended.next());
    QVERIFY(!ended.next());
}

QTEST_GUILESS_MAIN(TestCallPace)
#include "tst_callpace.moc"
