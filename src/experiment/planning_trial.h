#pragma once
// One trial of experiment 2 without the window: the attempts at a problem, the move and
// time limits of each attempt, and the measures planning research reports (planning and
// execution time, excess moves, the attempt score). Times are monotonic clock seconds.
#include <cstdint>
#include <optional>
#include <string>

#include "base/global_settings.h"

namespace planning {

inline const char* const MovesUsedUpText = "No more moves for this attempt.";
inline const char* const TimeUpText = "The time for this attempt is up.";

struct Limits {
    int16_t moveExtra = -1;  // moves per attempt: minimum + moveExtra; -1 for no limit
    int16_t timeLimit = 0;   // seconds per attempt; 0 for no limit
    int16_t attempts = 1;    // 1 to 3
};
Limits limitsOf(const PlanningOptions& options);

enum class Outcome { GoesOn, Solved, MovesUsedUp, TimeUp };

class Trial {
public:
    // The problem is shown at `shownAt`; its first attempt begins.
    Trial(int16_t minimum, Limits limits, double shownAt);

    // A disc lifted; true for the trial's first lift, which ends its planning time.
    bool lifted(double at);
    // A legal move made; `goalReached` tells whether it reached the goal.
    Outcome moved(double at, bool goalReached);
    // The clock; TimeUp once, when the attempt's time has run out.
    Outcome tick(double at);
    // Whether the attempt's time has run out (the attempt may not take a move any more).
    bool timeUp(double at) const;
    // After a limit: the next attempt begins with the problem back at its start.
    bool attemptsLeft() const { return attempt_ < limits_.attempts; }
    void restart(double at);

    int16_t attempt() const { return attempt_; }
    int16_t moves() const { return moves_; }  // of this attempt
    bool over() const { return over_; }
    bool solved() const { return solved_; }
    std::optional<int> moveLimit() const;
    double attemptStart() const { return attemptStart_; }
    std::optional<double> planningTime() const;   // shown to first lift
    std::optional<double> executionTime() const;  // first lift to solution

private:
    Outcome end(Outcome why);

    int16_t minimum_;
    Limits limits_;
    double shownAt_, attemptStart_;
    std::optional<double> firstLift_, solvedAt_;
    int16_t attempt_ = 1, moves_ = 0;
    bool over_ = false, solved_ = false;
};

// Scores of a trial's result: moves above the minimum (empty when not solved), whether
// it was solved in the minimum, and the attempt score since Shallice (1982): 3 for a
// solution in the first attempt, 2 in the second, 1 in the third, 0 for none.
FieldValue excessMoves(const PlanningResult& r);
bool solvedInMinimum(const PlanningResult& r);
int16_t attemptScore(const PlanningResult& r);
// The attempt scores of trials 1 to Nr_of_Trials.
int totalScore();

}  // namespace planning
