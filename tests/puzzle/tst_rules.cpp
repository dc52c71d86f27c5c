// The legality test in the order of its checks, with the exact refusals of each window,
// the lift test, and the change of position a legal move makes.
#include <QtTest>

#include "puzzle/rules.h"
#include "puzzle/state_text.h"
#include "support/puzzle_fixture.h"

using namespace puzzle;
using fixture::hanoi;
using fixture::limited;

// Positions written as text are turned into towers by the fixture helpers and handed to checkMove,
// checkLift and applyMove, and the outcome is compared with the expected one. Where a slot has a
// partner ending in _data, Qt Test fills a table from the partner and runs the slot once per row,
// so a new case is a new row. Nothing is shared between rows; the towers are built afresh each
// time. In these texts disc 1 is the largest and the leftmost digit of a group is the lowest
// position, so 123 is a regular tower with disc 3 on top.
class TestRules : public QObject {
    Q_OBJECT

private slots:
    // A check of 0 means the move is legal, and message, sound and redraw are then not looked at.
    // Otherwise it is the number of the first check that fails, so some rows break several rules
    // at once to pin the order.
    void refusals_data() {
        QTest::addColumn<QString>("window");  // "ToH", or the London/Veldmoor window's TowerType
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("heights");
        QTest::addColumn<int>("disc");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("redraw");

        const QString start = "1>3: 123 000 000";
        QTest::newRow("disc 0") << "ToH" << start << "" << 0 << 1 << 3 << 1
                                << "Error 0.1:  A Disc 0 does not exist." << "error0.wav" << true;
        QTest::newRow("disc n+1") << "ToH" << start << "" << 4 << 1 << 3 << 1
                                  << "Error 0.1:  A Disc 4 does not exist." << "error0.wav" << true;
        // All three arguments are out of range, yet only the disc is reported, because check 1
        // comes before checks 2 and 3.
        QTest::newRow("disc tested before towers") << "ToH" << start << "" << -1 << 4 << 5 << 1
                                                   << "Error 0.1:  A Disc -1 does not exist." << "error0.wav" << true;
        // To-tower 0 does not exist either, but the from-tower is reported first. Checks 2 and 3
        // ask for no redraw, unlike the other refusals in this table.
        QTest::newRow("from-tower 4") << "ToH" << start << "" << 3 << 4 << 0 << 2
                                      << "Error 0.2:  A FromTower 4 does not exist." << "error0.wav" << false;
        QTest::newRow("to-tower 0") << "ToH" << start << "" << 3 << 1 << 0 << 3
                                    << "Error 0.3:  A ToTower 0 does not exist." << "error0.wav" << false;
        QTest::newRow("disc on another tower") << "ToH" << start << "" << 3 << 2 << 3 << 4
                                               << "Error 1: Disc 3 is not on Tower B." << "error1.wav" << true;
        QTest::newRow("largest disc under others") << "ToH" << start << "" << 1 << 1 << 3 << 5
                                                   << "Error 2: Disc 1 is not the top Disc of Tower A!" << "error2.wav"
                                                   << true;
        // Disc 2 is the top disc of A, so the move gets past check 5 and fails on size against
        // disc 3. The Hanoi window words this as "Error:", the limited window with Hanoi type as
        // "Error 3:".
        QTest::newRow("larger on smaller, Hanoi window")
            << "ToH" << "1>3: 120 000 300" << "" << 2 << 1 << 3 << 6
            << "Error: Disc 2 is larger than the top Disc of Tower C." << "error5.wav" << true;
        QTest::newRow("smallest to C") << "ToH" << start << "" << 3 << 1 << 3 << 0 << "" << "" << false;
        // A disc is not larger than itself, so putting disc 3 back on A passes the size test.
        QTest::newRow("onto its own tower, Hanoi window") << "ToH" << start << "" << 3 << 1 << 1 << 0 << "" << ""
                                                          << false;

        // heights 2, 2, 2: A holds 1 and 3 (full), B holds 2
        QTest::newRow("size before capacity") << "Hanoi" << "_13_20_00" << "222" << 2 << 2 << 1 << 6
                                              << "Error 3: Disc 2 is larger than the top Disc of Tower A." << "error5.wav"
                                              << true;
        // Disc 3 is smaller than disc 2 on top of B, so size passes, but B holds 2 discs at height
        // 2. In the row before, the target is full as well, yet disc 2 on top of disc 3 already
        // fails check 6.
        QTest::newRow("capacity after size") << "Hanoi" << "_30_12_00" << "222" << 3 << 1 << 2 << 7
                                             << "Error: Tower B is full." << "error5.wav" << true;
        QTest::newRow("larger on smaller, Hanoi type") << "Hanoi" << "_10_20_30" << "222" << 1 << 1 << 3 << 6
                                                       << "Error 3: Disc 1 is larger than the top Disc of Tower C."
                                                       << "error5.wav" << true;
        // Same position and move as the row before, which the Hanoi type refuses. London and
        // Veldmoor put no size rule on the target, only capacity.
        QTest::newRow("any on any, London") << "London" << "_10_20_30" << "222" << 1 << 1 << 3 << 0 << "" << ""
                                            << false;
        QTest::newRow("any on any, Veldmoor") << "Veldmoor" << "_10_20_30" << "222" << 1 << 1 << 3 << 0 << "" << ""
                                              << false;
        QTest::newRow("full pole, London") << "London" << "_30_12_00" << "222" << 3 << 1 << 2 << 7
                                           << "Error: Tower B is full." << "error5.wav" << true;
        // The two leading separators enclose no positions, so pole A is full with 0 discs on it.
        QTest::newRow("height 0 always full") << "Veldmoor" << "__123_00" << "032" << 3 << 2 << 1 << 7
                                              << "Error: Tower A is full." << "error5.wav" << true;
        // The moving disc still counts towards its own pole: A holds 2 of 2, so even putting disc
        // 3 back is refused, whereas the Hanoi window allows such a move.
        QTest::newRow("onto its own full pole") << "London" << "_13_20_00" << "222" << 3 << 1 << 1 << 7
                                                << "Error: Tower A is full." << "error5.wav" << true;
    }

    void refusals() {
        QFETCH(QString, window);
        QFETCH(QString, state);
        QFETCH(QString, heights);
        QFETCH(int, disc);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, check);
        QFETCH(QString, message);
        QFETCH(QString, sound);
        QFETCH(bool, redraw);
        // A value streamed into a row must have exactly the type of its column, so the table holds
        // plain int for the literals and the narrowing happens here.
        const auto d = static_cast<int16_t>(disc), f = static_cast<int16_t>(from), t = static_cast<int16_t>(to);

        std::optional<Refusal> refusal;
        // Rows for the Hanoi window leave heights empty. Any other window name is passed on as the
        // tower type.
        if (window == "ToH") {
            refusal = checkMove(hanoi(state, 3), 3, Rules::hanoiWindow(), d, f, t);
        } else {
            const LimitedPosition towers = limited(state, heights);
            refusal = checkMove(towers, 3, Rules::limitedWindow(window.toStdString()), d, f, t);
        }
        if (check == 0) {
            // The message is read only when there is a refusal, since dereferencing an empty
            // optional is undefined.
            QVERIFY2(!refusal, refusal ? refusal->message.c_str() : "");
            return;
        }
        // A failed QVERIFY leaves the test, so the comparisons below run only with a refusal
        // present.
        QVERIFY(refusal);
        QCOMPARE(refusal->check, check);
        QCOMPARE(QString::fromStdString(refusal->message), message);
        QCOMPARE(QString::fromStdString(refusal->sound), sound);
        QCOMPARE(refusal->redraw, redraw);
    }

    void lift_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("tower");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty tower") << "1>3: 123 000 000" << 2 << "Error: Tower B is empty!";
        QTest::newRow("tower with discs") << "1>3: 123 000 000" << 1 << "";
        // Count 0 but a disc in position 2: the top disc decides
        QTest::newRow("disc above a gap") << "1>3: 010 000 000" << 1 << "";
    }

    void lift() {
        QFETCH(QString, state);
        QFETCH(int, tower);
        QFETCH(QString, message);
        // checkLift sees only the disc that topDisc found, 0 if there is none, and the tower
        // number for its message.
        const auto refusal = checkLift(topDisc(hanoi(state, 3)[tower], 3), static_cast<int16_t>(tower));
        if (message.isEmpty()) {
            QVERIFY(!refusal);
            return;
        }
        QVERIFY(refusal);
        // The whole refusal is compared at once: check 0, the message, the sound and no redraw.
        // The extra parentheses keep the preprocessor from splitting the braces at their commas.
        QCOMPARE(*refusal, (Refusal{0, message.toStdString(), "error0.wav", false}));
    }

    // With height 0 there is no position for topDisc to look in, so the pole counts as empty. The
    // discs on B must not matter.
    void liftFromZeroHeightPole() {
        const auto refusal = checkLift(topDisc(limited("__123_00", "032")[1], 0), 1);
        QVERIFY(refusal);
        QCOMPARE(refusal->message, std::string("Error: Tower A is empty!"));
    }

    void move_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("moves");  // "disc from to", separated by ";"
        QTest::addColumn<QString>("after");
        QTest::newRow("top disc to an empty tower") << "1>3: 123 000 000" << "3 1 3" << "1>3: 120 000 300";
        QTest::newRow("onto its own tower") << "1>3: 123 000 000" << "3 1 1" << "1>3: 123 000 000";
        // After disc 2 leaves, Count 2 points at the empty position 2: that one is
        // emptied and disc 1 stays where it was.
        QTest::newRow("by Count over a gap") << "1>3: 102 000 000" << "2 1 2; 1 1 3" << "1>3: 100 200 100";
    }

    void move() {
        QFETCH(QString, state);
        QFETCH(QString, moves);
        QFETCH(QString, after);
        // One position is carried through all moves of the row, so each move is checked against
        // what the earlier ones left behind.
        HanoiPosition towers = hanoi(state, 3);
        for (const QString& move : moves.split(';')) {
            // In "2 1 2; 1 1 3" the second part begins with a blank. Kept as an empty part, it
            // would shift disc, from and to by one.
            const QStringList m = move.split(' ', Qt::SkipEmptyParts);
            const auto d = static_cast<int16_t>(m[0].toInt()), f = static_cast<int16_t>(m[1].toInt()),
                       t = static_cast<int16_t>(m[2].toInt());
            // Check first, then apply: a row that contains an illegal move fails here and never
            // reaches applyMove.
            QVERIFY(!checkMove(towers, 3, Rules::hanoiWindow(), d, f, t));
            QVERIFY(applyMove(towers, d, f, t));
        }
        // Source and target are fixed at 1 and 3, so the expected text has to begin with "1>3"
        // whatever was moved.
        QCOMPARE(QString::fromStdString(buildHanoiState(towers, 3, 1, 3)), after);
    }
};

// Defines main() without creating an application object. The .moc include has to follow the class,
// because Q_OBJECT is used in a .cpp file.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
