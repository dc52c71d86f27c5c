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

    puzzle::HanoiPosition towers{};
    int16_t SourceTower = 1, TargetTower = 3, HelpTower = 2;
    int16_t Minimum = 0;

    bool Restore_State(const std::string& text) override;
    void Redraw_Discs() override;
    int16_t topDisc(int16_t tower) const override;
    int16_t towerCount(int16_t tower) const override { return towers[tower].Count; }
    std::string discPicture(int16_t d) const override;
    std::string stateText() const override;
    void Draw_Hanoi_Poles();

protected:
    explicit PlainHanoiGame(BodyTraits traits);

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
