#pragma once
// The trial recorder of a running experiment: what the Hanoi game hands over goes to the
// data files opened by the settings' Ok.
#include "experiment/trial_recorder.h"

class ExperimentRecorder : public TrialRecorder {
public:
    void trialEvent(const std::string& event, const std::string& state, const std::string& lastMove,
                    const std::string& devMode, double sinceTrialStart, const FieldValue& duration) override;
    void moveGroups(const std::string& state, const std::string& lastMove, const std::string& devMode,
                    double sinceTrialStart, int16_t moves) override;
    void trialOpened(int16_t trial) override;
    void trialSolved(const TrialResult& result) override;
    void trialClosed() override;
    std::string newWriteFailures() override;
};

// The one recorder of the process.
ExperimentRecorder& experimentRecorder();
