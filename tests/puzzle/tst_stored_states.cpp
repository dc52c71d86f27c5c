// The stored solve-mode states: reset at game start, cut or grown to each new move.
#include <QtTest>

#include "puzzle/stored_states.h"

using puzzle::StoredStates;

class TestStoredStates : public QObject {
    Q_OBJECT

private slots:
    void resetHoldsOnlyTheStart() {
        StoredStates stored;
        stored.store(3, "s3", "m3");
        stored.reset("start");
        QCOMPARE(stored.pStates, (std::vector<std::string>{"start"}));
        QCOMPARE(stored.pMoveTexts, (std::vector<std::string>{"Initial state"}));
    }

    void storeCutsAfterAPasteAndGrows() {
        StoredStates stored;
        stored.reset("s0");
        for (int i = 1; i <= 6; ++i) stored.store(i, "s" + std::to_string(i), "m" + std::to_string(i));
        // pasted back to move 4: the next move is 5 and drops the old 6
        stored.store(5, "t5", "n5");
        QCOMPARE(stored.pStates, (std::vector<std::string>{"s0", "s1", "s2", "s3", "s4", "t5"}));
        QCOMPARE(stored.pMoveTexts, (std::vector<std::string>{"Initial state", "m1", "m2", "m3", "m4", "n5"}));
        // a gap left by a jump forward is filled with empty entries
        stored.store(7, "t7", "n7");
        QCOMPARE(stored.pStates.size(), size_t(8));
        QCOMPARE(stored.pStates[6], std::string());
        QCOMPARE(stored.pMoveTexts[7], std::string("n7"));
    }
};

QTEST_APPLESS_MAIN(TestStoredStates)
#include "tst_stored_states.moc"
