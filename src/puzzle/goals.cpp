/*
 * Tests positions against their goals and gives the Hanoi move minimum.
 */
#include "puzzle/goals.h"

#include "puzzle/state_text.h"

namespace puzzle {

bool hanoiSolved(const HanoiPosition& towers, int16_t nrDiscs, int16_t targetTower) {
    if (targetTower < 1 || targetTower > 3) return false;
    const HanoiTower& target = towers[targetTower];
    for (int16_t p = 1; p <= searchedSlots(target, nrDiscs); ++p)
        if (target.Slot[p] != p) return false;
    return true;
}

bool limitedSolved(const LimitedPosition& towers, const std::string& goalState) {
    return buildLimitedState(towers) == goalState;
}

// For 3 discs, (1 << 3) - 1 = 7; a count of zero or less gives 0 without shifting.
int hanoiMinimum(int16_t nrDiscs) { return nrDiscs <= 0 ? 0 : (1 << nrDiscs) - 1; }

}  // namespace puzzle
