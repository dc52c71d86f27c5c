/*
 * Judges problems by reading their start and goal on poles of the stated heights and searching for
 * the fewest moves between them. checkProblem gathers faults and stops early only where a later
 * step would lack what it needs: heights before states, states before the search. checkSummary
 * runs it over the list and shortens the verdicts to one line.
 */
#include "london/problem_check.h"

#include "london/london_state.h"
#include "puzzle/rules.h"
#include "puzzle/solver.h"

namespace london {

ProblemVerdict checkProblem(const Problem& problem, int position) {
    ProblemVerdict verdict;
    // Keeps ok and faults in step: ok is false exactly when something was added.
    const auto fault = [&](const std::string& what) {
        verdict.ok = false;
        verdict.faults.push_back(what);
    };
    if (problem.Nr != position) fault("number out of place");
    const std::string type = puzzle::towerTypeOfToken(problem.Type);
    if (type.empty()) fault("unknown type");

    puzzle::LimitedPosition shape{};
    bool heightsRead = problem.Heights.size() == 3;
    for (int16_t t = 1; t <= 3 && heightsRead; ++t) {
        const char c = problem.Heights[static_cast<size_t>(t - 1)];
        heightsRead = c >= '0' && c <= '7';
        shape[t].Height = static_cast<int16_t>(c - '0');
    }
    if (!heightsRead) {
        fault("unreadable heights");
        return verdict;
    }
    const StateReading start = readCheckedState(problem.Start, shape);
    const StateReading goal = readCheckedState(problem.Goal, shape);
    if (!start.reading) fault("unreadable start state");
    if (!goal.reading) fault("unreadable goal state");
    if (!start.reading || !goal.reading) return verdict;

    const int16_t discs = start.reading->nrDiscs;
    if (discs != problem.Discs || goal.reading->nrDiscs != discs) fault("wrong disc count");
    // A wrong stated count alone does not stop the search, which uses the discs counted in the
    // states: Discs 4 with three discs at both start and goal is a fault, yet is searched with 3.
    if (type.empty() || goal.reading->nrDiscs != discs || discs > MaxCheckedDiscs) return verdict;

    verdict.searched = true;
    verdict.fewestMoves =
        puzzle::limitedDistance(start.reading->towers, goal.reading->towers, discs, puzzle::Rules::limitedWindow(type));
    if (verdict.fewestMoves < 0) fault("goal unreachable");
    else if (verdict.fewestMoves != problem.Minimum) fault("minimum differs");
    return verdict;
}

std::string checkSummary(const std::vector<Problem>& problems) {
    // Short enough for the start menu's feedback line: the first few problems with what
    // is wrong, then how many more.
    constexpr int Listed = 3;
    std::string listed;
    int wrong = 0;
    for (size_t i = 0; i < problems.size(); ++i) {
        const ProblemVerdict verdict = checkProblem(problems[i], static_cast<int>(i + 1));
        if (verdict.ok) continue;
        // Counting goes on past the three listed, for the "more" at the end.
        if (++wrong > Listed) continue;
        std::string what;
        for (const std::string& f : verdict.faults) {
            what += what.empty() ? "" : ", ";
            // Must match the text checkProblem adds; with a stated 4 and a found 5 it becomes
            // "minimum 4, fewest 5".
            what += f == "minimum differs" ? "minimum " + std::to_string(problems[i].Minimum) + ", fewest " +
                                                 std::to_string(verdict.fewestMoves)
                                           : f;
        }
        listed += (listed.empty() ? "no. " : ", ") + std::to_string(i + 1) + " (" + what + ")";
    }
    if (wrong == 0) return "";
    std::string summary = "Not confirmed: " + listed;
    if (wrong > Listed) summary += " and " + std::to_string(wrong - Listed) + " more";
    return summary;
}

}  // namespace london
