/*
 * Opens and runs the training copy of the puzzle. Form_Load takes heights, position and goal
 * choice from the shared settings, enters explore mode and, for a goal other than Own, lets
 * showGoal turn the window into a look-only display. A random goal goes back into the settings as
 * Goal_State, where the base class's goal test reads it. New_Twin_Game starts the demonstration's
 * game.
 */
#include "london/london_twin_game.h"

#include "base/global_settings.h"
#include "game/view_keys.h"
#include "london/pole_heights.h"
#include "london/problem_tables.h"
#include "puzzle/state_text.h"

LondonTwinGame::LondonTwinGame() = default;

void LondonTwinGame::Form_Load() {
    GlobalSettings& g = settings();
    objectsEnabled_ = false;
    view.Platform = "media/platformS.gif";
    nrDiscs_ = discsFromSettings();
    // The heights have to be in towers_ before Restore_State, which reads the state text together
    // with the current towers_.
    for (int16_t t = 1; t <= 3; ++t) towers_[t].Height = g.Pole_Height[t];
    Draw_Poles();
    Restore_State(g.Twin_State);
    readTwinHandOver();

    const GoalHandOver::Goal goal = GoalHandOver::read(g).goal;
    switch (goal) {
    case GoalHandOver::Goal::Problem: {
        const auto problem = london::problemAt(g.Problem_Index);
        caption_ = "Showing goal state " + std::to_string(problem ? problem->Nr : g.Problem_Index);
        break;
    }
    case GoalHandOver::Goal::Random: caption_ = "Showing random goal state "; break;
    case GoalHandOver::Goal::Own: caption_ = "Twin Towers of " + TowerType(); break;
    }
    setText(key::Caption, caption_);

    showTwinOpened();
    openInExplore();
    setText(key::lblMoveFeedback, "Twin towers in exploration mode.");
    // Until a tower action or a demonstration sets it, the solution time runs from the opening.
    TwinSolveStart = now();
    if (goal != GoalHandOver::Goal::Own) showGoal(goal);
}

void LondonTwinGame::showGoal(GoalHandOver::Goal goal) {
    GlobalSettings& g = settings();
    setInteractions(false);
    setText(key::lblMoves, "Goal state");
    if (goal == GoalHandOver::Goal::Problem) {
        Restore_State(g.Goal_State);
        // The goal's state text can be read and copied in the state box.
        setText(key::txtState, CurrentState);
        const auto problem = london::problemAt(g.Problem_Index);
        setText(key::lblMoveFeedback,
                "(to be reached in " + std::to_string(problem ? problem->Minimum : 0) + " moves)");
        setText(key::lblScore, problem ? problem->Note : "");
        return;
    }
    const int16_t before = eTotal_;
    // Goal_State still holds the old goal here, so without the flag a random move passing through
    // that state would make isSolved answer true.
    makingGoal_ = true;
    Random_Moves(33);
    makingGoal_ = false;
    setText(key::lblMoves, "Goal state");
    setText(key::lblMoveFeedback, "(after " + std::to_string(eTotal_ - before) + " random moves)");
    setText(key::lblMinimum, "Minimum unknown");
    Build_State();
    g.Goal_State = CurrentState;
    setText(key::txtState, CurrentState);
}

void LondonTwinGame::onTowerAction() {
    // Each action before the first counted move restarts the clock; once Moves is above 0 the
    // start time stays.
    if (Moves == 0) TwinSolveStart = now();
}

bool LondonTwinGame::isSolved() const { return !makingGoal_ && goalReached(); }

bool LondonTwinGame::solvedInSolve() {
    showSolution(0, TwinSolveStart);  // the twin knows no minimum: a solution here scores 0
    return true;
}

bool LondonTwinGame::New_Twin_Game() {
    if (DemoRunning) TwinSolveStart = now();
    const puzzle::LimitedPosition before = towers_;
    // Both ways out without a start go through keep, because the heights question may have changed
    // towers_. It redraws the poles only; demonstrationTowers redraws the discs after either
    // result.
    const auto keep = [&] {
        towers_ = before;
        Draw_Poles();
        return false;
    };
    for (;;) {
        const puzzle::ArrangementResult arranged = puzzle::initialArrangement(nrDiscs_, TowerType(), towers_);
        if (arranged.outcome == puzzle::Arrangement::Placed) {
            towers_ = arranged.towers;
            Draw_Poles();
            // Two things must precede startAnew: the mode, because it keeps the one it finds, and
            // Build_State, because the history restarts from CurrentState.
            DevMode = WorkMode::pragmatic;
            Build_State();
            setText(key::txtState, CurrentState);
            startAnew(true);
            playStartSound();
            return true;
        }
        message(arranged.message, "Alert", platform::Icon::Information);
        // The position stays as it was until new heights take the discs.
        if (arranged.outcome == puzzle::Arrangement::TooManyDiscs) return keep();
        showFirst();
        if (!london::askTwinPoleHeights(towers_, settings().TowerType, nrDiscs_)) return keep();
        Draw_Poles();
    }
}

void LondonTwinGame::demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) {
    const bool started = New_Twin_Game();
    Redraw_Discs();
    // A start that failed is told by f = 0, a number no pole has.
    f = started ? 1 : 0;
    t = 3;
    v = 2;
}

