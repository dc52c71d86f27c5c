#pragma once
// The three towers of a puzzle position. Both kinds of tower keep the program's own
// slot bounds (slot 0 unused) and the same field names, so the rules, the state texts
// and the solver are written once for both.
#include <array>
#include <cstdint>
#include <string>

namespace puzzle {

// A tower of the Hanoi window: ten positions, disc 1 (the largest) lowest.
struct HanoiTower {
    static constexpr int16_t kSlots = 10;
    std::array<int16_t, kSlots + 1> Slot{};
    int16_t Count = 0;
    bool operator==(const HanoiTower&) const = default;
};

// A tower of the London/Veldmoor window: a pole of Height usable slots out of seven.
struct LimitedTower {
    static constexpr int16_t kSlots = 7;
    std::array<int16_t, kSlots + 1> Slot{};
    int16_t Height = 0;
    int16_t Count = 0;
    bool operator==(const LimitedTower&) const = default;
};

// Towers A, B, C at indexes 1, 2, 3; index 0 unused.
template <class Tower>
using Position = std::array<Tower, 4>;
using HanoiPosition = Position<HanoiTower>;
using LimitedPosition = Position<LimitedTower>;

// "A", "B", "C" for 1, 2, 3; an empty text for anything else.
std::string towerLetter(int16_t tower);
// 1, 2, 3 for exactly "A", "B", "C"; 0 for anything else.
int16_t towerNumber(const std::string& letter);

// The positions the top-disc search covers: 1..nr_discs in the Hanoi window, 1..Height
// on a limited pole (never beyond the slots that exist).
inline int16_t searchedSlots(const HanoiTower&, int16_t nrDiscs) {
    return nrDiscs < 0 ? 0 : nrDiscs > HanoiTower::kSlots ? HanoiTower::kSlots : nrDiscs;
}
inline int16_t searchedSlots(const LimitedTower& tower, int16_t) {
    return tower.Height < 0 ? 0 : tower.Height > LimitedTower::kSlots ? LimitedTower::kSlots : tower.Height;
}

// How many discs the pole takes: a Hanoi tower has no limit of its own beyond its slots.
inline int16_t poleHeight(const HanoiTower&) { return HanoiTower::kSlots; }
inline int16_t poleHeight(const LimitedTower& tower) { return tower.Height; }

// The disc at the highest non-empty searched position; 0 when there is none.
template <class Tower>
int16_t topDisc(const Tower& tower, int16_t nrDiscs) {
    for (int16_t p = searchedSlots(tower, nrDiscs); p >= 1; --p)
        if (tower.Slot[p] != 0) return tower.Slot[p];
    return 0;
}

// Hanoi window at game start: discs 1..n on the source tower, disc 1 at the bottom.
HanoiPosition initialHanoiPosition(int16_t nrDiscs, int16_t sourceTower);

// London/Veldmoor window at the start of a game.
enum class Arrangement { Placed, DoesNotFit, TooManyDiscs };
struct ArrangementResult {
    Arrangement outcome = Arrangement::Placed;
    LimitedPosition towers{};
    std::string message;  // the alert to show when the discs were not placed
};
// Empties every slot, sets London heights to n (7 above 7 discs) and fills A, B, C in
// order from the bottom with ascending discs. When the discs are not placed, the slots
// stay emptied, London heights stay set and the counts keep the values of `towers`.
ArrangementResult initialArrangement(int16_t nrDiscs, const std::string& towerType, LimitedPosition towers);

}  // namespace puzzle
