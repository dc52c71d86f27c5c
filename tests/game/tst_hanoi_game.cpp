// The Hanoi game driven directly: move procedure and its texts in both modes, refusals
// and their side effects, the mouse lift-and-drop machine, slot tags, disc types, state
// commands and the game start's tower choice.
#include <QtTest>

#include "support/game_fixture.h"

using namespace fixture;
using platform::Fakes;

namespace {

// Plays the game through its procedures and handlers, without a window, and checks what each
// action leaves behind in the towers, the view and the counters. Typed commands, direct calls and
// mouse actions all end in the same moves, so many tests reach a position one way and check it
// through another. Discs are numbered from the largest, 1, to the smallest, and the view's slots
// run from the bottom of each tower upwards, ten to a tower. Settings changed after start() take
// effect with the next New_Game(), which is how the later tests choose towers and trials.
std::string tags(const HanoiGame& g) {
    std::string s;
    // Slot numbers start at 1, so entry 0 is left out. The tags are joined without a separator,
    // which is enough to compare two layouts of the same game.
    for (size_t i = 1; i < g.view.DiscSpace.size(); ++i) s += g.view.DiscSpace[i].tag;
    return s;
}

}  // namespace

class TestHanoiGame : public QObject {
    Q_OBJECT
private slots:
    void gameStartShowsTheTask() {
        Fakes f;
        HanoiGame g;
        start(g, "4");
        QCOMPARE(g.view.get("lblMoveFeedback"), std::string("Try to move all discs to tower C"));
        // The shortest solution for n discs takes 2^n - 1 moves, here 16 - 1.
        QCOMPARE(g.view.get("lblMinimum"), std::string("Minimum = 15"));
        // Source and target tower come first, then one group for each tower from A to C. A group
        // lists its discs from the bottom up and is filled with zeros to the number of discs.
        QCOMPARE(g.view.get("txtState"), std::string("1>3: 1234 0000 0000"));
        QCOMPARE(g.view.get("FrameTrial"), std::string("Trial  0"));
        QCOMPARE(g.view.get("lbl_TrialTime"), std::string("?"));
        QCOMPARE(g.view.get("lblThisMove"), std::string("no moves yet"));
        QCOMPARE(g.view.get("lblFeedback"), std::string("Interactions enabled!"));
        QCOMPARE(f.sound.last(), std::string("klingklong.wav"));
        // The target tower has a pole picture of its own, with _c in its name, which the table
        // below checks against that of another tower.
        QCOMPARE(g.view.Pole[3], std::string("media/pole_5d_c.gif"));
        QVERIFY(!g.view.isEnabled("cmdNext"));
        QVERIFY(!g.view.isEnabled("cmdbb"));
    }

    void startSoundAndPolesByDiscCount_data() {
        QTest::addColumn<QString>("discs");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("targetPole");
        QTest::addColumn<QString>("otherPole");
        QTest::newRow("2") << "2" << "StartMusic.wav" << "media/pole_5d_c.gif" << "media/pole_5d.gif";
        // The five-disc pole pictures serve up to 5 discs, and from 6 on the others take over.
        // Rows 5 and 6 guard that border, on which the sound does not change.
        QTest::newRow("5") << "5" << "klingklong.wav" << "media/pole_5d_c.gif" << "media/pole_5d.gif";
        QTest::newRow("6") << "6" << "klingklong.wav" << "media/PoleBlue.gif" << "media/pole.gif";
        QTest::newRow("9") << "9" << "duschdong.wav" << "media/PoleBlue.gif" << "media/pole.gif";
        QTest::newRow("10") << "10" << "ohno.wav" << "media/PoleBlue.gif" << "media/pole.gif";
    }
    void startSoundAndPolesByDiscCount() {
        QFETCH(QString, discs);
        QFETCH(QString, sound);
        QFETCH(QString, targetPole);
        QFETCH(QString, otherPole);
        Fakes f;
        HanoiGame g;
        // The temporary string lives until the end of this full statement, so the pointer is valid
        // for the call. Storing the pointer in a variable first would leave it dangling.
        start(g, discs.toStdString().c_str());
        QCOMPARE(QString::fromStdString(f.sound.last()), sound);
        QCOMPARE(QString::fromStdString(g.view.Pole[3]), targetPole);
        QCOMPARE(QString::fromStdString(g.view.Pole[1]), otherPole);
    }

    void solveModeMoveTextsAndDuration() {
        Fakes f;
        HanoiGame g;
        start(g);
        f.clock.advance(2.5);
        // Disc 1 is the largest and lies at the bottom of A under 2 and 3, so the move is refused.
        // It must not restart the move clock either.
        g.Move(1, 1, 3);  // refused: not the top disc
        QCOMPARE(g.view.get("lblError"), std::string("Error 2: Disc 1 is not the top Disc of Tower A!"));
        f.clock.advance(0.25);
        g.Move(3, 1, 3);
        QCOMPARE(g.view.get("lblMoves"), std::string("Move 1:"));
        QCOMPARE(g.view.get("lblMoveFeedback"), std::string("Disc 3 from Tower A to Tower C"));
        QCOMPARE(g.view.get("lblScore"), std::string("1"));
        QCOMPARE(g.view.get("lbl_pCount"), std::string("pCount = 1"));
        QCOMPARE(g.view.get("lblThisMove"), std::string("d3 t1 > t3 (1>3) "));
        QCOMPARE(g.view.get("txtState"), std::string("1>3: 120 000 300"));
        // The first legal move is timed from the game start; the refusal stays visible.
        QCOMPARE(g.view.get("lbl_duration"), std::string("this_move_duration = 2.75"));
        QCOMPARE(g.view.get("lblError"), std::string("Error 2: Disc 1 is not the top Disc of Tower A!"));
        QCOMPARE(f.sound.last(), std::string("clack.wav"));
        f.clock.advance(1.5);
        g.Move(2, 1, 2);
        // Later moves are timed from the previous legal move. The first one had 2.5 + 0.25 = 2.75
        // s from the game start, with the refusal in between left out of account.
        QCOMPARE(g.view.get("lbl_duration"), std::string("this_move_duration = 1.5"));
        QCOMPARE(g.solveStates().pStates.back(), std::string("1>3: 100 200 300"));
        // Three texts after two moves, because the start position has an entry too. The lists can
        // therefore be indexed by move number.
        QCOMPARE(g.solveStates().pMoveTexts.size(), size_t(3));
    }

    void exploreModeMoveClearsTheErrorLine() {
        Fakes f;
        HanoiGame g;
        start(g);
        // Sets the mode directly, without the switch's own texts and counts, so the labels below
        // come from the moves alone.
        g.setDevMode(WorkMode::epistemic);
        g.Move(2, 1, 3);
        QVERIFY(!g.view.get("lblError").empty());
        g.Move(3, 1, 3);
        QCOMPARE(g.view.get("lblMoves"), std::string("Exploration move 1:"));
        // The refusal's text is gone after the next legal move. In solve mode it would have
        // stayed, as the test above shows.
        QCOMPARE(g.view.get("lblError"), std::string());
        QCOMPARE(g.view.get("lbl_eCount"), std::string("1"));
        QCOMPARE(g.view.get("lbl_pCount"), std::string("0"));
        QCOMPARE(g.view.get("lbl_eTotal"), std::string("1"));
        QCOMPARE(g.moves(), int16_t(0));
        QVERIFY(g.view.isEnabled("cmdb"));
        // There is a step to go back to, the start, but none ahead of the newest move.
        QVERIFY(!g.view.isEnabled("cmdf"));
        QCOMPARE(g.trace().eStates.back(), std::string("1>3: 120 000 300"));
    }

    void sizeRefusalCountsRecordsAndTimes() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        start(g, rec, "3", "Experiment");
        g.Move(3, 1, 3);
        f.clock.advance(1.25);
        // Disc 3, the smallest, already lies on C, so disc 2 cannot go on top of it. This refusal
        // by size is the one that is counted, timed and recorded.
        g.Move(2, 1, 3);
        QCOMPARE(g.view.get("lblError"), std::string("Error: Disc 2 is larger than the top Disc of Tower C."));
        QCOMPARE(g.errorDrops(), int16_t(1));
        QCOMPARE(g.view.get("lbl_duration"), std::string("Illegal Drop Error duration = 1.25"));
        // The record names the last legal move, d3 from 1 to 3, and not the refused one. The
        // duration of 1.25 s also runs from that move.
        QCOMPARE(rec.eventsAndMoves().back(), std::string("Error_illegal_drop d3 t1 > t3 (1>3) "));
        QCOMPARE(f.sound.last(), std::string("error5.wav"));
        // Other refusals are neither counted nor recorded.
        g.Move(0, 1, 3);
        QCOMPARE(g.view.get("lblError"), std::string("Error 0.1:  A Disc 0 does not exist."));
        QCOMPARE(g.errorDrops(), int16_t(1));
        // The last record is unchanged, so the refusal of disc 0 added none of its own.
        QCOMPARE(rec.eventsAndMoves().back(), std::string("Error_illegal_drop d3 t1 > t3 (1>3) "));
    }

    void solvingInSolveModeFillsTheStatistics() {
        Fakes f;
        HanoiGame g;
        start(g, "2");
        // Acting on an empty tower with no disc held is a refused lift and counts as one error
        // lift. It leaves the position as it is.
        g.Tower_Action(2);  // a refused lift from the empty tower B
        f.clock.advance(3);
        g.Move(2, 1, 2);
        g.Move(1, 1, 3);
        f.clock.advance(4);
        g.Move(2, 2, 3);
        QCOMPARE(g.view.TowerBackground[3], std::string("media/finished.gif"));
        QCOMPARE(g.view.get("lbl_TrialMoves"), std::string("TrialMoves = 3"));
        // The trial's whole time, 3 + 4 = 7 s. No explore mode was used, so the solve-mode
        // duration below is the same.
        QCOMPARE(g.view.get("lbl_TrialTime"), std::string("TrialTime = 7 sec"));
        QCOMPARE(g.view.get("lbl_ErrorLifts"), std::string("ErrorLifts = 0"));  // 1 halved to even
        QCOMPARE(g.view.get("lbl_duration"), std::string("Solution at 7 sec. of pMode"));
        // Three moves are the minimum for two discs, hence 100%.
        QCOMPARE(g.view.get("lblScore"), std::string("Final score: 100%"));
        QCOMPARE(g.view.get("lblTime"), std::string("7 s"));
        QCOMPARE(g.view.get("lblFeedback"), std::string());
        QVERIFY(!g.timerEnabled());
        QCOMPARE(f.sound.last(), std::string("klingklong.wav"));
        // Test mode with trial 0: the interactions stay on.
        QVERIFY(g.view.isEnabled("FrameToH"));
    }

    void errorLiftsAreHalvedToEven_data() {
        QTest::addColumn<int>("lifts");
        QTest::addColumn<int>("shown");
        QTest::newRow("1") << 1 << 0;
        // Half of 3 is 1.5 and goes to the even 2; half of 5 is 2.5 and goes to 2 as well, while
        // 0.5 becomes 0. Plain integer division would give 1 in this row.
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("5") << 5 << 2;
    }
    void errorLiftsAreHalvedToEven() {
        QFETCH(int, lifts);
        QFETCH(int, shown);
        Fakes f;
        HanoiGame g;
        start(g, "2");
        // Tower C is empty at the start of the game, so each call is a refused lift.
        for (int i = 0; i < lifts; ++i) g.Tower_Action(3);
        g.Move(2, 1, 2);
        g.Move(1, 1, 3);
        g.Move(2, 2, 3);
        // The halving comes with the solution and changes the counter itself, not just the label.
        // During the game the counter holds the full number.
        QCOMPARE(g.errorLifts(), int16_t(shown));
    }

    void solvingInExploreModeOnlyShowsTheBox() {
        Fakes f;
        HanoiGame g;
        start(g, "2");
        // The regular switch, unlike setDevMode(), starts the mode's time, so the solution is
        // reported at 2 s of explore mode.
        g.switchToExplore();
        f.clock.advance(2);
        g.Move(2, 1, 2);
        g.Move(1, 1, 3);
        g.Move(2, 2, 3);
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QCOMPARE(f.dialogs.messages[0].title, std::string("Almost..."));
        QCOMPARE(f.dialogs.messages[0].text,
                 std::string("You have solved the puzzle in exploration mode\r\nNow do it in solution mode..."));
        QCOMPARE(g.view.get("lbl_duration"), std::string("'Solution' at 2 sec. of eMode"));
        // The trial goes on: the clock keeps running and tower C does not get its "finished"
        // picture, as the puzzle still has to be solved in solve mode.
        QVERIFY(g.timerEnabled());
        QCOMPARE(g.view.TowerBackground[3], std::string());
    }

    void experimentSolutionEnablesNext() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        start(g, rec, "2", "Experiment");
        // Ends the practice phase, so the next New_Game() starts trial 1. Without it another
        // practice trial would start, and the interactions would not be turned off after the
        // solution.
        settings().Practice_Over = -1;
        g.New_Game();  // trial 1
        g.Move(2, 1, 2);
        g.Move(1, 1, 3);
        g.Move(2, 2, 3);
        QCOMPARE(g.view.get("lblMoveFeedback"), std::string("Problem solved in 3 moves!"));
        // In an experiment the label shows the score, here the 3 moves, instead of the percentage
        // shown in test mode.
        QCOMPARE(g.view.get("lblScore"), std::string("Score=3!"));
        QCOMPARE(g.view.get("lblMoves"), std::string());
        QVERIFY(g.view.isEnabled("cmdNext"));
        QVERIFY(!g.view.isEnabled("FrameToH"));  // a main trial turns the interactions off
        QCOMPARE(rec.eventsAndMoves().back(), std::string("Problem_Solved d2 t2 > t3 (1>3) "));
        QCOMPARE(rec.groups.size(), size_t(3));
    }

    void towerOfX_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("tower");
        QTest::newRow("left of A") << -500 << 1;
        QTest::newRow("just left of B") << 3839 << 1;
        QTest::newRow("B's left edge") << 3840 << 2;
        // The two borders are not treated alike: 3840 already belongs to B, while 7200 still
        // belongs to B and C begins at 7201. Positions outside the puzzle go to the nearest tower,
        // so there is always a result.
        QTest::newRow("C's left edge counts as B") << 7200 << 2;
        QTest::newRow("one twip into C") << 7201 << 3;
        QTest::newRow("far right") << 20000 << 3;
    }
    void towerOfX() {
        QFETCH(int, x);
        QFETCH(int, tower);
        // The result depends on the position alone, so a game that was never started will do.
        QCOMPARE(HanoiGame().Tower_Of_X(x), int16_t(tower));
    }

    void dragMovesAndHovers() {
        Fakes f;
        HanoiGame g;
        start(g);
        // The position 1000 lies left of 3840, so the press lifts the top disc of A, disc 3, from
        // slot 3.
        g.Puzzle_Down(1000, 100);
        QVERIFY(g.discLifted());
        QCOMPARE(g.view.HoverDisc[1], std::string("media/disc_3.gif"));
        QCOMPARE(g.view.DiscSpace[3].picture, std::string());
        QCOMPARE(g.view.DiscSpace[3].tag, std::string("3"));  // a held disc keeps its tag
        // The label shows the flag as it was before the action: False after the press that lifted
        // the disc, and True below after the release that dropped it.
        QCOMPARE(g.view.get("lblDiscLifted"), std::string("disc_lifted = False"));
        g.Puzzle_Move(5000, 100);
        // The hover picture moves along with the mouse, so the one over the tower just left has to
        // be cleared.
        QCOMPARE(g.view.HoverDisc[2], std::string("media/disc_3.gif"));
        QCOMPARE(g.view.HoverDisc[1], std::string());
        QCOMPARE(g.view.get("lblAction"), std::string("MouseMove"));
        QCOMPARE(g.view.get("lblIndex"), std::string());
        g.Puzzle_Up(9000, 100);
        QVERIFY(!g.discLifted());
        QCOMPARE(g.view.get("txtState"), std::string("1>3: 120 000 300"));
        QCOMPARE(g.view.HoverDisc[2], std::string());
        QCOMPARE(g.view.get("lblAction"), std::string("MouseUp"));
        // The release at 9000 lies in tower C, and the label shows its number. During the mouse
        // move above it was empty.
        QCOMPARE(g.view.get("lblIndex"), std::string("3"));
        QCOMPARE(g.view.get("lblDiscLifted"), std::string("disc_lifted = True"));
    }

    void anotherChangeOfThePositionLetsGoOfAHeldDisc_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("state");  // the position afterwards
        QTest::newRow("typed move") << "typed" << "1>3: 120 000 300";
        QTest::newRow("refused typed command") << "refused" << "1>3: 123 000 000";
        // With every draw at 0.5 all three discs land on B, so the final click on B finds a disc
        // to lift there.
        QTest::newRow("random state") << "random" << "1>3: 000 123 000";
        QTest::newRow("state text") << "translate" << "1>3: 100 200 300";
        QTest::newRow("new game") << "new game" << "1>3: 123 000 000";
        // Changing the pictures does not alter the position, but the held disc still has to go
        // back to its slot.
        QTest::newRow("disc type") << "numbered" << "1>3: 123 000 000";
    }
    void anotherChangeOfThePositionLetsGoOfAHeldDisc() {
        QFETCH(QString, change);
        QFETCH(QString, state);
        Fakes f;
        HanoiGame g;
        start(g);
        g.lbl_zone_Click(1);  // disc 3 held over A
        QVERIFY(g.discLifted());
        if (change == "typed") {
            g.view.text["txtSyntax"] = "3c";
            g.cmdDo_Click();
        } else if (change == "refused") {
            // The refused command does not change the position either, and yet the held disc is
            // let go.
            g.view.text["txtSyntax_tt"] = "6 2";  // "A Tower 6 does not exist."
            g.cmdExecute_Click();
        } else if (change == "random") {
            f.random.fallback = 0.5;  // every disc on B
            g.Random_State();
        } else if (change == "translate") {
            g.view.text["txtState"] = "1>3: 100 200 300";
            g.cmdTranslate_Click();
        } else if (change == "new game") {
            g.New_Game();
        } else {
            g.mDiscsNumbered_Click();
        }
        QVERIFY(!g.discLifted());
        // All three towers are checked, as a hover picture left over any of them would show a disc
        // that is no longer held.
        for (int t = 1; t <= 3; ++t) QCOMPARE(g.view.HoverDisc[t], std::string());
        QCOMPARE(QString::fromStdString(g.stateText()), state);
        // The next click lifts a disc of the tower it names; it does not drop the old one.
        const int16_t moves = g.moves();
        g.lbl_zone_Click(2);
        QCOMPARE(g.moves(), moves);
        // A disc is held now exactly when B had one. After the typed move, 120 000 300, B is empty
        // and nothing is lifted; after the state text, 100 200 300, disc 2 is. Had the old disc
        // still been held, this click would have dropped it and raised the move count.
        QCOMPARE(g.discLifted(), g.topDisc(2) != 0);
    }

    void pressOnEmptyTowerSwapsPressAndRelease() {
        Fakes f;
        HanoiGame g;
        start(g);
        f.clock.advance(0.5);
        g.Puzzle_Down(5000, 0);  // B is empty: the lift is refused
        QCOMPARE(g.view.get("lblError"), std::string("Error: Tower B is empty!"));
        QCOMPARE(g.errorLifts(), int16_t(1));
        QCOMPARE(g.view.get("lbl_duration"), std::string("Illegal lift Error duration = 0.5"));
        QCOMPARE(f.sound.last(), std::string("error0.wav"));
        // A press and a release run the same action, which lifts when nothing is held and drops
        // otherwise. After the refused press the release is therefore the one that lifts, and the
        // roles are swapped until the disc is dropped.
        g.Puzzle_Up(100, 0);  // the release lifts A's top disc
        QVERIFY(g.discLifted());
        QCOMPARE(g.view.HoverDisc[1], std::string("media/disc_3.gif"));
        // A press never drops a disc, otherwise this one would already have put disc 3 on C.
        g.Puzzle_Down(9000, 0);  // ignored while held
        QVERIFY(g.discLifted());
        g.Puzzle_Up(9000, 0);  // drops on C
        QVERIFY(!g.discLifted());
        QCOMPARE(g.moves(), int16_t(1));
    }

    void slotsAndPolesForwardInPuzzleCoordinates() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.cmdEnableObjects_Click();
        // Slot numbers run from 1 to 10 on A, 11 to 20 on B and 21 to 30 on C. Slot 10 is empty
        // here, but it stands for its tower and not for a disc.
        g.DiscSpace_Down(10, 10);  // top slot of A acts on A
        QCOMPARE(g.fromTower(), int16_t(1));
        g.DiscSpace_Up(30, 10);  // top slot of C acts on C
        QCOMPARE(g.toTower(), int16_t(3));
        QCOMPARE(g.moves(), int16_t(1));
        // Poles are numbered like the towers. This press and release move disc 2 from A to B, as
        // the state text confirms.
        g.Pole_Down(1, 5);
        g.Pole_Up(2, 5);
        QCOMPARE(g.view.get("txtState"), std::string("1>3: 100 200 300"));
    }

    void indicateDiscRefusesOtherThanTheTop() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.setIndicateDisc(true);
        // A holds discs in slots 1 to 3, so slot 3 is the top disc and slot 2 the one below it.
        g.DiscSpace_Down(2, 10);  // second disc from the top of A
        QCOMPARE(f.dialogs.lastMessage(), std::string("This is not the top Disc of this Tower."));
        g.DiscSpace_Down(4, 10);  // empty slot above A's stack
        // The second message shows that an empty slot above the stack is refused just like a disc
        // inside it, even though its tower has discs.
        QCOMPARE(f.dialogs.messages.size(), size_t(2));
        QVERIFY(!g.discLifted());
        g.DiscSpace_Down(11, 10);  // an empty tower's slot goes on to the empty-tower error
        QCOMPARE(g.view.get("lblError"), std::string("Error: Tower B is empty!"));
        g.DiscSpace_Down(3, 10);
        QVERIFY(g.discLifted());
    }

    void differentInterfacesRefuseTheMouseInSolveMode() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.mDifferentInterfaces_Click();
        // The refusal depends on the mode: the game starts in solve mode, where this setting turns
        // mouse actions on the puzzle off.
        g.Puzzle_Down(100, 0);
        QCOMPARE(g.view.get("lblError"), std::string("Mouse actions are enabled in exploration mode only."));
        QCOMPARE(f.sound.last(), std::string("error2.wav"));
        QVERIFY(!g.discLifted());
        g.lbl_zone_Click(1);  // the zone labels still work
        g.lbl_zone_Click(3);
        QCOMPARE(g.moves(), int16_t(1));
    }

    void dropOnItsOwnTowerIsACountedMove() {
        Fakes f;
        HanoiGame g;
        start(g);
        const std::string before = tags(g);
        g.lbl_zone_Click(1);
        g.lbl_zone_Click(1);
        QCOMPARE(g.moves(), int16_t(1));
        // The disc returns to the slot it came from and the layout is unchanged, but the move
        // counter still goes up.
        QCOMPARE(tags(g), before);
        // The picture has to be checked as well, because a held disc keeps its tag and the tags
        // alone would not show a missing picture.
        QCOMPARE(g.view.DiscSpace[3].picture, std::string("media/disc_3.gif"));
    }

    void slotTagsFollowTheTowers() {
        Fakes f;
        HanoiGame g;
        start(g, "4");
        g.Move(4, 1, 2);
        g.Move(3, 1, 3);
        // Disc 4 leaves B empty again, so slot 11 has to fall back from tag 4 to 0. Discs 3 and 4
        // end up on C, and 1 and 2 remain on A.
        g.Move(4, 2, 3);
        for (int t = 1; t <= 3; ++t)
            for (int k = 1; k <= 10; ++k) {
                const SlotView& s = g.view.DiscSpace[k + 10 * (t - 1)];
                // Slots above the tower's Count are expected to be empty whatever the tower's
                // array holds there. Count alone decides how many entries are valid.
                const int16_t disc = k <= g.towers()[t].Count ? g.towers()[t].Slot[k] : 0;
                QCOMPARE(s.tag, std::to_string(disc));
                QCOMPARE(s.picture.empty(), disc == 0);
            }
    }

    void discTypes_data() {
        QTest::addColumn<QString>("discs");
        QTest::addColumn<bool>("fiveAllowed");
        QTest::addColumn<QString>("startSuffix");
        QTest::newRow("4") << "4" << false << "";
        // Five discs are the one number that starts with the special pictures. The rows for 4 and
        // 6 check both neighbours.
        QTest::newRow("5") << "5" << true << "_5d";
        QTest::newRow("6") << "6" << false << "";
    }
    void discTypes() {
        QFETCH(QString, discs);
        QFETCH(bool, fiveAllowed);
        QFETCH(QString, startSuffix);
        Fakes f;
        HanoiGame g;
        start(g, discs.toStdString().c_str());
        QCOMPARE(QString::fromStdString(g.discSuffix()), startSuffix);
        // The numbered type is chosen first, so that a refused change to the five-disc type shows
        // by the suffix staying _nr.
        g.mDiscsNumbered_Click();
        QCOMPARE(g.view.DiscSpace[1].picture, std::string("media/disc_1_nr.gif"));
        g.mFive_discriminable_discs_Click();
        if (fiveAllowed) {
            QCOMPARE(g.view.DiscSpace[1].picture, std::string("media/disc_1_5d.gif"));
            QVERIFY(f.dialogs.messages.empty());
        } else {
            QCOMPARE(f.dialogs.lastMessage(), std::string("This option only applies to problems with exactly five (5) discs."));
            QCOMPARE(g.discSuffix(), std::string("_nr"));
        }
    }

    void fiveDiscGameAfterNormalThenLevelSix() {
        Fakes f;
        HanoiGame g;
        start(g, "5");
        g.mDiscsNormal_Click();
        // A new game with 5 discs goes back to the five-disc pictures, although the normal ones
        // had been chosen.
        g.New_Game();
        QCOMPARE(g.discSuffix(), std::string("_5d"));
        // With six discs the five-disc suffix has to go, or the view would ask for pictures of the
        // wrong type. The minimum is 2^6 - 1 = 63.
        g.Level(6);
        QCOMPARE(g.view.DiscSpace[1].picture, std::string("media/disc_1.gif"));
        QCOMPARE(g.view.get("lblMinimum"), std::string("Minimum = 63"));
    }

    void translateAndRestore() {
        Fakes f;
        HanoiGame g;
        start(g);
        // The part before the colon is applied too: the target changes from C to B, and the
        // coloured pole moves with it.
        g.view.text["txtState"] = "1>2: 100 200 300";
        g.cmdTranslate_Click();
        QCOMPARE(g.targetTower(), int16_t(2));
        QCOMPARE(g.towers()[1].Count, int16_t(1));
        QCOMPARE(g.view.Pole[2], std::string("media/pole_5d_c.gif"));
        // Slot 11 is the bottom slot of B, where the text places disc 2.
        QCOMPARE(g.view.DiscSpace[11].tag, std::string("2"));
        // A malformed text is refused with an error line and changes nothing.
        const auto before = g.towers();
        g.view.text["txtState"] = "1>2: 1x0";
        g.cmdTranslate_Click();
        QVERIFY(!g.view.get("lblError").empty());
        QVERIFY(g.towers() == before);
        QCOMPARE(g.targetTower(), int16_t(2));
    }

    void tenDiscsRefuseRestores() {
        Fakes f;
        HanoiGame g;
        start(g, "10");
        // Disc 10 is the smallest and can be moved first. While it lies on B, a restore that took
        // place after all would show as a count of 0 there.
        g.Move(10, 1, 2);
        g.view.text["txtState"] = "1>3: 1234567890 0000000000 0000000000";
        g.cmdTranslate_Click();
        QCOMPARE(f.dialogs.lastMessage(), std::string("For nr_discs = 10 this function is currently not supported!"));
        QCOMPARE(g.towers()[2].Count, int16_t(1));
        g.mCopyCurrentState_Click();
        g.mRestoreCopiedState_Click();
        // The state text gave one box, and the copy and the restore together add just one more.
        QCOMPARE(f.dialogs.messages.size(), size_t(2));
        QCOMPARE(g.towers()[2].Count, int16_t(1));
    }

    void copyAndPaste() {
        Fakes f;
        HanoiGame g;
        start(g, "4");
        g.mRestoreCopiedState_Click();
        QCOMPARE(f.dialogs.messages.back().title, std::string("Notice"));
        QVERIFY(f.dialogs.lastMessage().rfind("You have not copied a state during this game.", 0) == 0);
        g.mCopyCurrentState_Click();
        // Move 0 can be copied as well, so the start position must not be mistaken for having no
        // copy, which gave the notice above.
        g.mRestoreCopiedState_Click();
        QCOMPARE(g.view.get("lblError"), std::string("Restored initial state 0"));
        g.Move(4, 1, 2);
        g.Move(3, 1, 3);
        g.Move(4, 2, 3);
        g.Move(2, 1, 2);
        g.mCopyCurrentState_Click();
        QCOMPARE(g.view.get("lblError"), std::string("Copied current state 4."));
        QCOMPARE(f.sound.last(), std::string("doIn.wav"));
        g.Move(4, 3, 1);
        // Disc 4 goes away and comes back, so after move 6 the position is the same as in the
        // copy. What the restore has to bring back here is the move count and the text of move 4.
        g.Move(4, 1, 3);
        g.mRestoreCopiedState_Click();
        QCOMPARE(g.moves(), int16_t(4));
        QCOMPARE(g.view.get("lblMoves"), std::string("Last move 4:"));
        QCOMPARE(g.view.get("lblMoveFeedback"), std::string("Disc 2 from Tower A to Tower B"));
        QCOMPARE(g.view.get("lblError"), std::string("Restored copied state 4"));
        QCOMPARE(f.sound.last(), std::string("doOut.wav"));
        g.Move(4, 3, 1);
        QCOMPARE(g.view.get("lblMoves"), std::string("Move 5:"));
        // The start and five moves. The entries of the undone moves 5 and 6 were dropped by the
        // restore, as otherwise there would be eight.
        QCOMPARE(g.solveStates().pStates.size(), size_t(6));
        g.setDevMode(WorkMode::epistemic);
        g.mCopyCurrentState_Click();
        QCOMPARE(f.dialogs.lastMessage(),
                 std::string("In exploration mode, a history trace is available by using the Left/Right-arrow keys."));
    }

    void setTowersAsksAgain() {
        Fakes f;
        HanoiGame g;
        start(g);
        // Set after start(), so the first game needs no answers and the boxes appear with the
        // New_Game() below.
        settings().Source_Target_Mode = "set";
        // Used up in order, with a source and then a target for each attempt. A bad entry repeats
        // its own question only, while two equal towers start the pair again.
        f.dialogs.answers = {"2", "2", "x", "4", "", "abc", "1"};
        g.New_Game();
        // 2 and 2: DIFFERENT; "x" and "4" asked again; "" counts as 1; "abc" asked again; 1 and 1:
        // DIFFERENT; then the cancelled boxes give 1 and 3.
        QCOMPARE(g.sourceTower(), int16_t(1));
        QCOMPARE(g.targetTower(), int16_t(3));
        std::vector<std::string> shown;
        for (const auto& m : f.dialogs.messages) shown.push_back(m.text);
        // The first message comes from the pair 2 and 2, and the second from "x", the next source
        // entered.
        QCOMPARE(shown[0], std::string("Please enter DIFFERENT values for source and target towers."));
        QCOMPARE(shown[1], std::string("Please enter a value between 1 and 3."));
        QCOMPARE(f.dialogs.inputs[0].title, std::string("SourceTower?"));
        QCOMPARE(f.dialogs.inputs[1].prompt, std::string("Please enter a different TARGET tower:"));
    }

    void randomTowersDiffer() {
        Fakes f;
        HanoiGame g;
        start(g);
        settings().Source_Target_Mode = "random";
        // A draw is scaled to a tower from 1 to 3, so 0.9 and 0.95 both give 3. The source stays
        // as it is and only the target is drawn again.
        f.random.draws = {0.9, 0.95, 0.1};  // 3, then 3 again (drawn anew), then 1
        g.New_Game();
        QCOMPARE(g.sourceTower(), int16_t(3));
        QCOMPARE(g.targetTower(), int16_t(1));
        // The help tower is the one left over from source 3 and target 1.
        QCOMPARE(g.helpTower(), int16_t(2));
        QCOMPARE(g.view.get("txtState"), std::string("3>1: 000 000 123"));
    }

    void presetTowersComeFromTheTrialsSequences() {
        Fakes f;
        HanoiGame g;
        start(g);
        // Source and target differ in every trial, so a swap of the two shows.
        settings().Source_Target_Mode = "preset";
        // The three sequences are read at the same index, the trial number, with entry 0 for
        // practice. Trial 0 therefore has 3 > 2 with help tower 1, and trial 1 has 2 > 3.
        settings().Source_Sequence = {3, 2, 1};
        settings().Target_Sequence = {2, 3, 2};
        settings().Help_Sequence = {1, 1, 3};
        g.New_Game();  // the practice trial, trial 0
        QCOMPARE(g.sourceTower(), int16_t(3));
        QCOMPARE(g.targetTower(), int16_t(2));
        QCOMPARE(g.helpTower(), int16_t(1));
        QCOMPARE(g.view.get("txtState"), std::string("3>2: 000 000 123"));
        QCOMPARE(g.view.Pole[2], std::string("media/pole_5d_c.gif"));
        // Leaves practice, so that the next game moves on to entry 1 of the sequences instead of
        // reading entry 0 again.
        settings().Practice_Over = -1;
        g.New_Game();  // trial 1
        QCOMPARE(g.sourceTower(), int16_t(2));
        QCOMPARE(g.targetTower(), int16_t(3));
        QCOMPARE(g.view.get("txtState"), std::string("2>3: 000 123 000"));
    }

    void captionCountsTheTrialsForTheLastTrialsInstruction_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("instruction");
        QTest::addColumn<QString>("caption");  // empty: not touched
        // The number is that of the trial being started: Current_Trial is 1 before New_Game() and
        // 2 after it.
        QTest::newRow("experiment, last trials") << "Experiment" << 2 << "Trial 2 of 6";
        // Both conditions are needed, experiment mode and instruction 2. This row and the next
        // each leave one of them out.
        QTest::newRow("experiment, next trial") << "Experiment" << 1 << "";
        QTest::newRow("test mode") << "Test" << 2 << "";
    }
    void captionCountsTheTrialsForTheLastTrialsInstruction() {
        QFETCH(QString, mode);
        QFETCH(int, instruction);
        QFETCH(QString, caption);
        Fakes f;
        HanoiGame g;
        start(g, "5", mode.toLatin1().constData());
        // Removes any caption from the first game start, so that an empty text afterwards means
        // that this New_Game() did not write one.
        g.view.text.erase("Caption");
        settings().Group_Instruction = static_cast<int16_t>(instruction);
        settings().Nr_of_Trials = 6;
        settings().Practice_Over = -1;
        settings().Current_Trial = 1;
        g.New_Game();
        QCOMPARE(QString::fromStdString(g.view.get("Caption")), caption);
    }

    void mainInteractions() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.optDisabled_Click();
        QCOMPARE(g.view.get("lblFeedback"), std::string("Main interactions disabled!"));
        QVERIFY(!g.view.isEnabled("FrameToH"));
        // The typed command box is turned off together with the puzzle frame, so moves cannot be
        // entered by that way either.
        QVERIFY(!g.view.isEnabled("txtSyntax"));
        QVERIFY(g.view.isChecked("optDisabled"));
        g.optEnabled_Click();
        QCOMPARE(g.view.get("lblFeedback"), std::string("Interactions enabled!"));
        QVERIFY(g.view.isEnabled("cmdDo"));
    }

    void menusAndModeOptions() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.mMenus_Click();
        QVERIFY(!g.view.isVisible("mHelp"));
        QCOMPARE(g.view.get("lblFeedback"), std::string("Hiding all menus."));
        QCOMPARE(f.sound.last(), std::string("whizz.wav"));
        // The same menu item hides and shows, so the second click has to restore what the first
        // one hid.
        g.mMenus_Click();
        QVERIFY(g.view.isVisible("mHelp"));
        QCOMPARE(g.view.get("lblFeedback"), std::string("Showing all menus."));
        g.setSourceTargetMode("preset");
        QVERIFY(f.dialogs.lastMessage().rfind("Warning: This option requires", 0) == 0);
        // The warning does not stop the change: the mode is set although the user was told what
        // the option requires.
        QCOMPARE(settings().Source_Target_Mode, std::string("preset"));
        QCOMPARE(g.view.get("lblFeedback"), std::string("Assuming preset source and target towers."));
        g.mSoundsOff_Click();
        // The menu item still plays its own sound before silence begins, so the count below is
        // taken after it.
        QCOMPARE(f.sound.last(), std::string("goOut.wav"));
        const size_t played = f.sound.played.size();
        // A legal solve-mode move, which would otherwise play clack.wav, so an unchanged count
        // shows that sound is off.
        g.Move(3, 1, 2);
        QCOMPARE(f.sound.played.size(), played);  // silent now
    }
};

// Each of the two test files defines its own main() this way, so they have to be built as separate
// programs.
QTEST_APPLESS_MAIN(TestHanoiGame)
#include "tst_hanoi_game.moc"
