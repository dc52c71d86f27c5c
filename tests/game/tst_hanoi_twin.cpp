// The Hanoi twin's game and its link with the Hanoi game: the hand-over written before a
// twin opens, the twin's opening, moves, modes, solutions and demonstrations, and a
// twin's position taken back without touching counters, mode or records.
#include <QtTest>

#include "game/hanoi_twin_game.h"
#include "support/game_fixture.h"

using namespace fixture;
using platform::Fakes;

namespace {
// The key code passed to keyDown and keyUp. In the tests below a release of this key puts the twin
// in solve mode and a press puts it in explore mode.
constexpr int KeyShift = 16;

// Whether a game has a trial part, or a recorder to write a trial's records to.
template <class Game>
constexpr bool HasTrial = requires(Game& g) { g.trial(); };
// The requires expression sits in a template so that a missing member gives false. Outside a
// template the same expression would fail to compile.
template <class Game>
constexpr bool TakesRecorder = requires(Game& g, TrialRecorder* r) { g.setRecorder(r); };
// The positive case guards the negative asserts further down: if trial() or setRecorder() were
// renamed, HasTrial<HanoiTwinGame> would still be false and prove nothing, but this line would
// stop the build.
static_assert(HasTrial<HanoiGame> && TakesRecorder<HanoiGame>);

// A twin opened from `main` as the Hanoi window opens one.
void openTwin(HanoiGame& main, HanoiTwinGame& twin) {
    // The order matters: the twin takes its position, move count and options from the shared
    // settings, so they have to be written before Form_Load runs. A move made in main after this
    // call does not reach the twin.
    main.Write_Twin_HandOver();
    twin.Form_Load();
}

// Joins the disc tags of the view into one string, tower A first, with "0" for an empty slot.
// Index 0 is skipped because slots count from 1. A tower takes ten slots whatever the number of
// discs, so with 3 discs tower A starts at slot 1, tower B at slot 11, and the string has 30
// characters.
std::string tags(const GameView& v) {
    std::string s;
    for (size_t i = 1; i < v.DiscSpace.size(); ++i) s += v.DiscSpace[i].tag;
    return s;
}
}  // namespace

class TestHanoiTwin : public QObject {
    Q_OBJECT
private slots:
    void handOverCarriesPositionCountAndOptions() {
        // Declared ahead of the game although this test never reads it: locals are destroyed in
        // reverse order, so the fakes outlive the game that runs on them.
        Fakes f;
        HanoiGame g;
        start(g, "4");
        // Disc 4 goes to B, disc 3 to C, disc 4 on top of 3, then disc 2 to B. That leaves 1 on A,
        // 2 on B and 3 with 4 on C, which gives the text "1000 2000 3400" after the source and
        // target towers "1>3".
        play(g, {{4, 1, 2}, {3, 1, 3}, {4, 2, 3}, {2, 1, 2}});
        g.mDiscsNumbered_Click();
        g.mDifferentInterfaces_Click();
        g.mSoundsOff_Click();
        g.Write_Twin_HandOver();
        const GlobalSettings& s = settings();
        QCOMPARE(s.Twin_State, std::string("1>3: 1000 2000 3400"));
        QCOMPARE(g.currentState(), s.Twin_State);
        QCOMPARE(s.Twin_Move_Count, std::string("4"));
        QCOMPARE(s.nr_discs, std::string("4"));
        QCOMPARE(s.Disc_Type_Suffix, std::string("_nr"));
        // The options are stored as integers in which -1 means on and 0 means off.
        QCOMPARE(s.Different_Interfaces, int16_t(-1));
        QCOMPARE(s.Sounds_On, int16_t(0));
        QCOMPARE(s.Source_Tower, FieldValue(1));
        QCOMPARE(s.Target_Tower, FieldValue(3));
        // The help tower is the one that is neither source nor target, here 2 beside 1 and 3.
        QCOMPARE(s.Help_Tower, int16_t(2));
    }

    void handOverRebuildsTheStateAfterExploring() {
        // The explore position is what the twin gets, not the last solve-mode text.
        Fakes f;
        HanoiGame g;
        start(g, "3");
        g.Move(3, 1, 3);
        g.switchToExplore();
        g.Move(2, 1, 2);
        g.Write_Twin_HandOver();
        // Disc 3 reached C in solve mode and disc 2 reached B while exploring, so both moves are
        // in the position. The count below stays at 1 because the exploring move is not a solve
        // move.
        QCOMPARE(settings().Twin_State, std::string("1>3: 100 200 300"));
        QCOMPARE(settings().Twin_Move_Count, std::string("1"));
    }

    void twinOpensOnTheMainPositionInExploreMode() {
        Fakes f;
        HanoiGame main;
        start(main, "4");
        play(main, {{4, 1, 2}, {3, 1, 3}, {4, 2, 3}, {2, 1, 2}});
        HanoiTwinGame twin;
        openTwin(main, twin);
        QCOMPARE(tags(twin.view), tags(main.view));
        QCOMPARE(modeText(twin.devMode()), std::string("epistemic"));
        QCOMPARE(twin.view.get("lblMoveFeedback"), std::string("Twin towers in exploration mode"));
        // The four moves of main are already in the twin's counter, checked below, but the label
        // stays blank until the twin makes a move itself.
        QCOMPARE(twin.view.get("lblMoves"), std::string(""));
        QCOMPARE(twin.view.get("lbl_eCount"), std::string("0"));
        QCOMPARE(twin.view.get("lblMinimum"), std::string(""));
        QCOMPARE(twin.view.get("lblScore"), std::string(""));
        QCOMPARE(twin.view.get("txtSyntax"), std::string(""));
        QCOMPARE(twin.moves(), int16_t(4));
        QCOMPARE(twin.minimum(), int16_t(0));
        QCOMPARE(twin.view.Platform, std::string("media/platform.gif"));
        QCOMPARE(f.sound.last(), std::string("goIn.wav"));
        // No exploring move has been made yet, so there is no trace to step through. QVERIFY2
        // prints the button's name if one of them is enabled.
        for (const char* button : {"cmdbb", "cmdb", "cmdf", "cmdff"}) QVERIFY2(!twin.view.isEnabled(button), button);

        // The first Shift release in a fresh twin returns it to solve mode.
        twin.keyDown(KeyShift, 1);
        twin.keyUp(KeyShift, 0);
        QCOMPARE(modeText(twin.devMode()), std::string("pragmatic"));
        QCOMPARE(twin.view.get("lblMoveFeedback"), std::string("Switching back into solution mode"));
        // The twin continues the count it was given, so its first solve move is number 5. Disc 2
        // returns from B onto disc 1, turning "1000 2000" into "1200 0000", while main keeps its
        // own position and its count of 4.
        twin.Move(2, 2, 1);
        QCOMPARE(twin.view.get("lblMoves"), std::string("Move 5:"));
        QCOMPARE(twin.view.get("lbl_pCount"), std::string("pCount = 5"));
        QCOMPARE(twin.view.get("lblThisMove"), std::string("d2 t2 t1"));
        QCOMPARE(twin.view.get("txtState"), std::string("1>3: 1200 0000 3400"));
        QCOMPARE(main.view.get("txtState"), std::string("1>3: 1000 2000 3400"));
        QCOMPARE(main.moves(), int16_t(4));
    }

    void shiftWorksAtAllTimesAndTheTraceStepsBack() {
        Fakes f;
        HanoiGame main;
        start(main, "3");
        HanoiTwinGame twin;
        openTwin(main, twin);
        // A release without a press before it also switches to solve mode, which gives the press
        // on the next line something to switch back from.
        twin.keyUp(KeyShift, 0);
        twin.keyDown(KeyShift, 1);  // back into explore mode by the key
        QCOMPARE(modeText(twin.devMode()), std::string("epistemic"));
        twin.Move(3, 1, 3);
        twin.Move(2, 1, 2);
        QCOMPARE(twin.view.get("lblMoves"), std::string("Exploration move 2:"));
        QCOMPARE(twin.view.get("lbl_eCount"), std::string("eCount = 2"));
        QCOMPARE(twin.view.get("lbl_eCurrentMax"), std::string("eCurrentMax = 2"));
        // Steps back one move in the trace: disc 2 returns to A, which then reads "120" because
        // disc 3 is still on C.
        twin.keyDown(37, 1);
        QCOMPARE(twin.view.get("lblMoves"), std::string("Exploration move 1:"));
        QCOMPARE(tags(twin.view).substr(0, 3), std::string("120"));
        // Leaving explore mode drops the explored moves and restores the solve position. No solve
        // move was made, so A is the full "123" again, and the explore counters and the step-back
        // button are cleared with it.
        twin.keyUp(KeyShift, 0);
        QCOMPARE(tags(twin.view).substr(0, 3), std::string("123"));
        QCOMPARE(twin.view.get("lbl_eCount"), std::string(""));
        QCOMPARE(twin.view.get("lbl_eCurrentMax"), std::string(""));
        QVERIFY(!twin.view.isEnabled("cmdb"));
        // A twin keeps no trial: no switch count, times or records.
        static_assert(!HasTrial<HanoiTwinGame>);
    }

    // Rows for the test of the same name without _data. Qt Test runs that test once per row. The
    // counts on both sides of 5 show that the short poles do not apply from 5 upwards, but to 5
    // alone.
    void polesAreShortOnlyForFiveDiscs_data() {
        QTest::addColumn<QString>("discs");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("targetPole");
        QTest::newRow("3") << "3" << "media/pole.gif" << "media/PoleBlue.gif";
        QTest::newRow("4") << "4" << "media/pole.gif" << "media/PoleBlue.gif";
        QTest::newRow("5") << "5" << "media/pole_5d.gif" << "media/pole_5d_c.gif";
        QTest::newRow("6") << "6" << "media/pole.gif" << "media/PoleBlue.gif";
    }
    void polesAreShortOnlyForFiveDiscs() {
        QFETCH(QString, discs);
        QFETCH(QString, pole);
        QFETCH(QString, targetPole);
        Fakes f;
        HanoiGame main;
        start(main, discs.toStdString().c_str());
        HanoiTwinGame twin;
        openTwin(main, twin);
        // Pole 1 is a plain one and pole 3 is the target tower, which has its own picture.
        QCOMPARE(QString::fromStdString(twin.view.Pole[1]), pole);
        QCOMPARE(QString::fromStdString(twin.view.Pole[3]), targetPole);
        QCOMPARE(twin.discSuffix(), main.discSuffix());  // "_5d" with 5 discs, kept by the twin's redraw
    }

    void tenDiscGameOpensEmptyTowers() {
        Fakes f;
        HanoiGame main;
        start(main, "10");
        main.Move(10, 1, 2);
        HanoiTwinGame twin;
        openTwin(main, twin);
        QCOMPARE(f.dialogs.lastMessage(), std::string("For nr_discs = 10 this function is currently not supported!"));
        // The position is refused, so no disc is placed at all: 3 towers of 10 slots give 30
        // zeros. The disc count is still taken over.
        QCOMPARE(tags(twin.view), std::string(30, '0'));
        QCOMPARE(twin.nrDiscs(), int16_t(10));
        QCOMPARE(twin.view.Pole[3], std::string("media/PoleBlue.gif"));
    }

    void twinRefusalsAreNumberedAndUncounted() {
        Fakes f;
        HanoiGame main;
        start(main, "3");
        HanoiTwinGame twin;
        openTwin(main, twin);
        twin.Move(3, 1, 3);
        // Disc 3 already lies on C and disc 2 is larger, so the drop is refused. The message and
        // sound appear, but the drop error counter stays at 0.
        twin.Move(2, 1, 3);
        QCOMPARE(twin.view.get("lblError"), std::string("Error 3: Disc 2 is larger than the top Disc of Tower C."));
        QCOMPARE(f.sound.last(), std::string("error5.wav"));
        QCOMPARE(twin.errorDrops(), int16_t(0));
        twin.Tower_Action(2);  // an empty tower: the error line only
        QCOMPARE(twin.view.get("lblError"), std::string("Error: Tower B is empty!"));
        QCOMPARE(twin.errorLifts(), int16_t(0));
        QCOMPARE(twin.view.get("lbl_duration"), std::string(""));
    }

    void mouseInSolveModeUnderDifferentInterfacesAsksInBoxes() {
        Fakes f;
        HanoiGame main;
        start(main, "3");
        main.mDifferentInterfaces_Click();
        HanoiTwinGame twin;
        openTwin(main, twin);
        twin.switchToSolve();
        // The press and the release are refused separately, so one mouse gesture brings up two
        // boxes with different texts. The error line stays empty and no disc is lifted.
        twin.Puzzle_Down(600, 0);
        twin.Puzzle_Up(8000, 0);
        QCOMPARE(f.dialogs.messages.size(), size_t(2));
        QCOMPARE(f.dialogs.messages[0].text, std::string("Mouse actions are only enabled in training mode."));
        QCOMPARE(f.dialogs.messages[0].title, std::string("Notice"));
        QCOMPARE(f.dialogs.messages[1].text,
                 std::string("Mouse actions are only enabled in EXPLORATION mode.\r\n(You can select it by pressing the SHIFT key.)"));
        QVERIFY(f.dialogs.messages[1].icon == platform::Icon::Information);
        QCOMPARE(twin.view.get("lblError"), std::string(""));
        QVERIFY(!twin.discLifted());
    }

    void pressWhileHoldingDrops() {
        Fakes f;
        HanoiGame main;
        start(main, "3");
        HanoiTwinGame twin;
        openTwin(main, twin);
        twin.lbl_zone_Click(1);  // lifts disc 3 by the two-click interface
        // With a disc already in the air, a press is taken as the drop, here on tower C where x =
        // 8000 falls. No release is needed to finish the move.
        twin.Puzzle_Down(8000, 0);
        QCOMPARE(twin.view.get("lblMoveFeedback"), std::string("Disc 3 from Tower A to Tower C"));
        QVERIFY(!twin.discLifted());
    }

    void solvedRightAfterOpeningScoresZeroFromTheOpening() {
        Fakes f;
        HanoiGame main;
        start(main, "2");
        // This move makes the twin open with a count of 1, so its two moves below end at "Move
        // 3:". Since its count is not 0, the solve time runs from the opening.
        main.Move(2, 1, 2);
        HanoiTwinGame twin;
        openTwin(main, twin);  // opens at clock 1000
        twin.switchToSolve();
        f.clock.advance(12.4);
        twin.cmdDoIt_Click();  // the initial boxes "d1" "t1" "t2" are no numbers: refused
        twin.Move(1, 1, 3);
        twin.Move(2, 2, 3);
        QCOMPARE(twin.view.get("lblMoves"), std::string("Move 3:"));
        // The twin opens with a minimum of 0 and the solution scores 0%, however few moves were
        // needed.
        QCOMPARE(twin.view.get("lblScore"), std::string("Score: 0%"));
        // 12.4 seconds are shown as 12. The next test has 3.6 shown as 4, so times are rounded to
        // the nearest second and not cut off.
        QCOMPARE(twin.view.get("lblTimeToSolve"), std::string("12 seconds"));
        QCOMPARE(twin.view.TowerBackground[3], std::string("media/finished.gif"));
        QCOMPARE(f.sound.last(), std::string("klingklong.wav"));
    }

    void solveTimesFromTheFirstTowerActionAtMoveZero() {
        Fakes f;
        HanoiGame main;
        start(main, "2");
        HanoiTwinGame twin;
        openTwin(main, twin);
        twin.switchToSolve();
        // These 100 seconds must not count. If the time ran from the opening, the result at the
        // end would be 104 seconds instead of 4.
        f.clock.advance(100);
        twin.lbl_zone_Click(1);  // Moves 0: the solve start is now
        twin.lbl_zone_Click(2);
        f.clock.advance(3.6);
        twin.Move(1, 1, 3);
        twin.Move(2, 2, 3);
        QCOMPARE(twin.view.get("lblTimeToSolve"), std::string("4 seconds"));
    }

    void solutionInExploreModeAsksForSolveMode() {
        Fakes f;
        HanoiGame main;
        start(main, "2");
        HanoiTwinGame twin;
        openTwin(main, twin);
        // The same three moves that solve two discs in solve mode end here in a message box, and
        // no score is given.
        play(twin, {{2, 1, 2}, {1, 1, 3}, {2, 2, 3}});
        QCOMPARE(f.dialogs.lastMessage(), std::string("You have solved the puzzle in exploration mode\r\nNow do it in solution mode..."));
        QCOMPARE(f.dialogs.messages.back().title, std::string("Almost..."));
        QCOMPARE(twin.view.get("lblScore"), std::string(""));
    }

    void watchingTheSolutionStartsATwinGameOnTowerA() {
        Fakes f;
        HanoiGame main;
        start(main, "3");
        main.Move(3, 1, 2);
        HanoiTwinGame twin;
        openTwin(main, twin);
        twin.Move(2, 1, 3);
        // Set before the demonstration starts, which plays to its end inside the cmdSolve_Click
        // call: the checks after it already see the finished solution.
        twin.setScrollSpeed(0);
        // Remembers how many sounds were played so far, so that the entry at this index is the
        // first sound of the demonstration.
        const size_t before = f.sound.played.size();
        twin.cmdSolve_Click();
        QCOMPARE(f.sound.played.at(before), std::string("StartMusic.wav"));
        // The demonstration begins again from a full tower A and not from the twin's position:
        // three discs take 2 * 2 * 2 - 1 = 7 moves, equal to the minimum, hence 100%. The earlier
        // exploring move is gone from eTotal, and main still has disc 3 on B.
        QCOMPARE(twin.moves(), int16_t(7));
        QCOMPARE(twin.view.get("lblMoves"), std::string("Move 7:"));
        QCOMPARE(twin.view.get("lblMinimum"), std::string("Minimum = 7"));
        QCOMPARE(twin.view.get("lblScore"), std::string("Score: 100%"));
        QCOMPARE(twin.view.get("txtState"), std::string("1>3: 000 000 123"));
        QCOMPARE(twin.eTotal(), int16_t(0));
        QVERIFY(!twin.demoRunning());
        QCOMPARE(main.view.get("txtState"), std::string("1>3: 120 300 000"));
    }

    void randomStateLeavesTheHistoryAndHasNoMinimum() {
        Fakes f;
        HanoiGame main;
        start(main, "3");
        HanoiTwinGame twin;
        openTwin(main, twin);
        twin.switchToSolve();
        twin.Move(3, 1, 2);
        // One draw per disc, in disc order. The low, middle and high draws select towers A, B and
        // C, so disc 2 lands on A, disc 3 on B and disc 1 on C: "200 300 100".
        f.random.draws = {0.9, 0.1, 0.5};  // discs 1, 2, 3 on C, A, B
        twin.Random_State();
        QCOMPARE(twin.view.get("txtState"), std::string("1>3: 200 300 100"));
        QCOMPARE(twin.moves(), int16_t(0));
        // The move made before the random state still counts in pCount, although moves() has gone
        // back to 0.
        QCOMPARE(twin.pCount(), 1LL);
        QCOMPARE(twin.view.get("lblMinimum"), std::string("Minimum unknown"));
        QCOMPARE(twin.view.get("lblMoveFeedback"), std::string("Random starting state"));
        QCOMPARE(twin.solveStates().pStates.size(), size_t(2));
    }

    void twinRecordsNothingEvenInAnExperiment() {
        // A training copy has no recorder of its own, and beside a trial of an experiment
        // it adds nothing to the trial's records.
        static_assert(!TakesRecorder<HanoiTwinGame>);
        Fakes f;
        HanoiGame main;
        FakeRecorder trialRecords;
        main.setRecorder(&trialRecords);
        start(main, "2", "Experiment");
        // Taken after start, so that records written while the trial opens are not mistaken for
        // records of the twin.
        const size_t mainRecords = trialRecords.records.size();
        HanoiTwinGame twin;
        openTwin(main, twin);
        twin.Tower_Action(3);    // a failed lift from the empty tower C
        twin.cmdPronto_Click();  // "t1" "t2": disc 2 from A to B, an explore move
        // Disc 2 is on B after the line above, and disc 1 is larger.
        twin.Move(1, 1, 2);      // refused by size
        QCOMPARE(twin.view.get("lblError"), std::string("Error 3: Disc 1 is larger than the top Disc of Tower B."));
        // Returns to the solve position with both discs on A, which undoes the explored move.
        // Without it, the first of the three solving moves would not find disc 2 on A.
        twin.keyUp(KeyShift, 0);
        play(twin, {{2, 1, 2}, {1, 1, 3}, {2, 2, 3}});
        twin.keyDown(KeyShift, 1);
        QCOMPARE(twin.view.get("lblScore"), std::string("Score: 0%"));
        // Failed lift, explored move, refused drop, mode switches and a solution have all happened
        // in the twin by now, and the trial's record count is unchanged. The one opened trial is
        // the one from main.
        QCOMPARE(trialRecords.records.size(), mainRecords);
        QVERIFY(trialRecords.groups.empty());
        QVERIFY(trialRecords.solved.empty());
        QCOMPARE(trialRecords.openedTrials.size(), size_t(1));
    }

    void mainInteractionsOffIsLookOnly() {
        Fakes f;
        HanoiGame main;
        start(main, "3");
        HanoiTwinGame twin;
        openTwin(main, twin);
        twin.Move(3, 1, 2);
        // Look only mode also clears the move label and disables the input controls. Enabling
        // interactions again brings FrameToH back.
        twin.optDisabled_Click();
        QCOMPARE(twin.view.get("lblMoveFeedback"), std::string("Look only mode"));
        QCOMPARE(twin.view.get("lblMoves"), std::string(""));
        QVERIFY(!twin.view.isEnabled("FrameToH"));
        QVERIFY(!twin.view.isEnabled("cmdDo"));
        twin.optEnabled_Click();
        QCOMPARE(twin.view.get("lblMoveFeedback"), std::string("Interactions enabled"));
        QVERIFY(twin.view.isEnabled("FrameToH"));
        QCOMPARE(twin.view.get("lblFeedback"), std::string(""));
    }

    void twinStateArrivesAsCheating() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        start(g, "3", "Experiment");
        g.setRecorder(&rec);
        play(g, {{3, 1, 3}, {2, 1, 2}});
        const size_t recorded = rec.records.size();
        // The text carries the towers as well as the discs: "2>1" makes tower 1 the target, and
        // the full stack "123" on B puts disc 1 in slot 11. The move count stays at 2 and the mode
        // stays solve.
        QVERIFY(g.Take_Twin_State("2>1: 000 123 000"));
        QCOMPARE(g.view.get("lblMoves"), std::string("Cheating:"));
        QCOMPARE(g.view.get("lblMoveFeedback"), std::string("Synchronized with twin towers"));
        QCOMPARE(g.view.DiscSpace[11].tag, std::string("1"));
        QCOMPARE(g.view.DiscSpace[1].tag, std::string("0"));
        QCOMPARE(g.targetTower(), int16_t(1));
        QCOMPARE(g.moves(), int16_t(2));
        QCOMPARE(modeText(g.devMode()), std::string("pragmatic"));
        QCOMPARE(rec.records.size(), recorded);  // nothing recorded for the sync itself
        // Play goes on from the position taken over: disc 3 is now on top of B, the move is number
        // 3 following the 2 made before, and recording works as usual.
        g.Move(3, 2, 3);
        QCOMPARE(g.view.get("lblMoves"), std::string("Move 3:"));
        QCOMPARE(rec.records.back().event, std::string("Move_to_new_State"));
    }

    void refusedTwinStateClaimsNothing() {
        Fakes f;
        HanoiGame g;
        start(g, "10");
        g.Move(10, 1, 2);
        // Even the game's own state text is refused with ten discs. The return value is false and
        // the labels keep what the last move wrote, so nothing reports a synchronization that did
        // not take place.
        QVERIFY(!g.Take_Twin_State(g.stateText()));
        QCOMPARE(f.dialogs.lastMessage(), std::string("For nr_discs = 10 this function is currently not supported!"));
        QCOMPARE(g.view.get("lblMoves"), std::string("Move 1:"));
        QVERIFY(g.view.get("lblMoveFeedback") != "Synchronized with twin towers");
    }
};

// Generates a main that runs the test slots without creating an application object. The moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_APPLESS_MAIN(TestHanoiTwin)
#include "tst_hanoi_twin.moc"
