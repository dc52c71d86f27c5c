// The Hanoi game through the trials of an experiment: what it hands the recorder, the
// next-trial button with its reminders and hand-overs, and preset towers that are missing.
#include <QtTest>

#include "support/game_fixture.h"

using namespace fixture;
using platform::Fakes;

namespace {

// An experiment game of `discs` discs in the given phase with the recorder attached.
void startExperiment(HanoiGame& g, FakeRecorder& rec, const char* discs, int16_t practiceOver, int16_t trials,
                     int16_t instruction = 1) {
    // The settings are shared between tests, so they are reset first. They are then filled in
    // before Form_Load, because a game keeps the running mode it opened with.
    resetSettings();
    GlobalSettings& s = settings();
    s.Running_mode = "Experiment";
    s.nr_discs = discs;
    s.Sounds_On = -1;
    s.Practice_Over = practiceOver;
    // New_Game moves this on to 1 when the practice is over; a practice game stays at trial 0.
    s.Current_Trial = 0;
    s.Nr_of_Trials = trials;
    s.Group = 3;
    s.Group_Device = 2;
    s.Group_Instruction = instruction;
    // The recorder is attached before New_Game, which already reports Start_Trial and the opened
    // trial to it.
    g.setRecorder(&rec);
    g.Form_Load();
    g.New_Game();
}

// Moves are {disc, from, to}, with disc 1 the largest and towers 1 to 3 for A to C. Two discs take
// at least 2^2 - 1 = 3 moves, so this is a shortest solution.
const MoveList Solve2 = {{2, 1, 2}, {1, 1, 3}, {2, 2, 3}};

}  // namespace

class TestTrialFlow : public QObject {
    Q_OBJECT

private slots:
    void practiceTrialHandsOverToTheInstructions() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        startExperiment(g, rec, "2", 0, 3);
        QCOMPARE(rec.openedTrials, std::vector<int16_t>{0});
        QCOMPARE(rec.events(), std::vector<std::string>{"Start_Trial"});
        play(g, Solve2);
        QCOMPARE(rec.events().back(), std::string("Problem_Solved"));
        QCOMPARE(int(rec.groups.size()), 3);
        // One group is recorded per move and holds the count reached so far: 1, 2, 3.
        for (int k = 0; k < 3; ++k) QCOMPARE(int(rec.groups[k].moves), k + 1);
        QCOMPARE(int(rec.solved.size()), 1);
        QCOMPARE(int(rec.solved[0].trial), 0);
        QCOMPARE(int(rec.solved[0].discs), 2);
        QVERIFY(g.view.isEnabled("cmdNext"));
        // After practice the button leads to the instructions, closes the trial's records and sets
        // Practice_Over to -1, the value that later makes New_Game start numbered trials. No
        // reminder is shown on this path.
        QCOMPARE(g.cmdNext_Click(), trials::Next::Instructions);
        QCOMPARE(rec.closed, 1);
        QCOMPARE(int(settings().Practice_Over), -1);
        QVERIFY(f.dialogs.messages.empty());
    }

    // The clock runs 1 s in solve mode, 2 s exploring, 1 s exploring again and 2 s in solve mode,
    // so the 6 s of the trial split into 3 s for each mode.
    void aMainTrialResultCountsBothModes() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        startExperiment(g, rec, "2", -1, 3);
        QCOMPARE(int(settings().Current_Trial), 1);
        // Two explore moves with SHIFT held, then back; another switch without moves.
        f.clock.advance(1);
        g.keyDown(16, 1);
        f.clock.advance(0.5);
        g.Move(2, 1, 2);
        g.Move(2, 2, 3);
        f.clock.advance(1.5);
        g.keyUp(16, 0);
        // SHIFT goes down again at the same instant it came up, so no solve time passes between
        // the two explore phases.
        g.keyDown(16, 1);
        f.clock.advance(1);
        g.keyUp(16, 0);
        // Two groups for two explore moves: the mode switches themselves add none.
        QCOMPARE(int(rec.groups.size()), 2);
        QCOMPARE(int(rec.groups[1].moves), 0);  // explore moves leave the solve-mode count
        QCOMPARE(rec.groups[1].mode, std::string("epistemic"));
        f.clock.advance(2);
        play(g, Solve2);
        QCOMPARE(int(rec.solved.size()), 1);
        const TrialResult& r = rec.solved[0];
        QCOMPARE(int(r.trial), 1);
        QCOMPARE(int(r.discs), 2);
        QCOMPARE(int(r.source), 1);
        QCOMPARE(int(r.target), 3);
        // Entries into explore mode are counted, even the second one, in which no disc was moved.
        QCOMPARE(int(r.eSwitches), 2);
        QCOMPARE(r.pCount, 3LL);
        QCOMPARE(int(r.eTotal), 2);
        // The trial's total takes in both modes: 2 explore moves and 3 solve moves.
        QCOMPARE(int(r.trialMoves), 5);
        QCOMPARE(r.trialTime, 6.0);
        QCOMPARE(r.eTime, 3.0);
        QCOMPARE(r.pTime, 3.0);
        std::vector<std::string> switches;
        // Only the switch events have "_>_" in their names. Each carries the mode just entered, so
        // the label and the mode must change together.
        for (const auto& e : rec.eventsAndModes())
            if (e.find("_>_") != std::string::npos) switches.push_back(e);
        QCOMPARE(switches, (std::vector<std::string>{"pragmatic_>_epistemic epistemic", "epistemic_>_pragmatic pragmatic",
                                                      "pragmatic_>_epistemic epistemic",
                                                      "epistemic_>_pragmatic pragmatic"}));
    }

    void nextButtonRemindsAndStartsTheNextTrial() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        // Instruction group 2 is the one whose reminders are checked here; five trials give an odd
        // number to halve.
        startExperiment(g, rec, "2", -1, 5, 2);
        for (int trial = 1; trial <= 5; ++trial) {
            QCOMPARE(int(settings().Current_Trial), trial);
            QVERIFY(!g.view.isEnabled("cmdNext"));
            play(g, Solve2);
            // Messages pile up over the whole run, so the count before the click shows whether
            // this click added one.
            const size_t shown = f.dialogs.messages.size();
            const trials::Next next = g.cmdNext_Click();
            QCOMPARE(rec.closed, trial);
            // The last trial has no successor to announce: the button ends the form without a
            // message.
            if (trial == 5) {
                QCOMPARE(next, trials::Next::EndForm);
                QCOMPARE(f.dialogs.messages.size(), shown);
                break;
            }
            QCOMPARE(next, trials::Next::NextTrial);
            QCOMPARE(f.dialogs.messages.size(), shown + 1);
            const auto& box = f.dialogs.messages.back();
            QCOMPARE(box.title, "Loading TRIAL " + std::to_string(trial + 1) + " of 5");
            // Half of 5 trials is 2.5, printed unrounded. After trials 1 and 2 the reminder speaks
            // of that last half; after trials 3 and 4 it speaks of the next trial.
            QCOMPARE(box.text, std::string(trial <= 2 ? "Please remember:\r\nTry to minimize the number of moves on the "
                                                        "LAST 2.5 trials!"
                                                      : "Please remember:\r\nTry to minimize the moves on the NEXT trial!"));
        }
        QCOMPARE(rec.openedTrials, (std::vector<int16_t>{1, 2, 3, 4, 5}));
    }

    // Restarting the only trial pushes Current_Trial to 2 while Nr_of_Trials is 1. The end must
    // therefore be recognised beyond the last trial too; a test for equality would let the run go
    // on.
    void aTrialStartedBeyondTheLastStillEndsTheRun() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        startExperiment(g, rec, "2", -1, 1);
        g.New_Game();  // "&Initialize" in the last trial
        QCOMPARE(int(settings().Current_Trial), 2);
        play(g, Solve2);
        QCOMPARE(int(rec.solved.back().trial), 2);
        QCOMPARE(g.cmdNext_Click(), trials::Next::EndForm);
    }

    void presetWithoutTowersForTheTrialGoesFromAToC() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        startExperiment(g, rec, "3", -1, 1);
        settings().Source_Target_Mode = "preset";
        settings().Source_Sequence = {3, 2};
        settings().Target_Sequence = {2, 1};
        // Towers B and A are set first, so finding A and C afterwards proves that the fallback
        // chose them and that they are no leftovers.
        g.setSourceAndTarget(2, 1);
        g.New_Game();  // trial 2 of 1: no sequence
        QCOMPARE(int(g.sourceTower()), 1);
        QCOMPARE(int(g.targetTower()), 3);
        QCOMPARE(int(g.helpTower()), 2);
        QCOMPARE(g.view.get("lblFeedback"), std::string("No preset towers for trial 2: from A to C."));
        // The state text is source>target, then the discs on A, B and C from the bottom up, with 0
        // for a free place.
        QCOMPARE(g.view.get("txtState"), std::string("1>3: 123 000 000"));
    }

    void testModeRecordsNothing() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        start(g, rec, "2");
        play(g, Solve2);
        // A recorder is attached here as well, so the empty lists come from the running mode and
        // not from a missing receiver.
        QVERIFY(rec.records.empty() && rec.groups.empty() && rec.solved.empty() && rec.openedTrials.empty());
        QVERIFY(!g.view.isEnabled("cmdNext"));
    }

    // The start menu sets "Test" whenever it loads ("Load menu" during a trial) and toggles the
    // running mode: a window keeps the mode it opened with, so a trial keeps its records and
    // its next-trial button, and a test game never writes into data files.
    void aGameKeepsTheRunningModeItOpenedWith_data() {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("changedTo");
        QTest::newRow("trial, menu loaded") << "Experiment" << "Test";
        QTest::newRow("test game, mode toggled") << "Test" << "Experiment";
    }
    void aGameKeepsTheRunningModeItOpenedWith() {
        QFETCH(QString, opened);
        QFETCH(QString, changedTo);
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        startExperiment(g, rec, "2", 0, 3);
        if (opened == "Test") {
            // Opening the experiment has already recorded a trial start. Assigning a fresh value
            // drops that but keeps the object at the address the game was given.
            rec = FakeRecorder{};
            start(g, "2");
        }
        // The mode changes after the game has opened and before its first move, so everything
        // checked below depends on the mode the game kept.
        settings().Running_mode = changedTo.toStdString();
        play(g, Solve2);
        const bool experiment = opened == "Experiment";
        QCOMPARE(!rec.solved.empty(), experiment);
        QCOMPARE(rec.groups.size(), size_t(experiment ? 3 : 0));
        QCOMPARE(g.view.isEnabled("cmdNext"), experiment);
        // A solved trial replaces the text of the last move with the result, while a test game
        // leaves that text standing.
        QCOMPARE(g.view.get("lblMoveFeedback"),
                 std::string(experiment ? "Problem solved in 3 moves!" : "Disc 2 from Tower B to Tower C"));
        if (experiment) {
            // The instructions and the next trial window open in the experiment's mode.
            QCOMPARE(g.cmdNext_Click(), trials::Next::Instructions);
            // The click writes the kept mode back to the settings, undoing the menu's "Test" for
            // the windows that follow.
            QCOMPARE(settings().Running_mode, std::string("Experiment"));
        }
    }
};

QTEST_APPLESS_MAIN(TestTrialFlow)
#include "tst_trial_flow.moc"
