#pragma once
// The London/Veldmoor puzzle as all its windows play it: three poles of limited height,
// the position and its pictures, the rules by tower type, the goal evaluation, random
// states and the interaction switches. The workbench game adds its game starts, heights
// and problems to it, the twin its training differences, the trial of experiment 2 its
// attempts, limits and records.
#include <cstdint>
#include <string>

#include "game/game_body.h"
#include "london/problem_choice.h"
#include "puzzle/rules.h"
#include "puzzle/towers.h"

class PlainLondonGame : public GameBody {
public:
    static constexpr int SlotsPerTower = 7;
    static PuzzleGeometry Geometry();
    // The window's answers where the game windows differ.
    static BodyTraits Traits();

    const puzzle::LimitedPosition& towers() const { return towers_; }
    // Sets a pole's height alone (tests give the heights a question would ask for).
    void setPoleHeight(int16_t tower, int16_t height) { towers_[tower].Height = height; }

    void Draw_Poles();
    bool Restore_State(const std::string& text) override;
    void Redraw_Discs() override;
    int16_t topDisc(int16_t tower) const override;
    int16_t towerCount(int16_t tower) const override { return towers_[tower].Count; }
    std::string discPicture(int16_t d) const override;
    std::string stateText() const override;

    void mRestoreCopiedState_Click() override;
    void watchSolutionRefused();
    // The main interactions; the option buttons follow only their own clicks.
    void setInteractions(bool on);
    void optEnabled_Click() override;
    void optDisabled_Click() override;
    void Write_Twin_HandOver() override;  // adds the pole heights

    const std::string& TowerType() const;

protected:
    puzzle::LimitedPosition towers_{};
    explicit PlainLondonGame(BodyTraits traits = Traits());
    // The options a window copies as it opens: speed bar, mouse objects off, the window
    // options of the settings (without the Hanoi-only disc pictures) and the platform.
    void takeWindowOptions();
    // The game start shared by every start: counters and labels reset, caption; the
    // history reset where asked.
    void startAnew(bool resetHistory);
    virtual std::string captionText() const;
    puzzle::Rules rules() const { return puzzle::Rules::limitedWindow(TowerType()); }
    bool goalReached() const;

    std::optional<puzzle::Refusal> moveRefusal(int16_t d, int16_t f, int16_t t) const override;
    bool applyMove(int16_t d, int16_t f, int16_t t) override;
    bool isSolved() const override;

    void resetForRandomState() override;
    bool randomStateSolved() const override { return isSolved(); }
    void placeRandomDiscs() override;
    bool randomMoveAllowed(int16_t f, int16_t t) const override;

    // A problem goes on the poles (its tower type, heights, start and disc count, shown in
    // the state box), and its goal into the hand-over of the twin that displays it.
    void putProblem(const london::ChosenProblem& chosen);

    // The pure questions and messages of the poles and problems come after the window
    // has shown every change.
    void showFirst();
};
