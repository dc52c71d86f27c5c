// Times the solver: the hardest 7-disc London position (heights 7, 7, 7) to all discs on
// tower C in start order, and 10-disc Hanoi positions, regular and irregular.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "puzzle/solver.h"
#include "puzzle/state_text.h"

using namespace puzzle;

namespace {

// The solve call returns nothing here; callers capture a variable to keep its result. Their run
// counts are odd, so the element at half the size is the true middle, such as index 20 of 41.
template <class Solve>
double medianMs(int runs, Solve solve) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        solve();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Every disc on a random tower, the towers' stacks in random order: mostly irregular.
HanoiPosition shuffledHanoi(int16_t n, std::mt19937& random) {
    std::vector<std::vector<int16_t>> stacks(4);
    for (int16_t disc = 1; disc <= n; ++disc) stacks[1 + random() % 3].push_back(disc);
    HanoiPosition towers{};
    for (int16_t t = 1; t <= 3; ++t) {
        // The stacks were filled in ascending disc number, which is largest disc first and so a
        // regular tower. Without this shuffle every position would be regular.
        std::shuffle(stacks[t].begin(), stacks[t].end(), random);
        for (int16_t disc : stacks[t]) towers[t].Slot[++towers[t].Count] = disc;
    }
    return towers;
}

}  // namespace

int main() {
    const Rules london = Rules::limitedWindow("London");
    LimitedPosition goal{};
    for (int16_t t = 1; t <= 3; ++t) goal[t].Height = 7;
    // The text has one group per pole with as many digits as the pole is high, so the heights set
    // above go in with it. The result is dereferenced unchecked, which relies on this fixed text
    // being readable.
    goal = readLimitedState("_0000000_0000000_1234567", goal)->towers;
    const Farthest hardest = limitedFarthest(goal, 7, london);
    int distance = -1;
    const double londonMs = medianMs(41, [&] { distance = limitedDistance(hardest.position, goal, 7, london); });
    std::printf("solver london 7 discs hardest %s (distance %d): median %.2f ms\n",
                buildLimitedState(hardest.position).c_str(), distance, londonMs);
    // The two results check each other: solving from the farthest position back to the goal must
    // take as many moves as the farthest search reported.
    if (distance != hardest.distance) {
        std::printf("solver london: farthest search said %d\n", hardest.distance);
        return 1;
    }
    std::printf("solver london 7 discs farthest search: median %.2f ms\n",
                medianMs(21, [&] { limitedFarthest(goal, 7, london); }));

    std::mt19937 random(1982);
    HanoiPosition irregular{};
    // Draws again until the position is irregular and has a solution, a negative distance counting
    // as none. Regularity is tested first, so the distance is worked out only for irregular draws.
    do irregular = shuffledHanoi(10, random);
    while (isRegularHanoi(irregular, 10) || hanoiDistance(irregular, 10, 3) < 0);
    const double irregularMs = medianMs(21, [&] { distance = hanoiDistance(irregular, 10, 3); });
    std::printf("solver hanoi 10 discs irregular %s (distance %d): median %.2f ms\n",
                buildHanoiState(irregular, 10, 1, 3).c_str(), distance, irregularMs);

    // Moving a regular tower of 10 discs to another pole takes 2^10 - 1 = 1023 moves, so the
    // formula and the search below should both print 1023 for this position.
    const HanoiPosition start = initialHanoiPosition(10, 1);
    const double formulaMs = medianMs(101, [&] { distance = hanoiDistance(start, 10, 3); });
    std::printf("solver hanoi 10 discs regular by formula (distance %d): median %.4f ms\n", distance, formulaMs);
    const double searchMs = medianMs(21, [&] { distance = hanoiDistanceBySearch(start, 10, 3); });
    std::printf("solver hanoi 10 discs regular by search (distance %d): median %.2f ms\n", distance, searchMs);
    return 0;
}
