#pragma once
// The Hanoi puzzle as both Hanoi windows play it: the position, the rules, the disc and
// pole pictures, the state text, random states and the goal. The Hanoi window's game adds
// its trial to it, the twin its training differences.
#include <cstdint>
#include <optional>
#include <string>

#include "game/game_body.h"
#include "puzzle/rules.h"
#include "puzzle/towers.h"

class PlainHanoiGame : public GameBody {
public:
    static constexpr int SlotsPerTower = 10;
    static constexpr int TowerLeft[4] = {0, 480, 3840, 7200};
    static constexpr int SlotLeft = 0;
    static constexpr int PoleLeft = 1400;
    // The puzzle area of the Hanoi window and of its twin.
    static PuzzleGeometry Geometry();

    const puzzle::HanoiPosition& towers() const { return towers_; }
    // The towers of the puzzle: it starts on the source and is solved on the target.
    int16_t sourceTower() const { return SourceTower; }
    int16_t targetTower() const { return TargetTower; }
    int16_t helpTower() const { return HelpTower; }
    // Sets source and target alone (tests place a game before its next start).
    void setSourceAndTarget(int16_t source, int16_t target) {
        SourceTower = source;
        TargetTower = target;
    }
    // The fewest moves of the game's start; -1 when unknown.
    int16_t minimum() const { return Minimum; }

    bool Restore_State(const std::string& text) override;
    void Redraw_Discs() override;
    int16_t topDisc(int16_t tower) const override;
    int16_t towerCount(int16_t tower) const override { return towers_[tower].Count; }
    std::string discPicture(int16_t d) const override;
    std::string stateText() const override;
    void Draw_Hanoi_Poles();

protected:
    explicit PlainHanoiGame(BodyTraits traits);

    puzzle::HanoiPosition towers_{};
    int16_t SourceTower = 1, TargetTower = 3, HelpTower = 2;
    int16_t Minimum = 0;

    // Where the twin draws and judges differently.
    bool shortPolesOnlyForFive = false;
    bool keepsDiscSuffix = false;
    puzzle::Rules moveRules = puzzle::Rules::hanoiWindow();

    std::optional<puzzle::Refusal> moveRefusal(int16_t d, int16_t f, int16_t t) const override;
    bool applyMove(int16_t d, int16_t f, int16_t t) override;
    bool isSolved() const override;
    bool randomStateSolved() const override;
    void placeRandomDiscs() override;
    bool randomMoveAllowed(int16_t f, int16_t t) const override;
};
