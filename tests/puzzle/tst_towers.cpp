// Tower letters, the top disc, the Hanoi start position and the London/Veldmoor
// initial arrangement.
#include <QtTest>

#include "puzzle/state_text.h"
#include "puzzle/towers.h"

using namespace puzzle;

// Small positions and start arrangements are made directly and checked slot by slot or through
// their state text. The letter tests go from number to letter and back. The arrangement tests put
// leftover discs into the towers before the call, to show what is overwritten and what stays.
// Positions count from 1, so index 0 of Slot holds no disc, and a disc number of 0 means an empty
// position.
class TestTowers : public QObject {
    Q_OBJECT

private slots:
    void letters_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("letter");
        QTest::newRow("A") << 1 << "A";
        QTest::newRow("B") << 2 << "B";
        QTest::newRow("C") << 3 << "C";
    }

    void letters() {
        QFETCH(int, number);
        QFETCH(QString, letter);
        QCOMPARE(towerLetter(static_cast<int16_t>(number)), letter.toStdString());
        QCOMPARE(towerNumber(letter.toStdString()), number);
    }

    // No trimming and no change of case: whatever is not exactly A, B or C gives 0, which is not a
    // tower number.
    void onlyExactLettersAreTowers_data() {
        QTest::addColumn<QString>("letter");
        for (const char* text : {"a", "D", "", "A ", " B", "AB", "1"}) QTest::newRow(text) << text;
    }

    void onlyExactLettersAreTowers() {
        QFETCH(QString, letter);
        QCOMPARE(towerNumber(letter.toStdString()), 0);
    }

    void topDiscSearchesOnlyTheWindowsPositions() {
        HanoiTower hanoi;
        hanoi.Slot = {0, 1, 2, 0, 4};  // position 4 lies above a 3-disc window's range
        // Position 3 is empty, so the search goes down to disc 2 at position 2. With 4 positions
        // the same tower gives disc 4, though its Count has not changed.
        QCOMPARE(topDisc(hanoi, 3), 2);
        QCOMPARE(topDisc(hanoi, 4), 4);
        QCOMPARE(topDisc(HanoiTower{}, 3), 0);

        LimitedTower pole;
        pole.Slot = {0, 5, 3, 0, 7};
        pole.Height = 3;
        // A pole is searched up to its own Height, so the second argument can be 0. Height 3
        // leaves out disc 7 at position 4 and skips the empty position 3.
        QCOMPARE(topDisc(pole, 0), 3);
        pole.Height = 0;
        QCOMPARE(topDisc(pole, 0), 0);
    }

    // Count has to be set along with the slots; a state text alone would not show it.
    void hanoiStartPosition() {
        const HanoiPosition towers = initialHanoiPosition(4, 2);
        QCOMPARE(buildHanoiState(towers, 4, 2, 1), std::string("2>1: 0000 1234 0000"));
        QCOMPARE(towers[2].Count, 4);
        QCOMPARE(towers[1].Count, 0);
        QCOMPARE(towers[3].Count, 0);
    }

    void arrangement_data() {
        QTest::addColumn<int>("discs");
        QTest::addColumn<QString>("towerType");
        QTest::addColumn<QString>("heights");  // before the arrangement
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("counts");
        QTest::newRow("Veldmoor 462") << 5 << "Veldmoor" << "462" << "_1234_500000_00" << "410";
        // London ignores the heights it is given: 5 discs make three poles of 5, and 10 discs in
        // the next row make poles of 7, the highest possible.
        QTest::newRow("London heights follow n") << 5 << "London" << "777" << "_12345_00000_00000" << "500";
        QTest::newRow("London 10 discs") << 10 << "London" << "333" << "_1234567_89X0000_0000000" << "730";
        // The poles are filled from A onwards, each to its height before the next is used: 1, 1,
        // and the remaining two discs on C.
        QTest::newRow("all three towers") << 4 << "Veldmoor" << "113" << "_1_2_340" << "112";
        QTest::newRow("one zero height") << 5 << "Veldmoor" << "052" << "__12345_00" << "050";
    }

    void arrangement() {
        QFETCH(int, discs);
        QFETCH(QString, towerType);
        QFETCH(QString, heights);
        QFETCH(QString, state);
        QFETCH(QString, counts);
        LimitedPosition towers{};
        for (int16_t t = 1; t <= 3; ++t) {
            towers[t].Height = static_cast<int16_t>(heights[t - 1].digitValue());
            // Any position within the height that the arrangement failed to write would show up as
            // a 9 in the text.
            towers[t].Slot.fill(9);  // leftovers of an earlier game
        }
        const ArrangementResult result = initialArrangement(static_cast<int16_t>(discs), towerType.toStdString(), towers);
        QCOMPARE(result.outcome, Arrangement::Placed);
        QCOMPARE(QString::fromStdString(buildLimitedState(result.towers)), state);
        for (int16_t t = 1; t <= 3; ++t) QCOMPARE(result.towers[t].Count, counts[t - 1].digitValue());
    }

    void discsThatDoNotFit_data() {
        QTest::addColumn<int>("discs");
        QTest::addColumn<QString>("heights");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        // Six discs would fill all 6 positions and leave no free one to move to, so the total
        // height must exceed the disc count. The outcome is stored as int to match its column.
        QTest::newRow("equal to the total") << 6 << "222" << int(Arrangement::DoesNotFit)
                                            << "No. of Discs (nr_discs=6) equals or exceeds the total height of "
                                               "towers (6).\r\nPlease increase the height of towers.";
        // Eleven discs do not fit into a total height of 9 either, so this row also shows that the
        // limit of 10 is reported first.
        QTest::newRow("more than 10") << 11 << "333" << int(Arrangement::TooManyDiscs)
                                      << "Currently, a maximum of 10 discs is supported.";
    }

    void discsThatDoNotFit() {
        QFETCH(int, discs);
        QFETCH(QString, heights);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        LimitedPosition towers{};
        for (int16_t t = 1; t <= 3; ++t) {
            towers[t].Height = static_cast<int16_t>(heights[t - 1].digitValue());
            // The towers start with discs on them so that the clearing can be seen. The list sets
            // positions 1 and 2, and the rest become 0.
            towers[t].Slot = {0, 1, 2};
            towers[t].Count = 2;
        }
        // With London the heights would follow the disc count, and 6 discs would fit on three
        // poles of 6.
        const ArrangementResult result = initialArrangement(static_cast<int16_t>(discs), "Veldmoor", towers);
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(QString::fromStdString(result.message), message);
        for (int16_t t = 1; t <= 3; ++t) {
            // A refusal still empties the slots but leaves Count at 2, so Count says nothing about
            // the discs in a refused result.
            QCOMPARE(result.towers[t].Slot, (std::array<int16_t, 8>{}));  // emptied
            QCOMPARE(result.towers[t].Count, 2);                          // kept
        }
    }
};

QTEST_APPLESS_MAIN(TestTowers)
#include "tst_towers.moc"
