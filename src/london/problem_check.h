#pragma once
// Checks the problems of a problem file against the puzzle: the number in its place,
// readable heights and states, the same discs at start and goal, and the stated
// minimum against the fewest moves the solver finds.
#include <string>
#include <vector>

#include "london/problem_reader.h"

namespace london {

struct ProblemVerdict {
    bool ok = true;
    int fewestMoves = -1;  // -1: unreachable or not searched
    bool searched = false;
    std::vector<std::string> faults;  // what is wrong, in the order checked
};

// The solver searches problems of up to this many discs; larger ones are not confirmed.
inline constexpr int MaxCheckedDiscs = 8;

// `position` is the problem's place in the file, counted from 1.
ProblemVerdict checkProblem(const Problem& problem, int position);

// For the start menu's feedback line: the problems whose minimum is not confirmed, in a
// few words each ("" when every problem checks out).
std::string checkSummary(const std::vector<Problem>& problems);

}  // namespace london
