#pragma once
// Experiment 2's data files: opening them with their first lines at the settings' Ok,
// the summaries at the end, and the recorder its trials write through. The closing lines
// are those of experiment 1 (experiment_end.h).
#include <cstdint>
#include <string>

#include "base/field_value.h"
#include "base/global_settings.h"

namespace planning {

// The results of trials 0 to Nr_of_Trials, empty.
void Size_Results();
// Builds the four paths, opens the files and writes their opening lines. Returns "" or
// the message for the experimenter; on failure no file stays open.
std::string Open_Data_Files();
// ToL_Summary.txt, then ToL_Sum_SPSS.txt, each opened, written and closed; "" or what failed.
std::string Write_Summaries();
std::string summaryPath();
std::string spssPath();

// Where a trial of experiment 2 hands its records.
class Recorder {
public:
    virtual ~Recorder() = default;
    // One event line of the micro file; `sinceTrialStart` in seconds, not yet rounded.
    virtual void event(const std::string& name, int16_t attempt, const std::string& state,
                       const std::string& lastMove, double sinceTrialStart, const FieldValue& duration) = 0;
    // A legal move's groups in the states and moves files; `moves` counts the trial's moves.
    virtual void moveGroups(const std::string& state, const std::string& lastMove, double sinceTrialStart,
                            int16_t moves) = 0;
    virtual void trialOpened(int16_t trial) = 0;
    // An attempt after the first begins.
    virtual void attemptOpened(int16_t attempt) = 0;
    // The trial ended (solved or out of attempts): its macro group (main trials) and its result.
    virtual void trialEnded(int16_t trial, const PlanningResult& result) = 0;
    // The subject goes on: the trial's lines end.
    virtual void trialClosed() = 0;
    // The data files that missed records since it was last asked, one per line with the
    // reason; "" when every record was written.
    virtual std::string newWriteFailures() { return {}; }
};

// The recorder of a running experiment 2, writing to the data files opened at Ok.
Recorder& recorder();

}  // namespace planning
