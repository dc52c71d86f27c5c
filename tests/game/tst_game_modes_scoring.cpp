// The Hanoi game's solve and explore modes (SHIFT, option buttons, history steps and
// arrow keys) and its scoring and timing (clock ticks, time penalties, mode times, first
// disc drop latency, final score), driven with the fake clock.
#include <QtTest>

#include "support/game_fixture.h"

using namespace fixture;
using platform::Fakes;

namespace {

// Each test builds its own fakes and game, starts a trial with the fixture's start(), and then
// plays it by calling the handlers behind keys, buttons, tower clicks and clock ticks. Nothing
// waits for real time: the tests set or advance the fake clock and then call the handler, so the
// order of the two calls decides which second an action belongs to. Results are read back as the
// label texts the player would see, backed by counters, played sounds, message boxes and recorded
// events. Tests with a _data partner run once for each row of its table.
constexpr int Shift = 16, Left = 37, Right = 39;

// The shortest 3-disc solution from A to C.
const MoveList Solution3 = {{3, 1, 3}, {2, 1, 2}, {3, 3, 2}, {1, 1, 3}, {3, 2, 1}, {2, 2, 3}, {3, 1, 3}};

// Lets the one-second clock tick every half second up to `seconds` after the game start.
void tickUntil(Fakes& f, HanoiGame& g, double seconds) {
    // The clock advances before each tick, so a tick lands on the end time itself: from 0 with an
    // end of 1, ticks come at 0.5 and 1.0. If the end has already been reached, no tick is sent.
    // Time counts from the trial's start, not from the previous call, so successive calls take
    // absolute times.
    while (f.clock.seconds - g.trial().trialStart() < seconds) {
        f.clock.advance(0.5);
        g.Timer1_Timer();
    }
}

}  // namespace

// Qt Test calls the private slots one by one, and a failed QCOMPARE leaves only the running
// function. As fakes and game are locals of each test, no position, score or played sound passes
// from one test or row to the next.
class TestGameModesScoring : public QObject {
    Q_OBJECT
private slots:
    // Modes ----------------------------------------------------------------------

    void holdingShiftExploresAndReleasingReturns() {
        // The fakes are declared before the game, so they are destroyed after it. Keep this order,
        // as the game uses the fake clock and sound while it lives.
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        start(g, rec, "3", "Experiment");
        at(f, g, 1);
        g.Move(3, 1, 3);
        // The position after the first move, 1>3: 120 000 300, is what leaving explore mode has to
        // bring back.
        const std::string before = g.stateText();
        at(f, g, 2.5);
        g.keyDown(Shift, 1);
        QCOMPARE(modeText(g.devMode()), std::string("epistemic"));
        QCOMPARE(g.view.get("lblMoveFeedback"), std::string("Switching into exploration mode"));
        QCOMPARE(g.view.get("lblThisMove"), std::string("Switch: pragmatic > epistemic mode."));
        // The 2.5 seconds run from the game start, not from the move made at 1 s: switches report
        // how long the mode lasted, not the pause since the last move.
        QCOMPARE(g.view.get("lbl_duration"), std::string("Switch to eMode after 2.5 sec. of pMode"));
        QCOMPARE(g.view.get("lblMoves"), std::string());
        QCOMPARE(g.view.get("lbl_eCount"), std::string("0"));
        QCOMPARE(g.view.get("lbl_pCount"), std::string("1"));
        QCOMPARE(f.sound.last(), std::string("goIn.wav"));
        // The keyboard's auto-repeat sends further presses while SHIFT is held.
        g.keyDown(Shift, 1);
        g.keyDown(Shift, 1);
        // Two repeated presses came after the first, yet one switch is counted: a press while
        // already exploring must not enter the mode again.
        QCOMPARE(g.trial().eSwitches(), int16_t(1));
        g.Move(2, 1, 2);
        at(f, g, 3);
        g.Move(3, 3, 2);
        // The two explore moves lead from 120 000 300 over 100 200 300 to 100 230 000. The text is
        // kept because the switch record is compared with it below.
        const std::string lastExplored = g.stateText();
        at(f, g, 4.25);
        // One more repeat just before the release shows that it neither restarts the mode time nor
        // counts a switch: 4.25 - 2.5 gives the 1.75 seconds checked below.
        g.keyDown(Shift, 1);
        g.keyUp(Shift, 0);
        QCOMPARE(modeText(g.devMode()), std::string("pragmatic"));
        QCOMPARE(g.stateText(), before);
        // Leaving explore mode resets the current trace (eCount 0) but keeps the total of explore
        // moves, here 2. The solve-mode count stays at 1 throughout.
        QCOMPARE(g.eTotal(), int16_t(2));
        QCOMPARE(g.trial().eSwitches(), int16_t(1));
        QCOMPARE(g.moves(), int16_t(1));
        QCOMPARE(g.eCount(), 0LL);
        QCOMPARE(g.view.get("lblMoveFeedback"), std::string("Switching back to Move 1 in Solution mode"));
        QCOMPARE(g.view.get("lblThisMove"), std::string("Switched: epistemic > pragmatic mode"));
        QCOMPARE(g.view.get("lbl_duration"), std::string("Switch to pMode after 1.75 sec. of eMode"));
        QCOMPARE(g.view.get("lbl_eTotal"), std::string("2"));
        QCOMPARE(g.view.get("lbl_eCount"), std::string("0"));
        QCOMPARE(g.view.get("lbl_eCurrentMax"), std::string("0"));
        QCOMPARE(g.view.get("lbl_pCount"), std::string("1"));
        QCOMPARE(f.sound.last(), std::string("goOut.wav"));
        for (const char* b : {"cmdbb", "cmdb", "cmdf", "cmdff"}) QVERIFY2(!g.view.isEnabled(b), b);
        // A switch is recorded under the mode it leads to, while an explore move has the same
        // event name as a solve move and differs by its mode alone. Records 2 and 5 are the two
        // switches, which is why the checks below use those indexes.
        QCOMPARE(rec.eventsAndModes(), (std::vector<std::string>{
                                           "Start_Trial pragmatic", "Move_to_new_State pragmatic",
                                           "pragmatic_>_epistemic epistemic", "Move_to_new_State epistemic",
                                           "Move_to_new_State epistemic", "epistemic_>_pragmatic pragmatic"}));
        QCOMPARE(rec.records[2].duration.toDouble(), 2.5);
        QCOMPARE(rec.records[5].duration.toDouble(), 1.75);
        // The record of the return holds the last explored position, not the restored one,
        // although the view already shows the restored position by now.
        QCOMPARE(rec.records[5].state, lastExplored);
        // The next solve-mode move continues from the position before SHIFT.
        g.Move(2, 1, 2);
        // Number 2 proves that explore moves do not advance the solve count. The move itself also
        // depends on the restore: in the explored position disc 2 lies on tower B, so moving it
        // from A would be refused.
        QCOMPARE(g.view.get("lblMoves"), std::string("Move 2:"));
        QCOMPARE(g.view.get("txtState"), std::string("1>3: 100 200 300"));
    }

    void epistemicDisabledIgnoresShiftButNotTheOptions() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.mToggleEpistemicMode_Click();
        QCOMPARE(g.view.get("lblFeedback"), std::string("Epistemic mode disabled."));
        // Counted after the menu click, so that a sound played by the toggle itself cannot hide or
        // mimic one from the ignored SHIFT press.
        const size_t sounds = f.sound.played.size();
        g.keyDown(Shift, 1);
        QCOMPARE(modeText(g.devMode()), std::string("pragmatic"));
        QCOMPARE(g.trial().eSwitches(), int16_t(0));
        QCOMPARE(f.sound.played.size(), sounds);
        g.optEpistemic_Click();
        QCOMPARE(modeText(g.devMode()), std::string("epistemic"));
        // Releasing SHIFT must not end an exploration that was entered by the option button while
        // the key is disabled. With the key enabled, a press and release do end it, as the next
        // test shows.
        g.keyUp(Shift, 0);
        QCOMPARE(modeText(g.devMode()), std::string("epistemic"));
        g.optPragmatic_Click();
        QCOMPARE(modeText(g.devMode()), std::string("pragmatic"));
        g.mToggleEpistemicMode_Click();
        QCOMPARE(g.view.get("lblFeedback"), std::string("Epistemic mode enabled."));
        g.keyDown(Shift, 1);
        QCOMPARE(modeText(g.devMode()), std::string("epistemic"));
    }

    void exploreByOptionThenShiftTapReturnsOnRelease() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.optEpistemic_Click();
        g.lbl_zone_Click(1);  // a disc held when leaving explore mode is let go
        QVERIFY(g.discLifted());
        // The press finds the game already exploring, so the switch count stays at 1. The release
        // still leads back to solve mode, whichever way exploration was entered.
        g.keyDown(Shift, 1);
        QCOMPARE(g.trial().eSwitches(), int16_t(1));
        QCOMPARE(modeText(g.devMode()), std::string("epistemic"));
        g.keyUp(Shift, 0);
        QCOMPARE(modeText(g.devMode()), std::string("pragmatic"));
        // The held disc is let go in two respects, the lifted flag and the hover picture over
        // tower A, and the position is the full start stack again.
        QVERIFY(!g.discLifted());
        QCOMPARE(g.view.HoverDisc[1], std::string());
        QCOMPARE(g.stateText(), std::string(Start3));
        // Switch requests in the wrong mode do nothing.
        g.optPragmatic_Click();
        // The label still shows the text of the switch made by the key release, which proves that
        // the second request wrote nothing.
        QCOMPARE(g.view.get("lblThisMove"), std::string("Switched: epistemic > pragmatic mode"));
        QCOMPARE(g.trial().eSwitches(), int16_t(1));
    }

    void arrowKeys_data() {
        QTest::addColumn<int>("explored");  // explore moves made while SHIFT is held
        QTest::addColumn<int>("stepsBack"); // "<" clicks before the key
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shiftState");
        // The index of the trace position expected after the key, with 0 for the start. Before the
        // key the position is explored - stepsBack, so a row where both are equal expects the key
        // to do nothing.
        QTest::addColumn<int>("shown");
        QTest::newRow("SHIFT+Left with < disabled") << 0 << 0 << Left << 1 << 0;
        QTest::newRow("SHIFT+Left") << 2 << 0 << Left << 1 << 1;
        QTest::newRow("Left without SHIFT") << 2 << 0 << Left << 0 << 2;
        // State 1 is SHIFT alone. With a further modifier, here 3, the key is ignored, so the
        // state has to match exactly and not merely contain SHIFT.
        QTest::newRow("CTRL+SHIFT+Left") << 2 << 0 << Left << 3 << 2;
        QTest::newRow("SHIFT+Right with > disabled") << 2 << 0 << Right << 1 << 2;
        // Two moves and two steps back leave the trace at 0 with both later positions kept, so one
        // step right leads to 1.
        QTest::newRow("SHIFT+Right") << 2 << 2 << Right << 1 << 1;
        QTest::newRow("Right without SHIFT") << 2 << 2 << Right << 0 << 0;
    }
    void arrowKeys() {
        QFETCH(int, explored);
        QFETCH(int, stepsBack);
        QFETCH(int, key);
        QFETCH(int, shiftState);
        QFETCH(int, shown);
        Fakes f;
        HanoiGame g;
        start(g);
        // Indexed by the trace position: the start, then the positions after the first and second
        // move of Solution3. A row that explores more than two moves would need further entries
        // here.
        const std::vector<std::string> states = {Start3, "1>3: 120 000 300", "1>3: 100 200 300"};
        g.keyDown(Shift, 1);
        play(g, MoveList(Solution3.begin(), Solution3.begin() + explored));
        for (int i = 0; i < stepsBack; ++i) g.cmdb_Click();
        // Taken after the steps back, because each "<" click plays a sound of its own and only the
        // key's sound is of interest.
        const size_t sounds = f.sound.played.size();
        g.keyDown(key, shiftState);
        QCOMPARE(g.eCount(), static_cast<long long>(shown));
        QCOMPARE(g.stateText(), states[shown]);
        // One more sound is expected exactly when the position changes. SHIFT+Left goes from 2 - 0
        // = 2 to 1 and adds one; Left without SHIFT stays at 2 and adds none.
        QCOMPARE(f.sound.played.size(), sounds + (shown != explored - stepsBack ? 1 : 0));
        QCOMPARE(modeText(g.devMode()), std::string("epistemic"));
    }

    void historyStepsShowTheTrace() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.optEpistemic_Click();
        play(g, {{3, 1, 3}, {2, 1, 2}, {3, 3, 2}});
        g.Move(1, 1, 2);  // refused; the steps leave the error line alone
        const std::string error = g.view.get("lblError");
        QVERIFY(!error.empty());
        // currentState() keeps the position last built by a move, while stateText() follows the
        // step being shown. The test keeps the former to prove that stepping does not rebuild it.
        const std::string state = g.currentState();
        struct Expect {
            // A pointer to the button's handler lets one loop press four different buttons and
            // check them all in the same way.
            void (GameBody::*click)();
            const char* sound;
            int shown;
            const char* text;
            const char* position;
            bool back, forward;
        };
        // The rows depend on each other and must keep their order: from position 3 the steps lead
        // to 2, 0, 1 and back to 3. Each text names the move that led to the shown position, so
        // position 0 has none. At either end the two buttons pointing further that way are off.
        const Expect steps[] = {
            {&GameBody::cmdb_Click, "clack.wav", 2, "Disc 2 from Tower A to Tower B", "1>3: 100 200 300", true, true},
            {&GameBody::cmdbb_Click, "kloink.wav", 0, "", Start3, false, true},
            {&GameBody::cmdf_Click, "clack.wav", 1, "Disc 3 from Tower A to Tower C", "1>3: 120 000 300", true, true},
            {&GameBody::cmdff_Click, "kloink.wav", 3, "Disc 3 from Tower C to Tower B", "1>3: 100 230 000", true, false},
        };
        for (const Expect& e : steps) {
            (g.*e.click)();
            QCOMPARE(f.sound.last(), std::string(e.sound));
            QCOMPARE(g.view.get("lblMoves"), "Exploration move " + std::to_string(e.shown) + ":");
            QCOMPARE(g.view.get("lblMoveFeedback"), std::string(e.text));
            QCOMPARE(g.view.get("lblThisMove"), std::string(e.text));
            QCOMPARE(g.view.get("lbl_eCount"), "eCount = " + std::to_string(e.shown));
            QCOMPARE(g.stateText(), std::string(e.position));
            QCOMPARE(g.view.isEnabled("cmdbb"), e.back);
            QCOMPARE(g.view.isEnabled("cmdb"), e.back);
            QCOMPARE(g.view.isEnabled("cmdf"), e.forward);
            QCOMPARE(g.view.isEnabled("cmdff"), e.forward);
        }
        // Steps count nothing and keep the error line and the state last built.
        QCOMPARE(g.eTotal(), int16_t(3));
        // The highest reachable step stays 3 while the shown step goes up and down, as it is what
        // ">" and ">>" can still return to.
        QCOMPARE(g.eCurrentMax(), 3LL);
        QCOMPARE(g.view.get("lblError"), error);
        QCOMPARE(g.currentState(), state);
        // In solve mode the steps do nothing.
        g.optPragmatic_Click();
        g.cmdb_Click();
        QCOMPARE(g.stateText(), std::string(Start3));
        // The last sound is still that of the mode switch, so the "<" click in solve mode did not
        // even play its click sound.
        QCOMPARE(f.sound.last(), std::string("goOut.wav"));
    }

    void newMoveAfterSteppingBackCutsTheTrace() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.keyDown(Shift, 1);
        play(g, {{3, 1, 3}, {2, 1, 2}, {3, 3, 2}});
        g.cmdb_Click();
        g.cmdb_Click();
        g.Move(3, 3, 1);
        // Two steps back from 3 lead to position 1. The new move is stored as position 2 and the
        // old positions 2 and 3 are dropped. It happens to rebuild the start position, which is
        // still appended: the trace keeps repeated positions.
        QCOMPARE(g.trace().eStates, (std::vector<std::string>{Start3, "1>3: 120 000 300", "1>3: 123 000 000"}));
        QCOMPARE(g.eCurrentMax(), 2LL);
        // The total counts every explore move ever made, 3 + 1 = 4, including the two that were
        // cut from the trace. Compare eCurrentMax, which falls from 3 to 2.
        QCOMPARE(g.eTotal(), int16_t(4));
        QCOMPARE(g.view.get("lbl_eCurrentMax"), std::string("2"));
        QCOMPARE(g.view.get("lbl_eCount"), std::string("2"));
        QCOMPARE(g.view.get("lblMoves"), std::string("Exploration move 2:"));
        QVERIFY(!g.view.isEnabled("cmdf"));
        QVERIFY(!g.view.isEnabled("cmdff"));
        QVERIFY(g.view.isEnabled("cmdb"));
    }

    void switchingBackFromAnEarlierStepRestoresTheStart() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        start(g, rec, "3", "Experiment");
        g.Move(3, 1, 3);
        g.optEpistemic_Click();
        play(g, {{2, 1, 2}, {3, 3, 2}, {1, 1, 3}});
        g.cmdb_Click();
        g.cmdb_Click();
        QCOMPARE(g.eCount(), 1LL);
        g.optPragmatic_Click();
        // The position from before the exploration, not the step being shown, which is 1>3: 100
        // 200 300.
        QCOMPARE(g.stateText(), std::string("1>3: 120 000 300"));
        QCOMPARE(rec.records.back().event, std::string("epistemic_>_pragmatic"));
        // The record takes the position after the third explore move, although the view had
        // stepped back to the first. Stepping through the trace does not change what is recorded
        // as the last explored position.
        QCOMPARE(rec.records.back().state, std::string("1>3: 000 230 100"));
    }

    void copyAndPasteInExploreModeOnlyShowTheNotice() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.Move(3, 1, 3);
        g.mCopyCurrentState_Click();
        g.keyDown(Shift, 1);
        g.Move(2, 1, 2);
        g.mCopyCurrentState_Click();
        g.mRestoreCopiedState_Click();
        // One notice for the copy and one for the paste.
        QCOMPARE(f.dialogs.messages.size(), size_t(2));
        for (const auto& m : f.dialogs.messages) {
            QCOMPARE(m.text,
                     std::string("In exploration mode, a history trace is available by using the Left/Right-arrow keys."));
            QCOMPARE(m.title, std::string("Notice"));
            QVERIFY(m.icon == platform::Icon::Information);
        }
        // The copy made in solve mode after move 1 survives the refused copy, and the refused
        // paste leaves the explored position as it was.
        QCOMPARE(g.copiedMove(), 1LL);
        QCOMPARE(g.stateText(), std::string("1>3: 100 200 300"));
    }

    // Scoring and timing -------------------------------------------------------------

    // 3 discs solved in 7 moves at 23 s, the clock ticking every half second.
    void scoreWithTimePenalties_data() {
        QTest::addColumn<bool>("movesAndTime");
        QTest::addColumn<QStringList>("factors");  // typed into the box and read, in order
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("moves only") << false << QStringList{} << 7 << QStringList{};
        // With the factor not typed, 5 applies: four points up to the solution at 23 s, so 7 moves
        // + 4 = 11. Factor 3 gives points at 3, 6, 9, 12, 15, 18 and 21 s, so 7 + 7 = 14.
        QTest::newRow("factor 5: points at 5, 10, 15, 20 s") << true << QStringList{} << 11 << QStringList{};
        QTest::newRow("factor 0: no points") << true << QStringList{"0"} << 7 << QStringList{};
        QTest::newRow("abc keeps the factor 3 read before")
            << true << QStringList{"3", "abc"} << 14 << QStringList{"Error setting Time_Cost_Factor (as Integer)."};
        // A half is rounded to the even neighbour, so 2.5 becomes 2 and not 3. Points then come at
        // 2, 4 and so on up to 22 s, which are eleven: 7 + 11 = 18.
        QTest::newRow("2.5 is read as 2") << true << QStringList{"2.5"} << 18 << QStringList{};
    }
    void scoreWithTimePenalties() {
        QFETCH(bool, movesAndTime);
        QFETCH(QStringList, factors);
        QFETCH(int, score);
        QFETCH(QStringList, messages);
        Fakes f;
        HanoiGame g;
        start(g, "3", "Experiment");
        if (movesAndTime) g.OptionMovesAndTime_Click();
        for (const QString& factor : factors) {
            g.view.text["txtTime_Cost_Factor"] = factor.toStdString();
            // The box is read by this call, so it has to follow each text. In the "abc" row the
            // first call stores 3, and the second reports the error and leaves 3 in force.
            g.Read_Time_Cost_Factor();
        }
        // One time for each move of Solution3, in seconds after the start and rising. A longer
        // solution would need more entries, as the loop indexes this array by move.
        const double moveTimes[] = {1, 4, 7, 11, 14, 18, 23};
        for (size_t i = 0; i < Solution3.size(); ++i) {
            tickUntil(f, g, moveTimes[i]);
            const auto& [d, from, to] = Solution3[i];
            g.Move(d, from, to);
            // Without time costs the score has to equal the move count after each single move, not
            // just at the end.
            if (!movesAndTime) QCOMPARE(g.trial().score(), g.moves());
        }
        QCOMPARE(g.trial().score(), int16_t(score));
        QCOMPARE(g.view.get("lblScore"), "Score=" + std::to_string(score) + "!");
        // The clock stands still after the solution.
        tickUntil(f, g, 30);
        // Ticks up to 30 s would have added points at 25 and 30 s with factor 5, and would have
        // moved the shown time on from 23 s.
        QCOMPARE(g.trial().score(), int16_t(score));
        QCOMPARE(g.view.get("lblTime"), std::string("23 s"));
        QStringList shown;
        for (const auto& m : f.dialogs.messages) shown << QString::fromStdString(m.text);
        QCOMPARE(shown, messages);
    }

    void tickActsOncePerShownSecond() {
        Fakes f;
        HanoiGame g;
        start(g);
        g.OptionMovesAndTime_Click();
        // The time is one tick short of the penalty at 5 s. Rounding 4.5 up would show 5 and give
        // the point too early.
        at(f, g, 4.5);  // 4.5 is shown as 4: a half goes to the even neighbour
        g.Timer1_Timer();
        QCOMPARE(g.view.get("lblTime"), std::string("4 s"));
        at(f, g, 5);
        g.Timer1_Timer();
        QCOMPARE(g.view.get("lblTime"), std::string("5 s"));
        QCOMPARE(g.trial().score(), int16_t(1));
        QCOMPARE(g.view.get("lblScore"), std::string("1"));
        QCOMPARE(f.sound.last(), std::string("clack.wav"));
        const size_t sounds = f.sound.played.size();
        // A second tick at 5 s and one at 5.4 s, also shown as 5, must not charge the same second
        // again. Without this rule two ticks a second would double the penalties.
        g.Timer1_Timer();
        at(f, g, 5.4);
        g.Timer1_Timer();
        QCOMPARE(g.trial().score(), int16_t(1));
        QCOMPARE(f.sound.played.size(), sounds);
        // A move then shows the penalty point on top of the moves.
        g.Move(3, 1, 3);
        // One point for the fifth second and one for the move.
        QCOMPARE(g.view.get("lblScore"), std::string("2"));
    }

    void modeTimes_data() {
        QTest::addColumn<double>("solve1");
        QTest::addColumn<double>("explore");
        QTest::addColumn<double>("solve2");
        QTest::addColumn<QString>("pTime");
        QTest::addColumn<QString>("eTime");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("trialTime");
        QTest::newRow("10 + 4 + 6") << 10.0 << 4.0 << 6.0 << "pTime = 16" << "eTime = 4" << "Sum = 20"
                                    << "TrialTime = 20 sec";
        // These fractions are exact in binary, so the sums have no rounding noise in the label
        // texts: 10.25 + 6.125 = 16.375, and with 3.5 more 19.875.
        QTest::newRow("fractions") << 10.25 << 3.5 << 6.125 << "pTime = 16.375" << "eTime = 3.5" << "Sum = 19.875"
                                   << "TrialTime = 19.875 sec";
    }
    void modeTimes() {
        QFETCH(double, solve1);
        QFETCH(double, explore);
        QFETCH(double, solve2);
        QFETCH(QString, pTime);
        QFETCH(QString, eTime);
        QFETCH(QString, sum);
        QFETCH(QString, trialTime);
        Fakes f;
        HanoiGame g;
        start(g);
        play(g, MoveList(Solution3.begin(), Solution3.begin() + 3));
        at(f, g, solve1);
        g.optEpistemic_Click();
        // Disc 1 can go to C because the first three moves have left C empty. The switch back
        // undoes this, so the solution goes on with its fourth move.
        g.Move(1, 1, 3);
        at(f, g, solve1 + explore);
        g.optPragmatic_Click();
        // Stops before the last move, so that the solving move can be made at its own time.
        play(g, MoveList(Solution3.begin() + 3, Solution3.end() - 1));
        at(f, g, solve1 + explore + solve2);
        g.Move(3, 1, 3);
        QCOMPARE(QString::fromStdString(g.view.get("lbl_pTime")), pTime);
        QCOMPARE(QString::fromStdString(g.view.get("lbl_eTime")), eTime);
        QCOMPARE(QString::fromStdString(g.view.get("lbl_peTimes")), sum);
        QCOMPARE(QString::fromStdString(g.view.get("lbl_TrialTime")), trialTime);
        // The duration at the solution runs from the return to solve mode, 6 s in the first row,
        // while pTime adds up both solve periods, 10 + 6 = 16.
        QCOMPARE(g.view.get("lbl_duration"), "Solution at " + secondsText(solve2) + " sec. of pMode");
        // The trial's total contains the explore move, 7 + 1 = 8, which pCount and
        // eCount_thisTrial list separately.
        QCOMPARE(g.view.get("lbl_TrialMoves"), std::string("TrialMoves = 8"));
        QCOMPARE(g.view.get("lbl_pMoves"), std::string("pCount = 7"));
        QCOMPARE(g.view.get("lbl_eSwitches"), std::string("eSwitches = 1"));
        QCOMPARE(g.view.get("lbl_eMoves"), std::string("eCount_thisTrial = 1"));
    }

    // The first move is made at 3.2 s; before it, optionally, tower clicks in explore mode
    // (lift at 1.5 s, drop at 2 s).
    void firstDiscDropLatency_data() {
        QTest::addColumn<bool>("exploreClicksFirst");
        QTest::addColumn<bool>("byTowerClicks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tower clicks") << false << true << "f_dd_l = 3.2";
        // A typed move lifts and drops no disc with the mouse, so the latency stays 0 even though
        // a move was made.
        QTest::newRow("typed") << false << false << "f_dd_l = 0";
        QTest::newRow("explore clicks, then typed") << true << false << "f_dd_l = 2";
        // After a switch the solve-mode clicks no longer count.
        QTest::newRow("explore clicks, then tower clicks") << true << true << "f_dd_l = 2";
    }
    void firstDiscDropLatency() {
        QFETCH(bool, exploreClicksFirst);
        QFETCH(bool, byTowerClicks);
        QFETCH(QString, shown);
        Fakes f;
        HanoiGame g;
        start(g);
        if (exploreClicksFirst) {
            g.keyDown(Shift, 1);
            at(f, g, 1.5);
            g.lbl_zone_Click(1);
            at(f, g, 2);
            g.lbl_zone_Click(2);
            // The release takes back the explored drop, so disc 3 is on A again for the first
            // solve move. The latency of 2 s taken in explore mode stays.
            g.keyUp(Shift, 0);
        }
        if (byTowerClicks) {
            at(f, g, 2.5);
            // Lifting at 2.5 s and dropping at 3.2 s gives 3.2: the drop ends the latency, not the
            // lift.
            g.lbl_zone_Click(1);
            at(f, g, 3.2);
            g.lbl_zone_Click(3);
        } else {
            at(f, g, 3.2);
            g.view.text["txtSyntax"] = "3c";
            g.cmdDo_Click();
        }
        QCOMPARE(g.moves(), int16_t(1));
        // Later clicks do not count.
        g.lbl_zone_Click(1);
        g.lbl_zone_Click(2);
        // The two clicks above have already moved disc 2 from A to B, the second move of the
        // solution, so play goes on with the third.
        play(g, MoveList(Solution3.begin() + 2, Solution3.end()));
        QCOMPARE(QString::fromStdString(g.view.get("lbl_first_disc_drop_latency")), shown);
    }

    void finalScore_data() {
        QTest::addColumn<bool>("detour");  // two extra moves: the first disc out and back
        QTest::addColumn<double>("solvedAt");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("time");
        QTest::newRow("7 moves") << false << 12.5 << "Final score: 100%" << "12 s";
        // The share of the shortest solution: 7 of 9 moves is 77.8%. The shown times round a half
        // to the even neighbour, 13.5 to 14 and 12.5 in the row above to 12.
        QTest::newRow("9 moves") << true << 13.5 << "Final score: 77.8%" << "14 s";
    }
    void finalScore() {
        QFETCH(bool, detour);
        QFETCH(double, solvedAt);
        QFETCH(QString, score);
        QFETCH(QString, time);
        Fakes f;
        HanoiGame g;
        start(g);
        g.OptionMovesAndTime_Click();  // penalty points do not enter the final score
        tickUntil(f, g, 6);
        // Disc 3 returns to A, so the full solution can follow from the start position after two
        // wasted moves.
        if (detour) play(g, {{3, 1, 2}, {3, 2, 1}});
        play(g, MoveList(Solution3.begin(), Solution3.end() - 1));
        at(f, g, solvedAt);
        g.Move(3, 1, 3);
        // Makes sure that a penalty point was really charged, at 5 s. Otherwise the percentage
        // below would prove nothing about leaving penalties out.
        QVERIFY(g.trial().score() > g.moves());
        QCOMPARE(QString::fromStdString(g.view.get("lblScore")), score);
        QCOMPARE(QString::fromStdString(g.view.get("lblTime")), time);
    }
};

// Supplies main() without creating an application object, which these tests do not need. The class
// is declared in a .cpp file, so its generated moc code has to be included below it.
QTEST_APPLESS_MAIN(TestGameModesScoring)
#include "tst_game_modes_scoring.moc"
