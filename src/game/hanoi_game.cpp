#include "game/hanoi_game.h"

#include <algorithm>

#include "base/number_forms.h"
#include "puzzle/solver.h"
#include "puzzle/towers.h"
#include "base/global_settings.h"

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

PuzzleGeometry HanoiGame::Geometry() {
    PuzzleGeometry p;
    p.areaLeft = 120;
    p.areaTop = 0;
    p.areaWidth = 10815;
    p.areaHeight = 5895;
    p.slotsPerTower = SlotsPerTower;
    for (int t = 1; t <= 3; ++t) p.towerLeft[t] = TowerLeft[t];
    p.towerTop = 720;
    p.towerWidth = 3120;
    p.towerHeight = 4335;
    p.slotLeft = SlotLeft;
    p.slotHeight = 360;
    for (int k = 1; k <= SlotsPerTower; ++k) p.slotTop[k] = 3960 - 360 * (k - 1);
    p.hoverHeight = 360;
    p.poleLeft = PoleLeft;
    p.poleTop = 480;
    p.poleWidth = 255;
    p.poleHeight = 4050;
    p.platformLeft = 360;
    p.platformTop = 5055;
    p.platformWidth = 10080;
    p.platformHeight = 360;
    const int zoneLeft[] = {0, 360, 3720, 7080};
    for (int t = 1; t <= 3; ++t) {
        p.zoneLeft[t] = zoneLeft[t];
        p.zoneWidth[t] = 3135;
    }
    p.zoneTop = 5400;
    p.zoneHeight = 255;
    return p;
}

HanoiGame::HanoiGame() : HanoiGame(hanoiTraits()) {
    // The scoring options only the Hanoi window has.
    view.text[key::txtTime_Cost_Factor] = "5";
    view.checked[key::OptionMovesOnly] = true;
}

HanoiGame::HanoiGame(BodyTraits traits) : GameBody(traits) { view.checked[key::optEnabled] = true; }

bool HanoiGame::experiment() const { return RunningMode == RunMode::Experiment; }

std::string HanoiGame::discPicture(int16_t d) const {
    return "media/disc_" + std::to_string(d) + DiscSuffix + ".gif";
}

std::string HanoiGame::stateText() const { return puzzle::buildHanoiState(towers, n, SourceTower, TargetTower); }

void HanoiGame::Form_Load() {
    EpistemicEnabled = -1;
    ShowMenus();
    n = discsFromSettings();
    copyWindowOptions();
    RunningMode = runMode(settings().Running_mode);
}

void HanoiGame::openWindow() {
    Form_Load();
    auto window = [this](GameHost::WindowCommand c) {
        if (host) host->windowCommand(c);
    };
    const RunMode mode = RunningMode;
    if (mode == RunMode::Experiment) {
        window(GameHost::WindowCommand::MouseOnly);
        cmdDisableObjects_Click();
        window(GameHost::WindowCommand::ToggleBackground);
        if (settings().Group_Device == 1 && EpistemicEnabled == -1) mToggleEpistemicMode_Click();
        mMenus_Click();
        view.visible[key::lblMinimum] = false;
        view.visible[key::lblFeedback] = false;
    } else if (mode == RunMode::Test) {
        window(GameHost::WindowCommand::MouseAndSyntax);
        cmdDisableObjects_Click();
        window(GameHost::WindowCommand::ToggleBackground);
    } else {
        message("Error: Unknown Running_mode.");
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
        recordedRefusal("Error_illegal_drop", "Illegal Drop Error duration = ");
    }
    play(r.sound);
    if (r.redraw) Redraw_Discs();
}

void HanoiGame::recordEvent(const std::string& event, const FieldValue& duration) {
    if (experiment() && recorder)
        recorder->trialEvent(event, CurrentState, LastMove, modeText(DevMode), now() - TrialStart, duration);
}

int16_t HanoiGame::topDisc(int16_t tower) const { return puzzle::topDisc(towers[tower], n); }

void HanoiGame::onTowerAction() {
    // The first disc drop latency follows the clicks until the first solve-mode move.
    if ((DevMode == WorkMode::pragmatic && Moves == 0 && eSwitches == 0) || (DevMode == WorkMode::epistemic && Moves == 0))
        f_dd_l = roundedSeconds(now() - TrialStart);
}

std::optional<puzzle::Refusal> HanoiGame::moveRefusal(int16_t d, int16_t f, int16_t t) const {
    return puzzle::checkMove(towers, n, moveRules, d, f, t);
}

bool HanoiGame::applyMove(int16_t d, int16_t f, int16_t t) { return puzzle::applyMove(towers, d, f, t); }

void HanoiGame::timeMove() {
    const double since = (pCount == 0 && trace.eCount == 0) ? now() - TrialStart : now() - LastActionTime;
    this_move_duration = roundedSeconds(since);
    LastActionTime = now();
    setText(key::lbl_duration, "this_move_duration = " + secondsText(this_move_duration));
}

std::string HanoiGame::moveCode(int16_t d, int16_t f, int16_t t) const {
    return "d" + std::to_string(d) + " t" + std::to_string(f) + " > t" + std::to_string(t) + " (" +
           std::to_string(SourceTower) + ">" + std::to_string(TargetTower) + ") ";
}

void HanoiGame::scoreMove() {
    ++Score;
    setText(key::lblScore, std::to_string(Score));
}

void HanoiGame::recordMove() {
    if (experiment() && recorder) {
        // One clock reading, so the micro, states and moves files show the same time.
        const double since = now() - TrialStart;
        recorder->trialEvent("Move_to_new_State", CurrentState, LastMove, modeText(DevMode), since,
                             FieldValue(static_cast<float>(this_move_duration)));
        recorder->moveGroups(CurrentState, LastMove, modeText(DevMode), since, Moves);
    }
    setText(key::lbl_duration, "this_move_duration = " + secondsText(this_move_duration));
}

bool HanoiGame::isSolved() const { return puzzle::hanoiSolved(towers, n, TargetTower); }

void HanoiGame::solvedInExplore() {
    recordEvent("Problem_Solved", FieldValue(roundedSeconds(now() - eModeStart)));
    setText(key::lbl_duration, "'Solution' at " + secondsText(now() - eModeStart) + " sec. of eMode");
}

bool HanoiGame::solvedInSolve() {
    // A solution ends the trial: its times are closed and the clock stops.
    TrialTime = roundHalfEven(now() - TrialStart, 3);
    pTime = roundHalfEven(pTime + (now() - pModeStart), 3);
    eTime = roundHalfEven(eTime, 3);
    timerEnabled = false;
    recordEvent("Problem_Solved", FieldValue(roundedSeconds(now() - pModeStart)));
    setText(key::lbl_duration, "Solution at " + secondsText(now() - pModeStart) + " sec. of pMode");
    TrialMoves = static_cast<int16_t>(std::min<long long>(pCount + eTotal, MaxCount));
    if (settings().Current_Trial != 0) optDisabled_Click();
    play("klingklong.wav");
    view.TowerBackground[TargetTower] = "media/finished.gif";
    ErrorLifts = static_cast<int16_t>(roundHalfEven(ErrorLifts / 2.0, 0));
    setText(key::lbl_TrialMoves, "TrialMoves = " + std::to_string(TrialMoves));
    setText(key::lbl_pMoves, "pCount = " + std::to_string(pCount));
    setText(key::lbl_eSwitches, "eSwitches = " + std::to_string(eSwitches));
    setText(key::lbl_eMoves, "eCount_thisTrial = " + std::to_string(eTotal));
    setText(key::lbl_TrialTime, "TrialTime = " + secondsText(TrialTime) + " sec");
    setText(key::lbl_pTime, "pTime = " + float64Text(pTime));
    setText(key::lbl_eTime, "eTime = " + secondsText(eTime));
    setText(key::lbl_peTimes, "Sum = " + float64Text(pTime + eTime));
    setText(key::lbl_first_disc_drop_latency, "f_dd_l = " + secondsText(f_dd_l));
    setText(key::lbl_ErrorLifts, "ErrorLifts = " + std::to_string(ErrorLifts));
    setText(key::lbl_ErrorDrops, "ErrorDrops = " + std::to_string(ErrorDrops));
    const RunMode mode = RunningMode;
    if (mode == RunMode::Test) {
        showFinalScore();
    } else if (mode == RunMode::Experiment) {
        setText(key::lblMoves, "");
        setText(key::lblMoveFeedback, "Problem solved in " + std::to_string(Moves) + " moves!");
        setText(key::lblScore, "Score=" + std::to_string(Score) + "!");
        view.enabled[key::cmdNext] = true;
        view.focus = key::cmdNext;
        if (recorder) recorder->trialSolved(trialResult());
    } else {
        message("Unknown Running_mode.");
        return false;
    }
    return true;
}

void HanoiGame::showCounters() {
    setText(key::lbl_eCount, std::to_string(trace.eCount));
    setText(key::lbl_eCurrentMax, std::to_string(trace.eCurrentMax));
    setText(key::lbl_eTotal, std::to_string(eTotal));
    setText(key::lbl_pCount, std::to_string(pCount));
}

void HanoiGame::New_Game() {
    GlobalSettings& g = settings();
    if (!DemoRunning) {
        bool counted = true;
        if (g.Practice_Over == 0) {
            g.Current_Trial = 0;
        } else if (g.Practice_Over == -1) {
            ++g.Current_Trial;
        } else {
            message("Problem with trial incrementation.");
            counted = false;
        }
        if (counted) {
            Read_Time_Cost_Factor();
            resetCounters();
            FinalScore = 0;
            setText(key::FrameTrial, "Trial  " + std::to_string(g.Current_Trial));
            setText(key::lblMoves, "");
            setText(key::lblScore, "0");
            setText(key::lblTime, "0 s");
            fillTrialStatistics("?");
            showCounters();
            Minimum = static_cast<int16_t>(puzzle::hanoiMinimum(n));
            setText(key::lblMinimum, "Minimum = " + std::to_string(Minimum));
            ScoringMinimum = Minimum;
        }
        if (experiment() && recorder) recorder->trialOpened(g.Current_Trial);
    }
    optEnabled_Click();
    view.enabled[key::cmdNext] = false;
    if (experiment() && g.Group_Instruction == 2)
        setText(key::Caption, "Trial " + std::to_string(g.Current_Trial) + " of " + std::to_string(g.Nr_of_Trials));
    chooseTowers();
    Draw_Hanoi_Poles();
    for (int t = 1; t <= 3; ++t) view.TowerBackground[t] = "";
    setText(key::lblMoveFeedback, "Try to move all discs to tower " + puzzle::towerLetter(TargetTower));
    if (n == 5) DiscSuffix = "_5d";
    towers = puzzle::initialHanoiPosition(n, SourceTower);
    playStartSound();
    Build_State();
    setText(key::txtState, CurrentState);
    solveStates.reset(CurrentState);
    if (pCount > 0) solveStates.store(pCount, CurrentState, "Initial state");
    setHistoryButtons(false, false);
    Redraw_Discs();
    if (!DemoRunning) {
        TrialStart = now();
        pModeStart = TrialStart;
        timerEnabled = true;
        LastActionTime = now();
        TrialTime = this_move_duration = f_dd_l = pTime = eTime = 0;
        Score = 0;
        setText(key::lblScore, "0");
        setText(key::lblTime, "0 s");
    }
    if (experiment()) {
        if (recorder) recorder->trialEvent("Start_Trial", CurrentState, "nil", modeText(DevMode), now() - TrialStart, FieldValue(999));
        setText(key::lbl_duration, "Starting trial!");
    }
}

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
    if (g.Source_Target_Mode.empty()) g.Source_Target_Mode = "default";
    const std::string& mode = g.Source_Target_Mode;
    if (mode == "default") {
        SourceTower = 1;
        TargetTower = 3;
    } else if (mode == "random") {
        SourceTower = drawTower();
        do TargetTower = drawTower();
        while (TargetTower == SourceTower);
    } else if (mode == "set") {
        for (;;) {
            int16_t source = 0, target = 0;
            while (!askTower("Please enter the SOURCE tower (1-3):", "SourceTower?", 1, source)) {}
            while (!askTower("Please enter a different TARGET tower:", "TargetTower?", 3, target)) {}
            if (source != target) {
                SourceTower = source;
                TargetTower = target;
                break;
            }
            message("Please enter DIFFERENT values for source and target towers.");
        }
    } else if (mode == "preset") {
        const size_t trial = static_cast<size_t>(std::max<int16_t>(g.Current_Trial, 0));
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
        return;
    }
    HelpTower = static_cast<int16_t>(6 - SourceTower - TargetTower);
}
