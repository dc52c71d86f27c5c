#pragma once
// The game of the London/Veldmoor window on the workbench: the plain puzzle with the
// window's game starts (by disc count, by pole heights, again from the copied state),
// problems loaded from the problem tables, random goals, and the twin hand-overs. Its
// pole heights outlive the window.
#include <cstdint>

#include "london/plain_london_game.h"

class LondonGame : public PlainLondonGame {
public:
    LondonGame();
    ~LondonGame() override;

    // The fewest moves of a loaded problem; 0 for any other game.
    int16_t minimumMoves() const { return MinimumMoves; }
    // Sets it alone (tests give a game the minimum of a problem).
    void setMinimumMoves(int16_t minimum) { MinimumMoves = minimum; }

    // Opening: copies the options, asks for the heights of a Veldmoor puzzle, starts a game.
    void Form_Load();
    // A game start; false when the discs did not fit and the start ended early.
    bool New_Game();

    // Commands
    void Level(int16_t discs);
    void mTowerHeights_Click();
    void mInitialize_Click();

    // Goals and problems. The window opens the twin between the two halves.
    void Open_Twin_HandOver();        // an ordinary twin
    void Generate_Random_Goal_HandOver();
    void Random_Goal_Started();       // after the twin made the goal
    bool Load_Game_HandOver();        // false when nothing was loaded
    void Loaded_Game_Started();       // after the twin shows the goal

protected:
    bool solvedInSolve() override;
    void resetForRandomState() override;
    void demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) override;

private:
    int16_t MinimumMoves = 0;
    double StartTime = 0;  // monotonic clock seconds at the game's start
    // A game start from which a solution's time runs.
    void startTimed(bool resetHistory);
    void askPoleHeights();
};
