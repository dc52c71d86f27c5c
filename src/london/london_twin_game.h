#pragma once
// The game of the London/Veldmoor twin: a training copy of the main window's puzzle that
// opens in explore mode on the position and options handed over, or as the display of
// the goal (a problem's goal, or one it makes by 33 random moves). It adds to the plain
// puzzle its opening, its caption, its demonstration game with its own heights question
// and its solution texts; its heights are its own.
#include "london/goal_handover.h"
#include "london/plain_london_game.h"

class LondonTwinGame : public PlainLondonGame {
public:
    LondonTwinGame();


    // Opening: takes the hand-over fields, enters explore mode, shows the goal when asked.
    void Form_Load();
    // A twin game for the demonstration; false when the discs could not be placed.
    bool New_Twin_Game();

protected:
    std::string captionText() const override { return caption_; }
    void onTowerAction() override;
    bool isSolved() const override;
    bool solvedInSolve() override;
    void demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) override;

private:
    double TwinSolveStart = 0;  // monotonic clock seconds
    void showGoal(GoalHandOver::Goal goal);
    std::string caption_;
    bool makingGoal_ = false;  // the random moves of a new goal are no attempts at the old one
};
