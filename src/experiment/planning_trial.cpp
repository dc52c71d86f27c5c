/*
 * Runs one trial as a small state machine fed with lifts, moves and clock ticks, each carrying its
 * own time. moved and tick both finish an attempt through end, where over_ is set, and from then
 * on further events change nothing. After a limit the caller has to call restart, because no
 * attempt begins by itself. The scoring functions work on stored results and share no state with
 * Trial.
 */
#include "experiment/planning_trial.h"

namespace planning {

Limits limitsOf(const PlanningOptions& o) { return {o.Move_Extra, o.Time_Limit, o.Attempts}; }

Trial::Trial(int16_t minimum, Limits limits, double shownAt)
    : minimum_(minimum), limits_(limits), shownAt_(shownAt), attemptStart_(shownAt) {
    if (limits_.attempts < 1) limits_.attempts = 1;
}

std::optional<int> Trial::moveLimit() const {
    if (limits_.moveExtra < 0) return std::nullopt;
    // With a minimum of 5 and moveExtra 2 the limit is 7, so the seventh move still counts.
    return minimum_ + limits_.moveExtra;
}

bool Trial::lifted(double at) {
    if (over_ || firstLift_) return false;
    firstLift_ = at;
    return true;
}

Outcome Trial::end(Outcome why) {
    // The last attempt that ends without the goal ends the trial.
    if (why == Outcome::Solved || !attemptsLeft()) over_ = true;
    return why;
}

Outcome Trial::moved(double at, bool goalReached) {
    if (over_) return Outcome::GoesOn;
    ++moves_;
    // The goal is tested before the limit, so a solution on the last allowed move is Solved and
    // not MovesUsedUp.
    if (goalReached) {
        solved_ = true;
        solvedAt_ = at;
        return end(Outcome::Solved);
    }
    // The move that uses up the last allowed move without reaching the goal ends the attempt.
    if (const auto limit = moveLimit(); limit && moves_ >= *limit) return end(Outcome::MovesUsedUp);
    return Outcome::GoesOn;
}

bool Trial::timeUp(double at) const { return !over_ && limits_.timeLimit > 0 && at - attemptStart_ >= limits_.timeLimit; }

Outcome Trial::tick(double at) { return timeUp(at) ? end(Outcome::TimeUp) : Outcome::GoesOn; }

void Trial::restart(double at) {
    if (over_ || !attemptsLeft()) return;
    ++attempt_;
    moves_ = 0;
    attemptStart_ = at;
}

std::optional<double> Trial::planningTime() const {
    if (!firstLift_) return std::nullopt;
    return *firstLift_ - shownAt_;
}

std::optional<double> Trial::executionTime() const {
    if (!firstLift_ || !solvedAt_) return std::nullopt;
    // restart keeps firstLift_, so this time spans failed attempts too.
    return *solvedAt_ - *firstLift_;
}

FieldValue excessMoves(const PlanningResult& r) {
    if (!r.Solved) return FieldValue();
    return FieldValue(static_cast<int>(r.Moves - r.Minimum));
}

bool solvedInMinimum(const PlanningResult& r) { return r.Solved && r.Moves == r.Minimum; }

int16_t attemptScore(const PlanningResult& r) {
    if (!r.Solved || r.Attempts < 1 || r.Attempts > 3) return 0;
    return static_cast<int16_t>(4 - r.Attempts);
}

int totalScore() {
    const GlobalSettings& g = settings();
    int total = 0;
    // Entry 0 is passed over, and the size test stops the sum where fewer results are stored than
    // Nr_of_Trials.
    for (int i = 1; i <= g.Nr_of_Trials && static_cast<size_t>(i) < g.Planning_Results.size(); ++i)
        total += attemptScore(g.Planning_Results[static_cast<size_t>(i)]);
    return total;
}

}  // namespace planning
