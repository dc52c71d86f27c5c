#pragma once
// Fewest legal moves between positions, under the rules of the window.
#include <cstdint>

#include "puzzle/rules.h"
#include "puzzle/towers.h"

namespace puzzle {

// Regular Hanoi position: discs 1..n each once, every tower a gapless stack from
// position 1 with Count discs, each disc above a larger one.
bool isRegularHanoi(const HanoiPosition& towers, int16_t nrDiscs);

// Fewest Hanoi-window moves until the target tower holds discs 1..n in order; -1 when no
// sequence of legal moves gets there. The closed formula for regular positions,
// otherwise a search.
int hanoiDistance(const HanoiPosition& towers, int16_t nrDiscs, int16_t targetTower);
// The same by breadth-first search alone, for any position.
int hanoiDistanceBySearch(const HanoiPosition& towers, int16_t nrDiscs, int16_t targetTower);

// Fewest London/Veldmoor-window moves from start until the state text equals that of
// goal; -1 when unreachable or the goal is written for other heights. The heights are
// those of start; nrDiscs is the window's disc count. Breadth-first, from both ends at
// once where every move can be undone (gapless positions of discs 1..n).
int limitedDistance(const LimitedPosition& start, const LimitedPosition& goal, int16_t nrDiscs, const Rules& rules);

// A position as far as any from `from`, and its distance. As every legal move can be
// undone by one, it is also a hardest start for the goal `from`.
struct Farthest {
    LimitedPosition position{};
    int distance = 0;
};
Farthest limitedFarthest(const LimitedPosition& from, int16_t nrDiscs, const Rules& rules);

}  // namespace puzzle
