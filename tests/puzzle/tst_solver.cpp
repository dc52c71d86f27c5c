// Fewest legal moves: Hanoi positions (regular by the formula, any by search) and
// London/Veldmoor positions under the rules of their tower type.
#include <QtTest>

#include "puzzle/goals.h"
#include "puzzle/solver.h"
#include "puzzle/state_text.h"
#include "support/puzzle_fixture.h"

using namespace puzzle;
using fixture::limited;

// Distances obtained in different ways are held against each other and against numbers that can be
// worked out by hand. The Hanoi formula is compared with the search, and the farthest position
// reported by limitedFarthest is fed back into limitedDistance. Throughout, -1 stands for a goal
// that no run of legal moves reaches and 0 for a position that already is the goal. Disc 1 is the
// largest, and the disc count passed along has to match the discs in play.
class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void hanoiWholeTower_data() {
        QTest::addColumn<int>("discs");
        for (int n = 1; n <= 10; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void hanoiWholeTower() {
        QFETCH(int, discs);
        const auto n = static_cast<int16_t>(discs);
        // Starting on B leaves A and C as real targets, both 2^n - 1 moves away: 7 for 3 discs,
        // 1023 for 10. B itself is 0 away.
        const HanoiPosition start = initialHanoiPosition(n, 2);
        QCOMPARE(hanoiDistance(start, n, 3), (1 << n) - 1);
        QCOMPARE(hanoiDistanceBySearch(start, n, 1), (1 << n) - 1);
        QCOMPARE(hanoiDistance(start, n, 2), 0);
    }

    // Every regular 4-disc position, every target: the formula and the search agree.
    void hanoiFormulaAgreesWithSearch() {
        const int16_t n = 4;
        // Each code from 0 to 80 is one way to spread 4 discs over 3 towers (3^4 = 81), one base-3
        // digit per disc, lowest digit first. Code 5 puts disc 1 on C, disc 2 on B and discs 3 and
        // 4 on A.
        for (int code = 0; code < 81; ++code) {
            HanoiPosition towers{};
            for (int16_t disc = 1, rest = static_cast<int16_t>(code); disc <= n; ++disc, rest /= 3) {
                HanoiTower& tower = towers[rest % 3 + 1];
                // Count is raised before the write because positions start at 1. Discs are placed
                // from the largest down, so each lands on larger ones and the position is regular.
                tower.Slot[++tower.Count] = disc;
            }
            QVERIFY(isRegularHanoi(towers, n));
            for (int16_t target = 1; target <= 3; ++target)
                QCOMPARE(hanoiDistance(towers, n, target), hanoiDistanceBySearch(towers, n, target));
        }
    }

    void hanoiPositions_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("discs");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("regular");
        QTest::newRow("after the first move") << "1>3: 120 000 300" << 3 << 6 << true;
        // By hand: disc 1 must go from A to B, 4 moves, with the smaller discs parked on C. Disc 2
        // is on B, not C, 2 more. Disc 3 is on C, not A, 1 more: 7.
        QTest::newRow("one disc each, target B") << "1>2: 100 200 300" << 3 << 7 << true;
        QTest::newRow("solved") << "2>3: 000 000 123" << 3 << 0 << true;
        // Disc 1 lies on top of disc 2 and goes straight to C, then disc 2 follows: 2 moves
        // instead of the 3 a regular tower needs.
        QTest::newRow("larger on smaller, 2 discs") << "1>3: 21 00 00" << 2 << 2 << false;
        // Disc 2 to B, 3 to B, 1 to C, 3 to A, 2 to C, 3 to C: 6 moves.
        QTest::newRow("larger on smaller, 3 discs") << "1>3: 132 000 000" << 3 << 6 << false;
        // Disc 1 appears twice and discs 2 and 3 are absent, so a full tower can never be
        // gathered.
        QTest::newRow("discs missing") << "1>3: 110 000 000" << 3 << -1 << false;
        QTest::newRow("disc above a gap cannot move") << "1>3: 010 000 000" << 3 << -1 << false;
    }

    void hanoiPositions() {
        QFETCH(QString, state);
        QFETCH(int, discs);
        QFETCH(int, distance);
        QFETCH(bool, regular);
        const auto n = static_cast<int16_t>(discs);
        const HanoiReading reading = readHanoiState(state.toStdString(), n, {});
        // Irregular and incomplete positions still have to read without error; judging them is
        // left to isRegularHanoi and the distance.
        QVERIFY(reading.ok());
        QCOMPARE(isRegularHanoi(reading.state.towers, n), regular);
        QCOMPARE(hanoiDistance(reading.state.towers, n, reading.state.target), distance);
    }

    void limitedPositions_data() {
        QTest::addColumn<QString>("towerType");
        QTest::addColumn<QString>("heights");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<int>("distance");
        // Without a size rule discs 3 and 2 can both wait on B: 3 to B, 2 to B, 1 to C, 2 to C, 3
        // to C.
        QTest::newRow("whole tower, London") << "London" << "333" << "_123_000_000" << "_000_000_123" << 5;
        QTest::newRow("whole tower, Hanoi type") << "Hanoi" << "333" << "_123_000_000" << "_000_000_123" << 7;
        QTest::newRow("reversed tower, London") << "London" << "333" << "_123_000_000" << "_000_000_321" << 3;
        // London reaches this goal by moving 3, 2, 1 in turn, but here disc 2 may not lie on disc
        // 3.
        QTest::newRow("reversed tower, Hanoi type") << "Hanoi" << "333" << "_123_000_000" << "_000_000_321" << -1;
        QTest::newRow("start is goal") << "Veldmoor" << "462" << "_1234_500000_00" << "_1234_500000_00" << 0;
        // Disc 1 to C, which is then full at height 1, and disc 2 onto disc 3 on B.
        QTest::newRow("short poles") << "Veldmoor" << "321" << "_210_30_0" << "_000_32_1" << 2;
        QTest::newRow("a disc the start lacks") << "London" << "333" << "_123_000_000" << "_000_000_124" << -1;
    }

    void limitedPositions() {
        QFETCH(QString, towerType);
        QFETCH(QString, heights);
        QFETCH(QString, start);
        QFETCH(QString, goal);
        QFETCH(int, distance);
        const LimitedPosition from = limited(start, heights);
        // The disc count comes from the start position, 2 + 1 + 0 = 3 for the short poles.
        const int16_t n = static_cast<int16_t>(from[1].Count + from[2].Count + from[3].Count);
        QCOMPARE(limitedDistance(from, limited(goal, heights), n, Rules::limitedWindow(towerType.toStdString())),
                 distance);
    }

    // Both positions hold 123 on A and differ only in the heights of B and C. Heights never change
    // during play, so the answer is -1, not 0.
    void goalForOtherHeightsIsUnreachable() {
        QCOMPARE(limitedDistance(limited("_123_000_000", "333"), limited("_123_00_00", "322"), 3,
                                 Rules::limitedWindow("London")),
                 -1);
    }

    // The farthest search runs from one end, the distance meets halfway: they agree.
    void farthestIsAsFarAsItSays_data() {
        QTest::addColumn<QString>("towerType");
        QTest::addColumn<QString>("heights");
        QTest::addColumn<QString>("goal");
        QTest::newRow("London 4") << "London" << "444" << "_0000_0000_1234";
        QTest::newRow("Veldmoor 321") << "Veldmoor" << "321" << "_000_32_1";
        QTest::newRow("Hanoi type 4") << "Hanoi" << "444" << "_0000_1234_0000";
    }

    void farthestIsAsFarAsItSays() {
        QFETCH(QString, towerType);
        QFETCH(QString, heights);
        QFETCH(QString, goal);
        const Rules rules = Rules::limitedWindow(towerType.toStdString());
        const LimitedPosition to = limited(goal, heights);
        const int16_t n = static_cast<int16_t>(to[1].Count + to[2].Count + to[3].Count);
        const Farthest hardest = limitedFarthest(to, n, rules);
        // A result of 0 would mean that the search never left the goal, and the comparisons below
        // would then prove nothing.
        QVERIFY(hardest.distance > 0);
        QCOMPARE(limitedDistance(hardest.position, to, n, rules), hardest.distance);
        // A legal move can be undone by a legal move, so the distance must be the same in both
        // directions.
        QCOMPARE(limitedDistance(to, hardest.position, n, rules), hardest.distance);
    }
};

QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"
