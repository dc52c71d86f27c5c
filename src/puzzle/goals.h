#pragma once
// Goal tests and the Hanoi minimum.
#include <cstdint>
#include <string>

#include "puzzle/towers.h"

namespace puzzle {

// Solved when positions 1..n of the target tower hold discs 1..n; no other tower counts.
bool hanoiSolved(const HanoiPosition& towers, int16_t nrDiscs, int16_t targetTower);

// Solved when the state text of the position equals the goal text character for character.
bool limitedSolved(const LimitedPosition& towers, const std::string& goalState);

// Fewest moves for a whole Hanoi tower: 2^n - 1.
int hanoiMinimum(int16_t nrDiscs);

}  // namespace puzzle
