#include "game/hanoi_game.h"

#include <cmath>

#include "experiment/number_forms.h"
#include "puzzle/solver.h"
#include "puzzle/towers.h"
#include "shell/global_settings.h"
#include "shell/platform.h"

using platform::dialogs;
using platform::Icon;

namespace {
const char* const StatisticsLabels[] = {"lbl_TrialMoves", "lbl_pMoves",  "lbl_eSwitches", "lbl_eMoves",
                                        "lbl_TrialTime",  "lbl_pTime",   "lbl_eTime",     "lbl_peTimes",
                                        "lbl_first_disc_drop_latency", "lbl_ErrorLifts", "lbl_ErrorDrops"};
}

HanoiGame::HanoiGame() : GameBody(BodyTraits{}) {
    view.text["txtTime_Cost_Factor"] = "5";
    view.text["txtRndNr"] = "No.";
    view.checked["OptionMovesOnly"] = true;
    view.checked["optEnabled"] = true;
    view.Platform = "";
}

bool HanoiGame::experiment() const { return settings().Running_mode == "Experiment"; }

std::string HanoiGame::discPicture(int16_t d) const {
    return "media/disc_" + std::to_string(d) + DiscSuffix + ".gif";
}

std::string HanoiGame::buildState() const { return puzzle::buildHanoiState(towers, n, SourceTower, TargetTower); }

void HanoiGame::Form_Load() {
    EpistemicEnabled = -1;
    ShowMenus();
    const GlobalSettings& g = settings();
    const auto discs = wholeFromText(g.nr_discs);
    n = discs ? *discs : 5;
    DiscSuffix = g.Disc_Type_Suffix;
    DifferentInterfaces = g.Different_Interfaces;
    SoundsOn = g.Sounds_On;
}

void HanoiGame::reportRefusal(const puzzle::Refusal& r) {
    setError(r.message);
    if (r.check == puzzle::SizeRule) {
        // A refused drop by the size rule is counted, recorded and timed.
        ++ErrorDrops;
        const double since = now() - LastActionTime;
        recordEvent("Error_illegal_drop", FieldValue(roundedSeconds(since)));
        setText("lbl_duration", "Illegal Drop Error duration = " + secondsText(since));
        LastActionTime = now();
    }
    play(r.sound);
    if (r.redraw) Redraw_Discs();
}

void HanoiGame::recordEvent(const std::string& event, const FieldValue& duration) {
    if (experiment() && recorder)
        recorder->trialEvent(event, CurrentState, LastMove, DevMode, now() - TrialStart, duration);
}

int16_t HanoiGame::topDisc(int16_t tower) const { return puzzle::topDisc(towers[tower], n); }

void HanoiGame::onTowerAction() {
    // The first disc drop latency follows the clicks until the first solve-mode move.
    if ((DevMode == "pragmatic" && Moves == 0 && eSwitches == 0) || (DevMode == "epistemic" && Moves == 0))
        f_dd_l = roundedSeconds(now() - TrialStart);
}

void HanoiGame::Move(int16_t d, int16_t f, int16_t t) {
    if (auto refusal = puzzle::checkMove(towers, n, puzzle::Rules::hanoiWindow(), d, f, t)) {
        reportRefusal(*refusal);
        return;
    }
    // 2. Duration
    const double since = (pCount == 0 && trace.eCount == 0) ? now() - TrialStart : now() - LastActionTime;
    this_move_duration = roundHalfEven(since, 3);
    LastActionTime = now();
    setText("lbl_duration", "this_move_duration = " + secondsText(this_move_duration));
    // 3. Position and pictures
    puzzle::applyMove(towers, d, f, t);
    Move_Disc_Picture(d, f, t);
    // 4. Move code and text
    LastMove = "d" + std::to_string(d) + " t" + std::to_string(f) + " > t" + std::to_string(t) + " (" +
               std::to_string(SourceTower) + ">" + std::to_string(TargetTower) + ") ";
    const std::string moveText =
        "Disc " + std::to_string(d) + " from Tower " + puzzle::towerLetter(f) + " to Tower " + puzzle::towerLetter(t);
    setText("lblFeedback", "");
    play("clack.wav");

    auto writeMoveRecords = [&] {
        recordEvent("Move_to_new_State", FieldValue(static_cast<float>(this_move_duration)));
        if (experiment() && recorder) recorder->moveGroups(CurrentState, LastMove, DevMode, now() - TrialStart);
    };
    if (DevMode == "pragmatic") {
        ++Moves;
        ++Score;
        pCount = Moves;
        setText("lblMoves", "Move " + std::to_string(Moves) + ":");
        setText("lblMoveFeedback", moveText);
        setText("lblScore", std::to_string(Score));
        setText("lbl_pCount", "pCount = " + std::to_string(pCount));
        setText("lblThisMove", LastMove);
        CurrentState = buildState();
        setText("txtState", CurrentState);
        writeMoveRecords();
        setText("lbl_duration", "this_move_duration = " + secondsText(this_move_duration));
        solveStates.store(pCount, CurrentState, moveText);
    } else if (DevMode == "epistemic") {
        CurrentState = buildState();
        trace.add(CurrentState, moveText);
        ++eTotal;
        setText("lblMoves", "Exploration move " + std::to_string(trace.eCount) + ":");
        setText("lblMoveFeedback", moveText);
        setError("");
        setText("lbl_eCount", std::to_string(trace.eCount));
        setText("lbl_pCount", std::to_string(pCount));
        setText("lblThisMove", LastMove);
        setText("lbl_eCurrentMax", std::to_string(trace.eCurrentMax));
        setText("lbl_eTotal", std::to_string(eTotal));
        setText("txtState", CurrentState);
        writeMoveRecords();
        setHistoryButtons(true, false);
    }
    if (DemoRunning) Demo_Pause();

    if (!puzzle::hanoiSolved(towers, n, TargetTower)) {
        view.TowerBackground[TargetTower] = "";
    } else if (DevMode == "epistemic") {
        dialogs().message("You have solved the puzzle in exploration mode\r\nNow do it in solution mode...",
                          "Almost...", platform::Icon::Information);
        recordEvent("Problem_Solved", FieldValue(roundedSeconds(now() - eModeStart)));
        setText("lbl_duration", "'Solution' at " + secondsText(now() - eModeStart) + " sec. of eMode");
        return;
    } else {
        solvedInSolveMode();
        if (settings().Running_mode != "Test" && !experiment()) return;
    }
    setText("lblFeedback", "");
}

void HanoiGame::solvedInSolveMode() {
    // 11.1 Close the trial's times and stop the clock.
    TrialTime = roundHalfEven(now() - TrialStart, 3);
    pTime = roundHalfEven(pTime + (now() - pModeStart), 3);
    eTime = roundHalfEven(eTime, 3);
    timerEnabled = false;
    recordEvent("Problem_Solved", FieldValue(roundedSeconds(now() - pModeStart)));
    setText("lbl_duration", "Solution at " + secondsText(now() - pModeStart) + " sec. of pMode");
    TrialMoves = static_cast<int16_t>(pCount + eTotal);
    if (settings().Current_Trial != 0) optDisabled_Click();
    play("klingklong.wav");
    view.TowerBackground[TargetTower] = "media/finished.gif";
    ErrorLifts = static_cast<int16_t>(roundHalfEven(ErrorLifts / 2.0, 0));
    setText("lbl_TrialMoves", "TrialMoves = " + std::to_string(TrialMoves));
    setText("lbl_pMoves", "pCount = " + std::to_string(pCount));
    setText("lbl_eSwitches", "eSwitches = " + std::to_string(eSwitches));
    setText("lbl_eMoves", "eCount_thisTrial = " + std::to_string(eTotal));
    setText("lbl_TrialTime", "TrialTime = " + secondsText(TrialTime) + " sec");
    setText("lbl_pTime", "pTime = " + float64Text(pTime));
    setText("lbl_eTime", "eTime = " + secondsText(eTime));
    setText("lbl_peTimes", "Sum = " + float64Text(pTime + eTime));
    setText("lbl_first_disc_drop_latency", "f_dd_l = " + secondsText(f_dd_l));
    setText("lbl_ErrorLifts", "ErrorLifts = " + std::to_string(ErrorLifts));
    setText("lbl_ErrorDrops", "ErrorDrops = " + std::to_string(ErrorDrops));
    const std::string& mode = settings().Running_mode;
    if (mode == "Test") {
        showFinalScore();
    } else if (mode == "Experiment") {
        setText("lblMoves", "");
        setText("lblMoveFeedback", "Problem solved in " + std::to_string(Moves) + " moves!");
        setText("lblScore", "Score=" + std::to_string(Score) + "!");
        view.enabled["cmdNext"] = true;
        view.text["focus"] = "cmdNext";
        // The trial's macro items and summary slots are written by the trial flow.
    } else {
        dialogs().message("Unknown Running_mode.");
    }
}

void HanoiGame::showFinalScore() {
    // Scoring against the minimum; the shown time is the trial time in whole seconds.
    FinalScore = Moves > 0 ? roundHalfEven(static_cast<double>(ScoringMinimum) / Moves, 3) : 0.0;
    setText("lblTime", float64Text(roundHalfEven(TrialTime, 0)) + " s");
    setText("lblScore", "Final score: " + float32Text(static_cast<float>(FinalScore * 100)) + "%");
}

void HanoiGame::fillTrialStatistics(const std::string& value) {
    for (const char* name : StatisticsLabels) setText(name, value);
}

void HanoiGame::showCounters() {
    setText("lbl_eCount", std::to_string(trace.eCount));
    setText("lbl_eCurrentMax", std::to_string(trace.eCurrentMax));
    setText("lbl_eTotal", std::to_string(eTotal));
    setText("lbl_pCount", std::to_string(pCount));
}

void HanoiGame::New_Game() {
    GlobalSettings& g = settings();
    if (!DemoRunning) {
        bool resetCounters = true;
        if (g.Practice_Over == 0) {
            g.Current_Trial = 0;
        } else if (g.Practice_Over == -1) {
            ++g.Current_Trial;
        } else {
            dialogs().message("Problem with trial incrementation.");
            resetCounters = false;
        }
        if (resetCounters) {
            Read_Time_Cost_Factor();
            Moves = Score = 0;
            pCount = 0;
            trace.rewind();
            eSwitches = eTotal = 0;
            FinalScore = 0;
            ErrorDrops = ErrorLifts = 0;
            CopiedMove = -1;
            CopiedScore = -1;
            disc_lifted = false;
            HoverTower = PrevHoverTower = 0;
            DevMode = "pragmatic";
            LastMove = "nil";
            setText("FrameTrial", "Trial  " + std::to_string(g.Current_Trial));
            for (const char* name : {"txtSyntax", "lblMoves", "lblError", "txtRndNr"}) setText(name, "");
            setText("lblScore", "0");
            setText("lblTime", "0 s");
            fillTrialStatistics("?");
            view.TowerBackground[3] = "";
            showCounters();
            setText("lblThisMove", "no moves yet");
            Minimum = static_cast<int16_t>(puzzle::hanoiMinimum(n));
            setText("lblMinimum", "Minimum = " + std::to_string(Minimum));
            ScoringMinimum = Minimum;
        }
        if (experiment() && recorder) recorder->trialOpened(g.Current_Trial);
    }
    optEnabled_Click();
    view.enabled["cmdNext"] = false;
    if (experiment() && g.Group_Instruction == 2)
        setText("Caption", "Trial " + std::to_string(g.Current_Trial) + " of " + std::to_string(g.Nr_of_Trials));
    chooseTowers();
    Draw_Hanoi_Poles();
    for (int t = 1; t <= 3; ++t) view.TowerBackground[t] = "";
    setText("lblMoveFeedback", "Try to move all discs to tower " + puzzle::towerLetter(TargetTower));
    if (n == 5) DiscSuffix = "_5d";
    towers = puzzle::initialHanoiPosition(n, SourceTower);
    if (n <= 3) play("StartMusic.wav");
    else if (n <= 6) play("klingklong.wav");
    else if (n <= 9) play("duschdong.wav");
    else play("ohno.wav");
    CurrentState = buildState();
    setText("txtState", CurrentState);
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
        setText("lblScore", "0");
        setText("lblTime", "0 s");
    }
    if (experiment()) {
        if (recorder) recorder->trialEvent("Start_Trial", CurrentState, "nil", DevMode, now() - TrialStart, FieldValue(999));
        setText("lbl_duration", "Starting trial!");
    }
}

bool HanoiGame::askTower(const std::string& prompt, const std::string& title, int16_t empty, int16_t& out) {
    const std::string answer = dialogs().input(prompt, title, "");
    if (answer.empty()) {
        out = empty;
    } else if (auto v = wholeFromText(answer)) {
        out = *v;
    } else {
        out = 0;  // not a number: asked again like an out-of-range answer
    }
    if (out < 1 || out > 3) {
        dialogs().message("Please enter a value between 1 and 3.");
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
        auto draw = [] { return static_cast<int16_t>(std::floor(platform::random().next() * 3) + 1); };
        SourceTower = draw();
        do TargetTower = draw();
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
            dialogs().message("Please enter DIFFERENT values for source and target towers.");
        }
    } else if (mode == "preset") {
        const size_t trial = static_cast<size_t>(std::max<int16_t>(g.Current_Trial, 0));
        if (trial < g.Source_Sequence.size() && trial < g.Target_Sequence.size()) {
            SourceTower = g.Source_Sequence[trial];
            TargetTower = g.Target_Sequence[trial];
        } else {
            // No sequence for this trial: keep the towers and say so.
            setText("lblFeedback", "No preset source and target towers for trial " + std::to_string(trial) + ".");
        }
    } else {
        return;
    }
    HelpTower = static_cast<int16_t>(6 - SourceTower - TargetTower);
}

void HanoiGame::Redraw_Discs() {
    for (size_t s = 1; s < view.DiscSpace.size(); ++s) view.DiscSpace[s] = SlotView{};
    if ((DiscSuffix == "_5d" || DiscSuffix == "_blue") && n != 5) DiscSuffix = "";
    for (int t = 1; t <= 3; ++t) {
        for (int k = 1; k <= towers[t].Count && k <= SlotsPerTower; ++k) {
            const int16_t d = towers[t].Slot[k];
            SlotView& slot = view.DiscSpace[k + SlotsPerTower * (t - 1)];
            if (d != 0) slot.picture = discPicture(d);
            slot.tag = std::to_string(d);
        }
    }
}

// Only the two slots a legal move changes, after the tower records have changed.
void HanoiGame::Move_Disc_Picture(int16_t d, int16_t f, int16_t t) {
    view.DiscSpace[towers[f].Count + 1 + SlotsPerTower * (f - 1)] = SlotView{};
    view.DiscSpace[towers[t].Count + SlotsPerTower * (t - 1)] = SlotView{discPicture(d), std::to_string(d)};
}

void HanoiGame::Draw_Hanoi_Poles() {
    for (int t = 1; t <= 3; ++t) view.Pole[t] = "media/pole.gif";
    view.Pole[TargetTower] = "media/PoleBlue.gif";
    if (n <= 5) {
        for (int t = 1; t <= 3; ++t) view.Pole[t] = "media/pole_5d.gif";
        view.Pole[TargetTower] = "media/pole_5d_c.gif";
    }
}

// State text and view commands ------------------------------------------------------

bool HanoiGame::Restore_State(const std::string& text) {
    auto read = puzzle::readHanoiState(text, n, towers);
    if (!read.ok()) {
        if (read.failure == puzzle::ReadFailure::TenDiscs)
            dialogs().message(read.message);
        else
            setError(read.message);  // a malformed text changes nothing
        Redraw_Discs();
        return false;
    }
    SourceTower = read.state.source;
    TargetTower = read.state.target;
    HelpTower = static_cast<int16_t>(6 - SourceTower - TargetTower);
    Draw_Hanoi_Poles();
    towers = read.state.towers;
    Redraw_Discs();
    return true;
}

void HanoiGame::mDiscsNormal_Click() {
    DiscSuffix = "";
    play("blib.wav");
    Redraw_Discs();
}

void HanoiGame::mDiscsNumbered_Click() {
    DiscSuffix = "_nr";
    play("startModern.wav");
    Redraw_Discs();
}

void HanoiGame::mFive_discriminable_discs_Click() {
    if (n != 5) {
        dialogs().message("This option only applies to problems with exactly five (5) discs.");
        return;
    }
    DiscSuffix = "_5d";
    play("blib.wav");
    Redraw_Discs();
}

void HanoiGame::Level(int16_t discs) {
    n = discs;
    New_Game();
    Redraw_Discs();
}

void HanoiGame::setSourceTargetMode(const std::string& mode) {
    std::string feedback;
    if (mode == "default") {
        feedback = "Assuming default source and target towers.";
    } else if (mode == "random") {
        feedback = "Generating random source and target towers at initialization.";
    } else if (mode == "set") {
        feedback = "Setting source and target towers at initialization.";
    } else if (mode == "preset") {
        dialogs().message("Warning: This option requires that the full sequence of \r\n"
                          "source and target towers has been specified somewhere!");
        feedback = "Assuming preset source and target towers.";
    } else {
        return;
    }
    settings().Source_Target_Mode = mode;
    setText("lblFeedback", feedback);
}

static const char* const HideableMenus[] = {"mState", "mMode", "mView", "mTV", "mHelp"};

void HanoiGame::HideMenus() {
    for (const char* m : HideableMenus) view.visible[m] = false;
    MenusVisible = 0;
    setText("lblFeedback", "Hiding all menus.");
    play("whizz.wav");
}

void HanoiGame::ShowMenus() {
    for (const char* m : HideableMenus) view.visible[m] = true;
    MenusVisible = -1;
    setText("lblFeedback", "Showing all menus.");
    play("blib.wav");
}

void HanoiGame::mMenus_Click() {
    if (MenusVisible == -1)
        HideMenus();
    else
        ShowMenus();
}


// Random states and the demonstration ------------------------------------------------

void HanoiGame::placeRandomDiscs() {
    towers = puzzle::HanoiPosition{};
    for (int16_t d = 1; d <= n; ++d) {
        const auto t = static_cast<int16_t>(std::floor(platform::random().next() * 3) + 1);
        towers[t].Slot[++towers[t].Count] = d;
    }
}

bool HanoiGame::randomStateSolved() const { return puzzle::hanoiSolved(towers, n, TargetTower); }

void HanoiGame::resetForRandomState() {
    GameBody::resetForRandomState();
    Minimum = -1;
    setText("lblMinimum", "Minimum unknown");
    // Without a minimum the final score is measured against the fewest moves from here.
    ScoringMinimum = static_cast<int16_t>(puzzle::hanoiDistance(towers, n, TargetTower));
    view.TowerBackground[TargetTower] = "";
}

bool HanoiGame::randomMoveAllowed(int16_t f, int16_t t) const {
    // A smaller disc (higher number) on top of t rules the move out before the rules do.
    if (topDisc(t) > topDisc(f)) return false;
    return !puzzle::checkMove(towers, n, puzzle::Rules::hanoiWindow(), topDisc(f), f, t).has_value();
}

void HanoiGame::demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) {
    if (Moves > 0) New_Game();
    f = SourceTower;
    t = TargetTower;
    v = HelpTower;
}

// Scoring --------------------------------------------------------------------------

void HanoiGame::Read_Time_Cost_Factor() {
    if (auto v = wholeFromText(view.get("txtTime_Cost_Factor")))
        Time_Cost_Factor = *v;
    else
        dialogs().message("Error setting Time_Cost_Factor (as Integer).");
}

void HanoiGame::OptionMovesAndTime_Click() {
    MovesAndTime = -1;
    view.checked["OptionMovesAndTime"] = true;
    view.checked["OptionMovesOnly"] = false;
    Read_Time_Cost_Factor();
}

void HanoiGame::OptionMovesOnly_Click() {
    MovesAndTime = 0;
    view.checked["OptionMovesAndTime"] = false;
    view.checked["OptionMovesOnly"] = true;
}

void HanoiGame::Timer1_Timer() {
    if (!timerEnabled) return;
    const long long s = static_cast<long long>(roundHalfEven(now() - TrialStart, 0));
    std::string shown = std::to_string(s) + " s";
    std::string& label = view.text["lblTime"];
    if (label == shown) return;
    label = std::move(shown);
    if (MovesAndTime == -1 && Time_Cost_Factor != 0 && s % Time_Cost_Factor == 0) {
        ++Score;
        setText("lblScore", std::to_string(Score));
        play("clack.wav");
    }
}
