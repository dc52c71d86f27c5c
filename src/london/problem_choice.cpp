/*
 * Picks a problem by number and turns its table texts into poles with discs on them. chooseProblem
 * settles the number, typed or random, and takeProblem does the reading, giving nothing as soon as
 * a part cannot be used. The result is a separate record; the tables in settings() are only read.
 */
#include "london/problem_choice.h"

#include <cmath>

#include "base/global_settings.h"
#include "base/number_forms.h"
#include "base/platform.h"
#include "london/london_state.h"
#include "london/problem_check.h"
#include "puzzle/rules.h"
#include "london/problem_tables.h"

namespace london {

namespace {

std::optional<ChosenProblem> failed() {
    platform::dialogs().message("Error when trying to load a game.");
    return std::nullopt;
}

}  // namespace

std::optional<ChosenProblem> takeProblem(long long k) {
    const auto entry = problemAt(k);
    if (!entry) return std::nullopt;
    // Entry k only supplies a number; the fields come from the entry at that number. If entry 3
    // holds Nr 5, entry 5 is loaded and index is 5.
    const auto problem = problemAt(entry->Nr);
    if (!problem) return std::nullopt;

    ChosenProblem chosen;
    chosen.index = entry->Nr;
    chosen.towerType = puzzle::towerTypeOfToken(problem->Type);
    // The first, the second and the last character are the heights of A, B and C.
    const std::string& h = problem->Heights;
    if (h.empty()) return std::nullopt;
    // 46 gives 4, 6, 6, while a lone 4 fails on its missing second character.
    const char letters[3] = {h[0], h.size() > 1 ? h[1] : '\0', h.back()};
    for (int16_t t = 1; t <= 3; ++t) {
        const char c = letters[t - 1];
        if (c < '0' || c > '9') return std::nullopt;
        chosen.towers[t].Height = static_cast<int16_t>(c - '0');
    }
    const StateReading start = readCheckedState(problem->Start, chosen.towers);
    if (!start.reading) return std::nullopt;
    chosen.towers = start.reading->towers;
    chosen.nrDiscs = start.reading->nrDiscs;
    chosen.goal = problem->Goal;
    chosen.minimum = problem->Minimum;
    chosen.note = problem->Note;
    return chosen;
}

std::optional<ChosenProblem> chooseProblem() {
    const GlobalSettings& g = settings();
    const double counted = g.Problem_Count.toDouble();
    if (g.Problem_Count.isEmpty() || counted < 1) {
        platform::dialogs().message("Error: No input data has been read in.\r\nPlease load input data using the main menu.");
        return std::nullopt;
    }
    const long long count = static_cast<long long>(counted);
    const std::string answer = platform::dialogs().input(
        "Which game do you want to load?\r\nPlease specify its integer index (1-" + std::to_string(count) + ").",
        "Requesting game index", "");
    long long k = 0;
    if (answer.empty()) {
        // For a random value from 0 to just under 1 this gives 1 to count: 20 problems and 0.37
        // make 7.4, floored to 7, plus 1 is 8.
        k = static_cast<long long>(std::floor(static_cast<double>(count) * platform::random().next())) + 1;
        platform::dialogs().message("Randomly selected problem no." + std::to_string(k) + ".");
    } else {
        const auto typed = wholeFromText(answer);
        if (!typed) return failed();
        k = *typed;
    }
    // A typed number is not compared with count; takeProblem refuses one outside the tables.
    const auto chosen = takeProblem(k);
    if (!chosen) return failed();
    return chosen;
}

}  // namespace london
