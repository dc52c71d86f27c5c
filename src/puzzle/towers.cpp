/*
 * Translates tower numbers to letters and back, and builds the opening position for each kind of
 * window. The builders work on their own copy of the towers and return it, so the caller's
 * position changes only if the result is assigned. Discs go in from slot 1 upwards in ascending
 * order.
 */
#include "puzzle/towers.h"

namespace puzzle {

std::string towerLetter(int16_t tower) {
    if (tower < 1 || tower > 3) return "";
    return std::string(1, static_cast<char>('A' + tower - 1));
}

int16_t towerNumber(const std::string& letter) {
    if (letter == "A") return 1;
    if (letter == "B") return 2;
    if (letter == "C") return 3;
    return 0;
}

HanoiPosition initialHanoiPosition(int16_t nrDiscs, int16_t sourceTower) {
    HanoiPosition towers{};
    if (sourceTower < 1 || sourceTower > 3) return towers;
    // Limited to 0..10, so a count of 12 fills ten slots and a negative count none.
    const int16_t n = searchedSlots(towers[sourceTower], nrDiscs);
    for (int16_t p = 1; p <= n; ++p) towers[sourceTower].Slot[p] = p;
    towers[sourceTower].Count = n;
    return towers;
}

ArrangementResult initialArrangement(int16_t nrDiscs, const std::string& towerType, LimitedPosition towers) {
    for (int16_t t = 1; t <= 3; ++t) towers[t].Slot.fill(0);
    // Other tower types keep the heights that came in with the towers.
    if (towerType == "London")
        for (int16_t t = 1; t <= 3; ++t) towers[t].Height = nrDiscs < 8 ? nrDiscs : 7;

    const int n = nrDiscs;
    const int hA = towers[1].Height, hB = towers[2].Height, hC = towers[3].Height;
    int onA = 0, onB = 0, onC = 0;
    if (n <= hA) {
        onA = n;
    } else if (n <= hA + hB) {
        onA = hA;
        onB = n - hA;
    } else if (n < hA + hB + hC) {
        // The total height itself is refused here: with heights 1, 2 and 3, five discs are split
        // 1, 2, 2, but six go to the refusal.
        onA = hA;
        onB = hB;
        onC = n - hA - hB;
    } else {
        ArrangementResult refused{Arrangement::DoesNotFit, towers, ""};
        if (n <= 10) {
            refused.message = "No. of Discs (nr_discs=" + std::to_string(n) +
                              ") equals or exceeds the total height of towers (" + std::to_string(hA + hB + hC) +
                              ").\r\nPlease increase the height of towers.";
        } else {
            refused.outcome = Arrangement::TooManyDiscs;
            refused.message = "Currently, a maximum of 10 discs is supported.";
        }
        return refused;
    }

    // Heights taken unchecked from a problem may exceed the seven slots that exist.
    int16_t disc = 1;
    // The unused first entry lets the tower number 1..3 serve as the index.
    const int onTower[4] = {0, onA, onB, onC};
    for (int16_t t = 1; t <= 3; ++t) {
        const int placed = onTower[t] < LimitedTower::kSlots ? onTower[t] : LimitedTower::kSlots;
        for (int16_t s = 1; s <= placed; ++s) towers[t].Slot[s] = disc++;
        towers[t].Count = static_cast<int16_t>(placed);
    }
    return {Arrangement::Placed, towers, ""};
}

}  // namespace puzzle
