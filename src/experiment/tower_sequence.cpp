/*
 * Deals the towers for a run by shuffling six stored orders and giving main trial i the order in
 * slot i. Randomize_Tower_Sequence drives the rest: it checks the trial count, resets the slots,
 * shuffles them and fills three sequences that share one index. The results stay in settings(),
 * and the returned listing shows the same values.
 */
#include "experiment/tower_sequence.h"

#include <algorithm>
#include <utility>

#include "base/global_settings.h"
#include "base/platform.h"

void Reset_Permutations() {
    auto& slots = settings().Tower_Permutations;
    slots[1] = "123";
    slots[2] = "132";
    slots[3] = "213";
    slots[4] = "231";
    slots[5] = "312";
    slots[6] = "321";
}

void Shuffle_Permutations() {
    platform::Random& random = platform::random();
    random.reseed();
    // Swaps only move texts between slots, so the six orders stay distinct however the draws fall.
    for (int round = 0; round < 100; ++round) {
        for (int i = 1; i <= 6; ++i) {
            // A draw of exactly 1 would name slot 7; keep it on the last slot.
            const int j = std::min(static_cast<int>(random.next() * 6) + 1, 6);
            Swap_Permutations(i, j);
        }
    }
}

void Swap_Permutations(int a, int b) {
    auto& slots = settings().Tower_Permutations;
    const int last = static_cast<int>(slots.size()) - 1;
    if (a < 0 || b < 0 || a > last || b > last) return;
    std::swap(slots[a], slots[b]);
}

std::optional<std::string> Randomize_Tower_Sequence() {
    GlobalSettings& g = settings();
    g.Source_Sequence.clear();
    g.Target_Sequence.clear();
    g.Help_Sequence.clear();
    const int trials = g.Nr_of_Trials;
    if (trials < 0 || trials > 6) return std::nullopt;

    // One more than the main trials, because index 0 holds the practice trial.
    g.Source_Sequence.assign(trials + 1, 0);
    g.Target_Sequence.assign(trials + 1, 0);
    g.Help_Sequence.assign(trials + 1, 0);
    g.Source_Sequence[0] = 3;
    g.Target_Sequence[0] = 2;
    g.Help_Sequence[0] = 1;

    // Resetting first makes the slots hold each order once, whatever an earlier run left there.
    Reset_Permutations();
    Shuffle_Permutations();
    for (int i = 1; i <= trials; ++i) {
        const std::string& order = g.Tower_Permutations[i];
        // The digits are source, target and help in that order: "231" gives 2, 3 and 1.
        g.Source_Sequence[i] = static_cast<int16_t>(order[0] - '0');
        g.Target_Sequence[i] = static_cast<int16_t>(order[1] - '0');
        g.Help_Sequence[i] = static_cast<int16_t>(order[2] - '0');
    }

    std::string listing;
    for (int i = 0; i <= trials; ++i) {
        listing += "\r\nTrial " + std::to_string(i) + ": Source = " + std::to_string(g.Source_Sequence[i]) +
                   "; Target = " + std::to_string(g.Target_Sequence[i]) +
                   "; Help = " + std::to_string(g.Help_Sequence[i]) + ".";
    }
    return listing;
}
