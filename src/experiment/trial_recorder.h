#pragma once
// Where the Hanoi window's experiment records go, and the steps between trials. The
// window writes records only in "Experiment" running mode; durations are passed with the
// kind they are written in, times in seconds since the trial's start.
#include <cstdint>
#include <string>

#include "base/field_value.h"

// What a solved trial adds to the macro data line and to the summary arrays.
struct TrialResult {
    int16_t trial = 0, discs = 0, source = 0, target = 0;
    double f_dd_l = 0;
    int16_t eSwitches = 0, trialMoves = 0;
    long long pCount = 0;
    int16_t eTotal = 0;
    double trialTime = 0, pTime = 0, eTime = 0;
    int16_t errorDrops = 0, errorLifts = 0;
};

class TrialRecorder {
public:
    virtual ~TrialRecorder() = default;
    // One event line of the micro file.
    virtual void trialEvent(const std::string& event, const std::string& state, const std::string& lastMove,
                            const std::string& devMode, double sinceTrialStart, const FieldValue& duration) = 0;
    // A legal move's groups in the states and moves files; `moves` is the solve-mode count.
    virtual void moveGroups(const std::string& state, const std::string& lastMove, const std::string& devMode,
                            double sinceTrialStart, int16_t moves) = 0;
    // A trial's opening group in the states and moves files.
    virtual void trialOpened(int16_t trial) = 0;
    // The trial solved in solve mode.
    virtual void trialSolved(const TrialResult& result) = 0;
    // The subject goes on: the trial's lines end.
    virtual void trialClosed() = 0;
    // The data files that missed records since it was last asked, one per line with the
    // reason; "" when every record was written.
    virtual std::string newWriteFailures() { return {}; }
};

namespace trials {

// What the next-trial button leads to after the trial's lines are closed.
enum class Next { Instructions, NextTrial, EndForm };
// From Current_Trial and Nr_of_Trials; a trial beyond the last (restarted from the menu)
// ends the run as the last one does.
Next nextStep();

struct Reminder {
    std::string title, text;
};
// The reminder shown between main trials after `trial`; an empty title is the program's.
Reminder reminder(int16_t trial);
// Nr_of_Trials / 2 as a real number in decimal ("3", "2.5").
std::string halfText();

// The question put to the experimenter at ">>" when records could not be written:
// `failed` names the files; Yes goes on, No ends the experiment there.
std::string writeFailureQuestion(const std::string& failed);
inline constexpr const char* WriteFailureTitle = "Data files";

}  // namespace trials
