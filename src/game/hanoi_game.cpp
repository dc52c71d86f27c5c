/*
 * Sets up the Hanoi window and runs its game from one start to the solution. openWindow copies the
 * options, configures the window by running mode and calls New_Game, which counts the trial,
 * chooses the towers, builds the first position and starts the clock last. The inherited puzzle
 * calls back into the overrides here for refusals, move texts, mode switches and the solution.
 * Times, score and records are kept in trial_, which reads this game's counters and writes its
 * labels. The running mode is taken from the settings once, in Form_Load, and later steps use that
 * copy.
 */
#include "game/hanoi_game.h"

#include <algorithm>

#include "base/global_settings.h"
#include "base/number_forms.h"
#include "puzzle/goals.h"
#include "puzzle/solver.h"
#include "puzzle/state_text.h"
#include "puzzle/towers.h"

namespace {
// The Hanoi window's puzzle area and its own answers where the windows differ.
BodyTraits hanoiTraits() {
    BodyTraits t;
    t.puzzle = HanoiGame::Geometry();
    t.pressWhileHeldDrops = false;
    t.countsFailedLifts = true;
    t.tracesDiscLifted = true;
    t.prontoRecordsEmptyTower = true;
    t.randomCountFactor = 10;
    return t;
}
}  // namespace

// The factor text has to be a whole number, because New_Game reads it through the trial and shows
// an error message otherwise. An option without an entry counts as unchecked, so the default
// option is set explicitly.
HanoiGame::HanoiGame() : PlainHanoiGame(hanoiTraits()) {
    // The scoring options only the Hanoi window has.
    view.text[key::txtTime_Cost_Factor] = "5";
    view.checked[key::OptionMovesOnly] = true;
}

bool HanoiGame::experiment() const { return RunningMode == RunMode::Experiment; }

void HanoiGame::Form_Load() {
    // openWindow relies on these starting values: both the epistemic switch and the menu command
    // are toggles, so they give the intended result only from a known state.
    EpistemicEnabled = -1;
    ShowMenus();
    nrDiscs_ = discsFromSettings();
    copyWindowOptions();
    RunningMode = runMode(settings().Running_mode);
}

void HanoiGame::openWindow() {
    Form_Load();
    // Without a host the window commands are skipped, and the rest of the opening still runs.
    auto window = [this](GameHost::WindowCommand c) {
        if (host_) host_->windowCommand(c);
    };
    const RunMode mode = RunningMode;
    if (mode == RunMode::Experiment) {
        window(GameHost::WindowCommand::MouseOnly);
        cmdDisableObjects_Click();
        window(GameHost::WindowCommand::ToggleBackground);
        // The command flips the flag, so it is called only while the flag is on; otherwise it
        // would enable the mode for this group.
        if (settings().Group_Device == 1 && EpistemicEnabled == -1) mToggleEpistemicMode_Click();
        // Form_Load has just shown the menus, so this toggle hides them.
        mMenus_Click();
        view.visible[key::lblMinimum] = false;
        view.visible[key::lblFeedback] = false;
    } else if (mode == RunMode::Test) {
        window(GameHost::WindowCommand::MouseAndSyntax);
        cmdDisableObjects_Click();
        window(GameHost::WindowCommand::ToggleBackground);
    } else {
        message("Error: Unknown Running_mode.");
        // With an unknown running mode no game is started: no trial is counted, no towers are
        // chosen and no clock runs.
        return;
    }
    view.Platform = "media/platform.gif";
    New_Game();
}

void HanoiGame::reportRefusal(const puzzle::Refusal& r) {
    setError(r.message);
    if (r.check == puzzle::SizeRule) {
        // A refused drop by the size rule is counted, recorded and timed.
        if (ErrorDrops < MaxCount) ++ErrorDrops;
        // Recorded for each refusal by the size rule, even once ErrorDrops has reached MaxCount
        // and stops rising.
        recordedRefusal("Error_illegal_drop", "Illegal Drop Error duration = ");
    }
    play(r.sound);
    if (r.redraw) Redraw_Discs();
}

// Disc 2 moved from tower 1 to 3 in a game from 1 to 3 gives "d2 t1 > t3 (1>3) ", with the space
// at the end.
std::string HanoiGame::moveCode(int16_t d, int16_t f, int16_t t) const {
    return "d" + std::to_string(d) + " t" + std::to_string(f) + " > t" + std::to_string(t) + " (" +
           std::to_string(SourceTower) + ">" + std::to_string(TargetTower) + ") ";
}

void HanoiGame::exploreEntered() {
    setText(key::lblMoveFeedback, traits_.exploreFeedback);
    trial_.exploreEntered();
}

bool HanoiGame::solvedInSolve() {
    // The times have to be closed first: the statistics, the final score and the recorded result
    // below all read the values this call fixes.
    trial_.closeTimes();
    // Practice runs as trial 0 and keeps its controls enabled after the solution. In a counted
    // trial they stay disabled until New_Game enables them again.
    if (settings().Current_Trial != 0) optDisabled_Click();
    play("klingklong.wav");
    view.TowerBackground[TargetTower] = "media/finished.gif";
    trial_.showStatistics();
    const RunMode mode = RunningMode;
    if (mode == RunMode::Test) {
        trial_.showFinalScore();
    } else if (mode == RunMode::Experiment) {
        setText(key::lblMoves, "");
        setText(key::lblMoveFeedback, "Problem solved in " + std::to_string(Moves) + " moves!");
        view.enabled[key::cmdNext] = true;
        view.focus = key::cmdNext;
        trial_.solvedInExperiment();
    } else {
        message("Unknown Running_mode.");
        return false;
    }
    return true;
}

void HanoiGame::showCounters() {
    setText(key::lbl_eCount, std::to_string(trace_.eCount));
    setText(key::lbl_eCurrentMax, std::to_string(trace_.eCurrentMax));
    setText(key::lbl_eTotal, std::to_string(eTotal_));
    setText(key::lbl_pCount, std::to_string(pCount_));
}

void HanoiGame::New_Game() {
    GlobalSettings& g = settings();
    // A demonstration skips the trial number, the counters and the clock, so it leaves the trial's
    // figures alone, but it still gets its towers, texts and a fresh position.
    if (!DemoRunning) {
        bool counted = true;
        // Practice_Over is 0 during practice, which holds the trial number at 0, and -1
        // afterwards, when each start adds one. Any other value shows a message and leaves the
        // number and counters as they are.
        if (g.Practice_Over == 0) {
            g.Current_Trial = 0;
        } else if (g.Practice_Over == -1) {
            ++g.Current_Trial;
        } else {
            message("Problem with trial incrementation.");
            counted = false;
        }
        if (counted) {
            trial_.Read_Time_Cost_Factor();
            resetCounters();
            trial_.reset();
            setText(key::FrameTrial, "Trial  " + std::to_string(g.Current_Trial));
            setText(key::lblMoves, "");
            showCounters();
            Minimum = static_cast<int16_t>(puzzle::hanoiMinimum(nrDiscs_));
            setText(key::lblMinimum, "Minimum = " + std::to_string(Minimum));
            // The final score divides this minimum by the moves made, so it has to follow the disc
            // count of the game being started.
            trial_.setScoringMinimum(Minimum);
        }
        trial_.opened(g.Current_Trial);
    }
    optEnabled_Click();
    view.enabled[key::cmdNext] = false;
    if (experiment() && g.Group_Instruction == 2)
        setText(key::Caption, "Trial " + std::to_string(g.Current_Trial) + " of " + std::to_string(g.Nr_of_Trials));
    // The towers have to be known before the steps below: the feedback text names the target, and
    // the first position stacks the discs on the source.
    chooseTowers();
    Draw_Hanoi_Poles();
    for (int t = 1; t <= 3; ++t) view.TowerBackground[t] = "";
    setText(key::lblMoveFeedback, "Try to move all discs to tower " + puzzle::towerLetter(TargetTower));
    if (nrDiscs_ == 5) DiscSuffix = "_5d";
    towers_ = puzzle::initialHanoiPosition(nrDiscs_, SourceTower);
    playStartSound();
    // The state text has to be rebuilt after towers_ is set, because it is shown and stored as the
    // start of the solve history right below.
    Build_State();
    setText(key::txtState, CurrentState);
    solveStates_.reset(CurrentState);
    if (pCount_ > 0) solveStates_.store(pCount_, CurrentState, "Initial state");
    setHistoryButtons(false, false);
    Redraw_Discs();
    // The clock starts after the tower prompts and the set-up, so time spent in those dialogs is
    // not counted. It also has to precede started(), which records the time elapsed since this
    // point.
    if (!DemoRunning) trial_.startClock();
    if (experiment()) trial_.started();
}

void HanoiGame::puzzleShown(double seconds) { trial_.puzzleShown(seconds); }

// Returns true only when out holds 1 to 3. An empty answer takes the given default, while "x"
// becomes 0 and "7" stays 7; both get the message and false, and the caller's loop asks again.
bool HanoiGame::askTower(const std::string& prompt, const std::string& title, int16_t empty, int16_t& out) {
    const std::string answer = input(prompt, title, "");
    if (answer.empty()) {
        out = empty;
    } else if (auto v = wholeFromText(answer)) {
        out = *v;
    } else {
        out = 0;  // not a number: asked again like an out-of-range answer
    }
    if (out < 1 || out > 3) {
        message("Please enter a value between 1 and 3.");
        return false;
    }
    return true;
}

void HanoiGame::chooseTowers() {
    GlobalSettings& g = settings();
    // An empty mode is written back to the settings as "default", so later readers see the mode
    // actually used.
    if (g.Source_Target_Mode.empty()) g.Source_Target_Mode = "default";
    const std::string& mode = g.Source_Target_Mode;
    if (mode == "default") {
        SourceTower = 1;
        TargetTower = 3;
    } else if (mode == "random") {
        SourceTower = drawTower();
        // The target is drawn again until it differs from the source: with source 2, draws of 2
        // and then 3 give target 3.
        do TargetTower = drawTower();
        while (TargetTower == SourceTower);
    } else if (mode == "set") {
        for (;;) {
            int16_t source = 0, target = 0;
            while (!askTower("Please enter the SOURCE tower (1-3):", "SourceTower?", 1, source)) {}
            while (!askTower("Please enter a different TARGET tower:", "TargetTower?", 3, target)) {}
            // Two equal answers discard both, and the questions start again from the source tower.
            // The game's towers are assigned only once the pair is valid.
            if (source != target) {
                SourceTower = source;
                TargetTower = target;
                break;
            }
            message("Please enter DIFFERENT values for source and target towers.");
        }
    } else if (mode == "preset") {
        // The trial number is the index itself, so entry 0 serves practice. Negative numbers are
        // raised to 0 before the cast, which would turn them into huge indexes.
        const size_t trial = static_cast<size_t>(std::max<int16_t>(g.Current_Trial, 0));
        // Both sequences are checked because their lengths may differ: with 10 sources and 8
        // targets, trial 9 falls back to the default towers.
        if (trial < g.Source_Sequence.size() && trial < g.Target_Sequence.size()) {
            SourceTower = g.Source_Sequence[trial];
            TargetTower = g.Target_Sequence[trial];
        } else {
            // No sequence for this trial: the default towers, and the feedback line says so.
            SourceTower = 1;
            TargetTower = 3;
            setText(key::lblFeedback, "No preset towers for trial " + std::to_string(trial) + ": from A to C.");
        }
    } else {
        // An unknown mode keeps the source, target and helper towers of the previous game.
        return;
    }
    HelpTower = static_cast<int16_t>(6 - SourceTower - TargetTower);
}
