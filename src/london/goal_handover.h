#pragma once
// What the next London/Veldmoor twin shows, handed over through the settings: a game of
// its own, the goal of the loaded problem, or a random goal it makes itself. The settings
// keep it in the flags Goal_Display and Random_Goal (-1 for true, 0 for false).
#include "base/global_settings.h"

struct GoalHandOver {
    enum class Goal { Own, Problem, Random };
    Goal goal = Goal::Own;

    // A goal is shown while Goal_Display is -1: the problem's while Random_Goal is 0, else
    // one made by random moves.
    static GoalHandOver read(const GlobalSettings& g) {
        if (g.Goal_Display != -1) return {Goal::Own};
        return {g.Random_Goal == 0 ? Goal::Problem : Goal::Random};
    }
    // A game of its own clears Goal_Display only: Random_Goal keeps what it was.
    void write(GlobalSettings& g) const {
        g.Goal_Display = goal == Goal::Own ? 0 : -1;
        if (goal != Goal::Own) g.Random_Goal = goal == Goal::Random ? -1 : 0;
    }
};
