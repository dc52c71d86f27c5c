// Input times: the window system's stamps of the inputs mapped onto the monotonic clock.
#include <QtTest>

#include <cstdint>
#include <vector>

#include "base/input_clock.h"

namespace {
// The monotonic clock reads the window system's time plus this many seconds.
constexpr double Offset = 5000.25;
// The monotonic time of a window-system millisecond count that may lie beyond 32 bits.
double monotonicOf(int64_t ms) { return Offset + ms / 1000.0; }
}  // namespace

class TestInputClock : public QObject {
    Q_OBJECT
private slots:
    // Each input is handled some milliseconds after its stamp. Once the quickest of them has
    // been seen, every input maps to its own time plus that shortest delay, so the times
    // between inputs are the times between their stamps, whatever each handler's delay.
    void inputsKeepTheirOwnIntervalsWhateverTheHandlingDelay_data() {
        QTest::addColumn<qint64>("firstStamp");
        QTest::addColumn<QList<int>>("gaps");    // ms between successive stamps
        QTest::addColumn<QList<int>>("delays");  // ms from each stamp to its handling
        QTest::newRow("quickest first") << qint64(123456) << QList<int>{0, 700, 1200, 950, 3000}
                                        << QList<int>{1, 5, 3, 4, 2};
        QTest::newRow("all equally late") << qint64(10) << QList<int>{0, 500, 500, 500} << QList<int>{8, 8, 8, 8};
        QTest::newRow("across the wrap") << qint64(UINT32_MAX - 900) << QList<int>{0, 400, 400, 400, 400}
                                         << QList<int>{0, 6, 2, 9, 1};
        QTest::newRow("stamp 0 right after the wrap") << qint64(UINT32_MAX) << QList<int>{0, 1, 250}
                                                      << QList<int>{2, 7, 3};
    }
    void inputsKeepTheirOwnIntervalsWhateverTheHandlingDelay() {
        QFETCH(qint64, firstStamp);
        QFETCH(QList<int>, gaps);
        QFETCH(QList<int>, delays);
        InputClock clock;
        int64_t ms = firstStamp;
        const int quickest = *std::min_element(delays.begin(), delays.end());
        std::vector<double> mapped;
        for (int k = 0; k < gaps.size(); ++k) {
            ms += gaps[k];
            const double handled = monotonicOf(ms) + delays[k] / 1000.0;
            const double at = clock.map(static_cast<uint32_t>(ms), handled);
            QVERIFY(at <= handled);
            mapped.push_back(at);
        }
        // From the first input on that was handled as quickly as any, the times are exact.
        const int from = static_cast<int>(std::find(delays.begin(), delays.end(), quickest) - delays.begin());
        int64_t stamp = firstStamp;
        for (int k = 0; k <= from; ++k) stamp += gaps[k];
        for (int k = from; k < gaps.size(); ++k) {
            if (k > from) stamp += gaps[k];
            QVERIFY2(qAbs(mapped[size_t(k)] - (monotonicOf(stamp) + quickest / 1000.0)) < 1e-6,
                     qPrintable(QString("input %1").arg(k)));
        }
    }

    // A first input handled late makes the first times late by the difference to the
    // quicker inputs that follow, never early.
    void aLateFirstInputIsCorrectedByAQuickerOne() {
        InputClock clock;
        QCOMPARE(clock.map(1000, monotonicOf(1000) + 0.040), monotonicOf(1000) + 0.040);
        QCOMPARE(clock.map(1500, monotonicOf(1500) + 0.060), monotonicOf(1500) + 0.040);
        QCOMPARE(clock.map(2000, monotonicOf(2000) + 0.001), monotonicOf(2000) + 0.001);
        QCOMPARE(clock.map(2500, monotonicOf(2500) + 0.030), monotonicOf(2500) + 0.001);
    }

    // Between two inputs the stamp may wrap any number of times (a pause of days): the
    // monotonic clock says how many.
    void longPausesCountTheirWraps_data() {
        QTest::addColumn<qint64>("pauseMs");
        const qint64 day = 24LL * 3600 * 1000;
        QTest::newRow("an hour") << qint64(3600 * 1000);
        QTest::newRow("30 days, past half a wrap") << 30 * day;
        QTest::newRow("49.7 days, one whole wrap and a bit") << qint64(UINT32_MAX) + 5000;
        QTest::newRow("120 days, two wraps and more") << 120 * day;
    }
    void longPausesCountTheirWraps() {
        QFETCH(qint64, pauseMs);
        InputClock clock;
        const int64_t first = 4000000000LL;  // close to the wrap
        clock.map(static_cast<uint32_t>(first), monotonicOf(first) + 0.002);
        const int64_t later = first + pauseMs;
        const double at = clock.map(static_cast<uint32_t>(later), monotonicOf(later) + 0.009);
        QVERIFY2(qAbs(at - (monotonicOf(later) + 0.002)) < 1e-6, qPrintable(QString::number(at - monotonicOf(later), 'f', 6)));
    }

    // An input stamped a little before the one handled before it (events of two devices)
    // keeps its earlier time; it is not taken for one a wrap later.
    void anEarlierStampStaysEarlier() {
        InputClock clock;
        clock.map(50000, monotonicOf(50000) + 0.001);
        const double later = clock.map(50300, monotonicOf(50300) + 0.004);
        const double earlier = clock.map(50290, monotonicOf(50300) + 0.005);
        QVERIFY(qAbs((later - earlier) - 0.010) < 1e-6);
    }

    void resetStartsAgainFromTheNextInput() {
        InputClock clock;
        clock.map(1000, monotonicOf(1000));
        clock.reset();
        // Another clock, reading far less.
        QCOMPARE(clock.map(2000, 7.5), 7.5);
        QVERIFY(qAbs(clock.map(2600, 8.2) - 8.1) < 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestInputClock)
#include "tst_input_clock.moc"
