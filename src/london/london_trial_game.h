#pragma once
// The London/Veldmoor game as a trial window of experiment 2: each trial puts one
// problem of the run on the poles (its goal shown beside it), counts and records every
// move, refused lift and drop, ends an attempt at its move or time limit and puts the
// problem back at its start while attempts are left, and lets the subject go on once the
// goal is reached or the last attempt has ended. Solve mode only.
#include <optional>

#include "experiment/planning_files.h"
#include "experiment/planning_trial.h"
#include "experiment/trial_recorder.h"
#include "london/plain_london_game.h"

class LondonTrialGame : public PlainLondonGame {
public:
    LondonTrialGame();

    // The menus of the window, all hidden in a trial (the trial window of experiment 1 hides its own).
    static constexpr const char* Menus[] = {"mStart", "mState", "mMode", "mView", "mTV", "mHelp"};

    // Where the trial's events, moves and results are written; nothing is written without one.
    void setRecorder(planning::Recorder* recorder) { recorder_ = recorder; }

    // The window's opening: the options, solve mode only, the menus hidden, then the
    // first trial's problem (Load_Trial).
    void openTrials();
    // The next trial's problem on the poles and its goal in the hand-over for the goal
    // display; false (after saying why) when it cannot be loaded.
    bool Load_Trial();
    // The goal display has opened: the trial runs from now.
    void Trial_Shown();
    // The next-trial button: ends the trial's lines, then loads the next trial's problem
    // (the window opens its goal display and calls Trial_Shown) or tells where to hand over.
    trials::Next cmdNext_Click();

    void Timer1_Timer() override;

    const std::optional<planning::Trial>& trial() const { return trial_; }
    // The trial's problem (its place in the file); 0 when none could be loaded.
    int16_t problem() const { return problem_; }
    // What the trial leaves for the macro line and the summaries, as far as it has come.
    PlanningResult trialResult() const;

protected:
    std::string captionText() const override;
    bool takesTowerAction() override;
    void onDiscLifted() override;
    std::optional<puzzle::Refusal> moveRefusal(int16_t d, int16_t f, int16_t t) const override;
    void reportRefusal(const puzzle::Refusal& r) override;
    void recordEvent(const std::string& event, const FieldValue& duration) override;
    void recordMove() override;
    void goalTest() override;
    // A trial shows no demonstration: its controls are hidden, and one would move the discs.
    void demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) override;

private:
    void record(const std::string& event, const FieldValue& duration);
    void record(const std::string& event, const FieldValue& duration, double sinceShown);
    double sinceShown() const;
    void limitReached(planning::Outcome why);
    // Ends the running attempt when its time is up (true).
    bool endedByTime();
    void restartAttempt();
    void endTrial();
    // The poles as an attempt begins: a game start's counters, history, labels and caption,
    // the puzzle taking the mouse, no moves yet.
    void openAttempt();
    void showAttempt();

    planning::Recorder* recorder_ = nullptr;
    std::optional<planning::Trial> trial_;
    int16_t problem_ = 0;    // the trial's problem: its place in the file
    int16_t minimum_ = 0;    // its fewest moves
    std::string start_;      // its start state
    double shownAt_ = 0;     // monotonic seconds: the puzzle first shown
    int16_t trialMoves_ = 0; // moves of all attempts, for the line breaks of the states and moves files
};
