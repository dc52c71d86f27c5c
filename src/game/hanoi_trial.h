#pragma once
// The trial part of the Hanoi window's game: the trial's clock values, the running score
// with its time cost, the records of every event of a trial and, at the solution, the
// trial's statistics and result. The Hanoi game owns one; the twin has none.
#include <cstdint>
#include <string>

#include "base/field_value.h"
#include "experiment/trial_recorder.h"

class HanoiGame;

class HanoiTrial {
public:
    explicit HanoiTrial(HanoiGame& game) : game_(game) {}
    HanoiTrial(const HanoiTrial&) = delete;
    HanoiTrial& operator=(const HanoiTrial&) = delete;

    // Where the experiment's events go; none outside an experiment.
    void setRecorder(TrialRecorder* recorder) { recorder_ = recorder; }

    // A counted game start: the score and its labels at 0, the statistics shown as "?".
    void reset();
    // The clock values of a game start (none while a demonstration starts the game).
    void startClock();
    // The puzzle has been drawn on screen: the first time after a game start, the trial's
    // times run from there (unless something has been timed already).
    void puzzleShown(double seconds);
    // The records of a game start, and the end of its lines at the next-trial button:
    // false when records were lost and the experimenter ends the run there.
    void opened(int16_t trial);
    void started();
    bool closed();

    // The parts of the move procedure.
    void timeMove();
    void scoreMove();
    void recordMove();
    void recordEvent(const std::string& event, const FieldValue& duration);
    void towerAction();  // the first disc drop latency
    void exploreEntered();
    void solveReturned();
    void solvedInExplore();
    // A solution in solve mode: the trial's times closed and the clock stopped, then the
    // statistics; the final score of a test game.
    void closeTimes();
    void showStatistics();
    void showFinalScore();
    void solvedInExperiment();

    // Scoring: the clock's tick and the time cost options.
    void tick();
    void Read_Time_Cost_Factor();
    void movesAndTime(bool on);

    // A random state: the score back to 0 and measured against the fewest moves from there.
    void randomState(int16_t fewestMoves);
    void setScoringMinimum(int16_t minimum) { ScoringMinimum_ = minimum; }
    void setScore(int16_t score) { Score_ = score; }

    TrialResult result() const;
    int16_t score() const { return Score_; }
    int16_t eSwitches() const { return eSwitches_; }
    double trialStart() const { return TrialStart_; }
    double pTime() const { return pTime_; }
    double eTime() const { return eTime_; }
    double trialTime() const { return TrialTime_; }
    double f_dd_l() const { return f_dd_l_; }
    double thisMoveDuration() const { return this_move_duration_; }
    int16_t trialMoves() const { return TrialMoves_; }
    double finalScore() const { return FinalScore_; }
    int16_t timeCostFactor() const { return Time_Cost_Factor_; }
    bool movesAndTime() const { return MovesAndTime_ == -1; }

private:
    bool recording() const;
    double now() const;

    HanoiGame& game_;
    TrialRecorder* recorder_ = nullptr;
    // Clock values (monotonic seconds) and times of the trial.
    double TrialStart_ = 0, pModeStart_ = 0, eModeStart_ = 0, pTime_ = 0, eTime_ = 0;
    double this_move_duration_ = 0, TrialTime_ = 0, f_dd_l_ = 0;
    int16_t Score_ = 0, eSwitches_ = 0, TrialMoves_ = 0;
    int16_t ScoringMinimum_ = 0;  // what the final score divides: Minimum, or the fewest moves after a random state
    double FinalScore_ = 0;
    int16_t MovesAndTime_ = 0;
    bool startAwaitsScreen_ = false;  // the game is set up and its puzzle not yet drawn
    int16_t Time_Cost_Factor_ = 5;
};
