// The shared move procedure at its edges: a disc dropped back on its own tower, a move
// onto a tower without free slot, and counters at their 16-bit limit.
#include <QtTest>

#include "support/game_fixture.h"

using namespace fixture;
using platform::Fakes;

namespace {

std::string tags(const HanoiGame& g) {
    std::string s;
    for (size_t i = 1; i < g.view.DiscSpace.size(); ++i) s += g.view.DiscSpace[i].tag + " ";
    return s;
}

void typed(HanoiGame& g, const char* command) {
    g.view.text["txtSyntax"] = command;
    g.cmdDo_Click();
}

}  // namespace

class TestMoveProcedure : public QObject {
    Q_OBJECT
private slots:
    // A full tower's top disc dropped back on it: one counted move, the slot pictures as they
    // were (the tower's top slot is the last of its slots; for C the last slot of all).
    void dropOnItsOwnFullTowerIsACountedMoveInsideTheTower_data() {
        QTest::addColumn<int>("tower");
        QTest::newRow("A") << 1;
        QTest::newRow("C") << 3;
    }
    void dropOnItsOwnFullTowerIsACountedMoveInsideTheTower() {
        QFETCH(int, tower);
        Fakes f;
        HanoiGame g;
        start(g, "10");
        if (tower == 3) {
            g.watchSolution(0);
            QCOMPARE(g.moves(), int16_t(1023));
        }
        const std::string before = tags(g);
        const auto top = g.view.DiscSpace[static_cast<size_t>(10 * tower)];
        QCOMPARE(top.tag, std::string("10"));
        typed(g, tower == 3 ? "0c" : "0a");
        QCOMPARE(g.view.get("lblMoveFeedback"),
                 "Disc 10 from Tower " + puzzle::towerLetter(int16_t(tower)) + " to Tower " + puzzle::towerLetter(int16_t(tower)));
        QCOMPARE(g.moves(), int16_t(tower == 3 ? 1024 : 1));
        QCOMPARE(tags(g), before);
        QCOMPARE(g.view.DiscSpace[static_cast<size_t>(10 * tower)].picture, top.picture);
    }

    void dragOnItsOwnTowerKeepsTheOtherTowers() {
        Fakes f;
        HanoiGame g;
        start(g, "3");
        play(g, {{3, 1, 2}});
        const std::string before = tags(g);
        g.lbl_zone_Click(2);
        g.lbl_zone_Click(2);
        QCOMPARE(g.moves(), int16_t(2));
        QCOMPARE(tags(g), before);
        QCOMPARE(g.view.DiscSpace[11].picture, g.discPicture(3));
    }

    // A typed impossible state: nine discs on A and C, two on B. Once A is full the next
    // move onto it cannot be made: refused in the error line, nothing counted or changed.
    void moveOntoATowerWithoutFreeSlotIsRefused() {
        Fakes f;
        HanoiGame g;
        start(g, "9");
        g.view.text["txtState"] = "1>3: 999999999 990000000 999999999";
        g.cmdTranslate_Click();
        QCOMPARE(g.towerCount(2), int16_t(2));
        play(g, {{9, 2, 1}, {9, 2, 3}});
        QCOMPARE(g.moves(), int16_t(2));
        const std::string state = g.view.get("txtState");
        const std::string before = tags(g);
        const int16_t score = g.trial().score();
        f.sound.played.clear();
        play(g, {{9, 3, 1}});
        QCOMPARE(g.view.get("lblError"), std::string("Error: Tower A has no free slot."));
        QCOMPARE(f.sound.last(), std::string("error0.wav"));
        QCOMPARE(g.moves(), int16_t(2));
        QCOMPARE(g.trial().score(), score);
        QCOMPARE(g.view.get("txtState"), state);
        QCOMPARE(tags(g), before);
        QCOMPARE(g.towerCount(3), int16_t(10));
        QCOMPARE(g.solveStates().pStates.size(), size_t(3));
    }

    // Counters never wrap: random moves that would take them past 32767 are refused as a
    // whole; a counter at its limit takes no further move.
    void randomMovesBeyondTheCountLimitAreRefused_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("solve") << "pragmatic";
        QTest::newRow("explore") << "epistemic";
    }
    void randomMovesBeyondTheCountLimitAreRefused() {
        QFETCH(QString, mode);
        Fakes f;
        HanoiGame g;
        start(g, "3");
        const bool explore = mode == "epistemic";
        if (explore) g.switchToExplore();
        if (explore)
            g.setETotal(32760);
        else
            g.setMoves(32760);
        const auto counter = [&] { return explore ? g.eTotal() : g.moves(); };
        g.trial().setScore(explore ? 0 : 32760);
        g.view.text["txtRndNr"] = "8";
        g.cmdInitiate_Click();
        QCOMPARE(g.view.get("lblError"), std::string("Error: Only 7 more moves can be counted in this game."));
        QCOMPARE(counter(), int16_t(32760));
        for (int i = 0; i < 200; ++i) f.random.draws.push_back((i * 7 % 3) / 3.0 + 0.1);
        g.Random_Moves(7);
        QCOMPARE(counter(), int16_t(32767));
        const std::string state = g.view.get("txtState");
        int16_t smallest = 1;  // the smallest disc can always move
        while (g.topDisc(smallest) != 3) ++smallest;
        g.Move(3, smallest, static_cast<int16_t>(smallest % 3 + 1));
        QCOMPARE(g.view.get("lblError"),
                 std::string("Error: No more moves can be counted in this game; please start a new game."));
        QCOMPARE(counter(), int16_t(32767));
        QCOMPARE(g.view.get("txtState"), state);
        g.Random_Moves(1);
        QCOMPARE(g.view.get("lblError"), std::string("Error: Only 0 more moves can be counted in this game."));
        QVERIFY(g.trial().score() >= 0);
    }

    void theClockPenaltyStopsAtTheScoreLimit() {
        Fakes f;
        HanoiGame g;
        start(g, "3");
        g.OptionMovesAndTime_Click();
        g.trial().setScore(32767);
        at(f, g, 5);
        g.Timer1_Timer();
        QCOMPARE(g.trial().score(), int16_t(32767));
        QCOMPARE(g.view.get("lblTime"), std::string("5 s"));
    }
};

QTEST_MAIN(TestMoveProcedure)
#include "tst_move_procedure.moc"
