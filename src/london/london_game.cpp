/*
 * Runs the workbench game: it starts games by disc count, pole heights or copied state, and takes
 * in problems and random goals. Most starts go through New_Game, which arranges the discs and then
 * starts history and clock with startTimed. Twins work in two halves: a HandOver method writes the
 * settings, the window opens the twin, and a Started method begins the timed game. MinimumMoves is
 * above 0 just for a loaded problem, so the other starts clear it.
 */
#include "london/london_game.h"

#include "base/global_settings.h"
#include "base/platform.h"
#include "game/view_keys.h"
#include "london/goal_handover.h"
#include "london/pole_heights.h"
#include "london/problem_choice.h"

namespace {

// The window's values outlive the window: its pole heights stay from one opening to the next.
puzzle::LimitedPosition& keptHeights() {
    static puzzle::LimitedPosition heights{};
    return heights;
}

}  // namespace

LondonGame::LondonGame() {
    for (int16_t t = 1; t <= 3; ++t) towers_[t].Height = keptHeights()[t].Height;
}

LondonGame::~LondonGame() {
    // Only the heights are kept; the discs are arranged anew when the next window opens.
    for (int16_t t = 1; t <= 3; ++t) keptHeights()[t].Height = towers_[t].Height;
}

void LondonGame::Form_Load() {
    nrDiscs_ = discsFromSettings();
    takeWindowOptions();
    if (TowerType() == "Veldmoor") askPoleHeights();
    New_Game();
    Redraw_Discs();
}

bool LondonGame::New_Game() {
    const puzzle::ArrangementResult arranged = puzzle::initialArrangement(nrDiscs_, TowerType(), towers_);
    towers_ = arranged.towers;
    Draw_Poles();
    if (arranged.outcome != puzzle::Arrangement::Placed) {
        message(arranged.message, "Alert", platform::Icon::Information);
        // This asks for new heights and calls New_Game again, so a game may already be running
        // when the outer call returns false.
        if (arranged.outcome == puzzle::Arrangement::DoesNotFit) mTowerHeights_Click();
        return false;
    }
    DevMode = WorkMode::pragmatic;
    MinimumMoves = 0;
    Build_State();
    setText(key::txtState, CurrentState);
    startTimed(true);
    playStartSound();
    return true;
}

void LondonGame::startTimed(bool resetHistory) {
    // startAnew comes first, so the time spent on it is not counted in the solution's time.
    startAnew(resetHistory);
    StartTime = now();
}

void LondonGame::askPoleHeights() {
    showFirst();
    london::Ask_Pole_Heights(towers_, settings().TowerType, nrDiscs_);
}

// Commands ---------------------------------------------------------------------------

void LondonGame::Level(int16_t discs) {
    nrDiscs_ = discs;
    // The heights are asked for after nrDiscs_ is set, because the question is put for the new
    // disc count.
    if (TowerType() == "Veldmoor") askPoleHeights();
    New_Game();
    Redraw_Discs();
}

void LondonGame::mTowerHeights_Click() {
    askPoleHeights();
    New_Game();
    Redraw_Discs();
}

void LondonGame::mInitialize_Click() {
    CopiedMove = 0;
    mRestoreCopiedState_Click();
    Build_State();
    setText(key::txtState, CurrentState);
    startTimed(true);
}

// Solutions, random states, demonstration --------------------------------------------

bool LondonGame::solvedInSolve() {
    showSolution(MinimumMoves, StartTime);
    return true;
}

void LondonGame::resetForRandomState() {
    PlainLondonGame::resetForRandomState();
    // The minimum belonged to the loaded problem's start and says nothing about a random one.
    MinimumMoves = 0;
}

void LondonGame::demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) {
    New_Game();
    Redraw_Discs();
    f = 1;
    t = 3;
    v = 2;
}

// Twins, goals and problems ----------------------------------------------------------

void LondonGame::Open_Twin_HandOver() {
    GoalHandOver{GoalHandOver::Goal::Own}.write(settings());
    Write_Twin_HandOver();
}

void LondonGame::Generate_Random_Goal_HandOver() {
    GoalHandOver{GoalHandOver::Goal::Random}.write(settings());
    Write_Twin_HandOver();
}

void LondonGame::Random_Goal_Started() {
    startTimed(false);
    MinimumMoves = 0;
}

bool LondonGame::Load_Game_HandOver() {
    showFirst();
    const auto chosen = london::chooseProblem();
    // Leaving here keeps the running game and its minimum as they were.
    if (!chosen) return false;
    MinimumMoves = chosen->minimum;
    putProblem(*chosen);  // Moves is still the count before this load
    return true;
}

void LondonGame::Loaded_Game_Started() {
    startTimed(true);
    DevMode = WorkMode::pragmatic;
}
