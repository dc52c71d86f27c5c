/*
 * Runs a Hanoi puzzle for training on top of PlainHanoiGame, which supplies the position, the move
 * check and the drawing. Form_Load reads towers, disc count and position from the global settings,
 * then enters explore mode. TwinSolveStart is the state that links the rest: the opening, a tower
 * action at move count 0 and a game started for a running demonstration each set it, and
 * solvedInSolve passes it on with Minimum when the puzzle is solved.
 */
#include "game/hanoi_twin_game.h"

#include "base/global_settings.h"
#include "base/number_forms.h"
#include "base/platform.h"
#include "puzzle/goals.h"
#include "puzzle/solver.h"
#include "puzzle/towers.h"

using platform::dialogs;
using platform::Icon;

namespace {
// The Hanoi window's geometry; the twin answers like the London/Veldmoor window where
// the windows differ in the mouse and typed interfaces.
BodyTraits twinTraits() {
    BodyTraits t;
    t.puzzle = PlainHanoiGame::Geometry();
    t.zonesFollowObjects = false;  // the zone labels always take their clicks
    t.pressWhileHeldDrops = true;
    t.countsFailedLifts = false;
    t.tracesDiscLifted = false;
    t.prontoRecordsEmptyTower = false;
    t.randomCountFactor = 10;
    t.clearsFeedbackLine = false;
    t.solveMoveClearsError = true;
    t.namedExploreCounters = true;
    t.explorePCount = false;
    t.exploreTotal = false;
    t.exploreFeedback = "Twin towers in exploration mode";
    return t;
}
}  // namespace

HanoiTwinGame::HanoiTwinGame() : PlainHanoiGame(twinTraits()) {
    // The first flag gives short poles to exactly five discs instead of five or fewer; the second
    // stops Redraw_Discs from clearing a five-disc picture suffix at other disc counts.
    shortPolesOnlyForFive = true;
    keepsDiscSuffix = true;
    moveRules = puzzle::Rules{true, true, false};
}

void HanoiTwinGame::Form_Load() {
    const GlobalSettings& g = settings();
    ScrollSpeed = 5;
    objectsEnabled_ = false;
    view.Platform = "media/platform.gif";
    for (int t = 1; t <= 3; ++t) view.Pole[t] = "media/pole.gif";
    // A stored tower outside 1 to 3 is replaced by the fallback, because the value is used as an
    // index into the poles below.
    auto tower = [](const FieldValue& v, int16_t fallback) {
        const auto t = static_cast<int16_t>(v.toDouble());
        return t >= 1 && t <= 3 ? t : fallback;
    };
    SourceTower = tower(g.Source_Tower, 1);
    TargetTower = tower(g.Target_Tower, 3);
    // Tower numbers add up to 6, so source 1 and target 3 leave 2 as the help tower.
    HelpTower = g.Help_Tower >= 1 && g.Help_Tower <= 3 ? g.Help_Tower : static_cast<int16_t>(6 - SourceTower - TargetTower);
    view.Pole[TargetTower] = "media/PoleBlue.gif";
    // The twin takes only a count its towers hold.
    const int16_t discs = discsFromSettings();
    // Must be set before Restore_State, which reads the text against this count; a setting of 0 or
    // 12 becomes 5.
    nrDiscs_ = discs >= 1 && discs <= 10 ? discs : 5;
    // Read as "Translate" reads a state text; with 10 discs the towers stay empty.
    Restore_State(g.Twin_State);
    readTwinHandOver();
    if (host_) host_->windowCommand(GameHost::WindowCommand::MouseOnly);
    showTwinOpened();
    // A solution without any tower action or demonstration is timed from the opening.
    TwinSolveStart = now();
    openInExplore();
}

void HanoiTwinGame::onTowerAction() {
    // Each call at move count 0 moves the start forward, so the time runs from the last such
    // action.
    if (Moves == 0) TwinSolveStart = now();
}

void HanoiTwinGame::refuseMouseInSolveMode(bool press) {
    if (press)
        message("Mouse actions are only enabled in training mode.", "Notice", Icon::Information);
    else
        message("Mouse actions are only enabled in EXPLORATION mode.\r\n(You can select it by pressing the SHIFT key.)",
                          "", Icon::Information);
}

void HanoiTwinGame::optDisabled_Click() {
    enableMainInteractions(false);
    setText(key::lblMoves, "");
    setText(key::lblMoveFeedback, "Look only mode");
}

void HanoiTwinGame::optEnabled_Click() {
    enableMainInteractions(true);
    setText(key::lblMoveFeedback, "Interactions enabled");
}

// The twin's solution: its final score and the time since its solve start.
bool HanoiTwinGame::solvedInSolve() {
    view.TowerBackground[MarkerTower] = "media/finished.gif";
    showSolution(Minimum, TwinSolveStart);
    return true;
}

void HanoiTwinGame::resetForRandomState() {
    Moves = 0;
    Minimum = 0;
    setText(key::lblMinimum, "Minimum unknown");
    setText(key::lblMoveFeedback, "Random starting state");
    setText(key::lblMoves, "");
    // Takes away the marker picture that solvedInSolve put there.
    view.TowerBackground[MarkerTower] = "";
}

void HanoiTwinGame::New_Twin_Game() {
    // Outside a demonstration the earlier start value stays in force.
    if (DemoRunning) TwinSolveStart = now();
    playStartSound();
    resetCounters();
    for (ViewKey name : {key::lblMoves, key::lblScore, key::lblTimeToSolve, key::lbl_eCount, key::lbl_eCurrentMax, key::lbl_pCount})
        setText(name, "");
    setText(key::lblMoveFeedback, "No moves yet");
    towers_ = puzzle::initialHanoiPosition(nrDiscs_, 1);
    // A full tower of n discs needs 2^n - 1 moves, so 31 for five.
    Minimum = static_cast<int16_t>(puzzle::hanoiMinimum(nrDiscs_));
    setText(key::lblMinimum, "Minimum = " + std::to_string(Minimum));
    // Comes before the next line, which shows CurrentState in the text field.
    Build_State();
    setText(key::txtState, CurrentState);
    setHistoryButtons(false, false);
}

// Begins a new game whatever the move count, and draws it here because New_Twin_Game only sets the
// position. The route is fixed from 1 to 3 to match the tower on which that position starts.
void HanoiTwinGame::demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) {
    New_Twin_Game();
    Redraw_Discs();
    f = 1;
    t = 3;
    v = 2;
}
