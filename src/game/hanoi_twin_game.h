#pragma once
// The game of the Hanoi twin: a training copy of the Hanoi window's puzzle, the plain Hanoi
// game with no trial. It opens on the position and options the Hanoi window handed over,
// in explore mode; its rules number the size refusal; a solution in solve mode shows a
// final score and the time since the twin's solve start.
#include "game/plain_hanoi_game.h"

class HanoiTwinGame : public PlainHanoiGame {
public:
    HanoiTwinGame();


    // Opening: takes the hand-over fields and enters explore mode.
    void Form_Load();
    // A twin game for the demonstration: all discs on tower A, counters back to 0.
    void New_Twin_Game();
    void optEnabled_Click() override;
    void optDisabled_Click() override;

protected:
    void onTowerAction() override;
    void refuseMouseInSolveMode(bool press) override;
    void resetForRandomState() override;
    void demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) override;
    int16_t solvedMarkerTower() const override { return MarkerTower; }
    bool solvedInSolve() override;

private:
    double TwinSolveStart = 0;  // monotonic clock seconds
    // The twin's marker of a solved puzzle is always that of tower C.
    static constexpr int16_t MarkerTower = 3;
};
