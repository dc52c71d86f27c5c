#pragma once
// The move rules of both windows: the legality test with its refusals in the order of
// the checks, the lift test, and the change of position a legal move makes.
#include <cstdint>
#include <optional>
#include <string>

#include "puzzle/towers.h"

namespace puzzle {

// The checks of the legality test, in the order they run.
enum Check : int16_t {
    Legal = 0,
    NoSuchDisc = 1,
    NoSuchFromTower = 2,
    NoSuchToTower = 3,
    DiscNotOnTower = 4,
    NotTopDisc = 5,
    SizeRule = 6,
    CapacityRule = 7,
};

// What a window reports for a refused action. `check` is the failed check of the
// legality test, 0 for a refused lift; `sound` is a file name under media/sounds.
struct Refusal {
    int16_t check = 0;
    std::string message;
    std::string sound;
    bool redraw = false;
    bool operator==(const Refusal&) const = default;
};

// Where the puzzles differ: whether a larger disc may not lie on a smaller one (and with
// which text), and whether the pole heights limit the towers.
struct Rules {
    bool sizeRule = true;
    bool numberedSizeText = false;  // "Error 3: Disc ..." instead of "Error: Disc ..."
    bool capacityRule = false;

    static Rules hanoiWindow() { return {true, false, false}; }
    // For the London/Veldmoor window by its TowerType: "Hanoi" keeps the size rule.
    static Rules limitedWindow(const std::string& towerType) {
        return towerType == "Hanoi" ? Rules{true, true, true} : Rules{false, false, true};
    }
};

// The tower type ("London", "Veldmoor", "Hanoi") a problem's token ("ToL", "ToV", "ToH")
// names, "" for any other token.
std::string towerTypeOfToken(const std::string& token);

// The first failed check for moving disc d from tower f to tower t, Legal when none
// fails. Cheap: builds no text, so the solver can use it.
template <class Tower>
int16_t failedCheck(const Position<Tower>& towers, int16_t nrDiscs, const Rules& rules, int16_t d, int16_t f,
                    int16_t t) {
    if (d <= 0 || d > nrDiscs) return NoSuchDisc;
    if (f < 1 || f > 3) return NoSuchFromTower;
    if (t < 1 || t > 3) return NoSuchToTower;
    const Tower& from = towers[f];
    const int16_t fromCount = from.Count < Tower::kSlots ? from.Count : Tower::kSlots;
    bool onTower = false;
    for (int16_t p = 1; p <= fromCount && !onTower; ++p) onTower = from.Slot[p] == d;
    if (!onTower) return DiscNotOnTower;
    if (topDisc(from, nrDiscs) != d) return NotTopDisc;
    if (rules.sizeRule) {
        const int16_t top = topDisc(towers[t], nrDiscs);
        if (top != 0 && d < top) return SizeRule;
    }
    if (rules.capacityRule && towers[t].Count >= poleHeight(towers[t])) return CapacityRule;
    return Legal;
}

// The legality test: nothing when the move may be made, otherwise the refusal to report.
std::optional<Refusal> checkMove(const HanoiPosition& towers, int16_t nrDiscs, const Rules& rules, int16_t d,
                                 int16_t f, int16_t t);
std::optional<Refusal> checkMove(const LimitedPosition& towers, int16_t nrDiscs, const Rules& rules, int16_t d,
                                 int16_t f, int16_t t);

// The lift test of a tower by its top disc: refused when it has none (0).
std::optional<Refusal> checkLift(int16_t topDisc, int16_t tower);

// A legal move: the top slot of f (by its Count) is emptied and d goes above the Count
// of t. Returns false, changing nothing, when t has no slot left to take it.
template <class Tower>
bool applyMove(Position<Tower>& towers, int16_t d, int16_t f, int16_t t) {
    Tower& from = towers[f];
    if (from.Count < 1 || from.Count > Tower::kSlots) return false;
    const bool sameTower = f == t;
    if (!sameTower && towers[t].Count >= Tower::kSlots) return false;
    from.Slot[from.Count] = 0;
    --from.Count;
    Tower& to = towers[t];
    ++to.Count;
    to.Slot[to.Count] = d;
    return true;
}

}  // namespace puzzle
