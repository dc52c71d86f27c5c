/*
 * Passes what the game reports about a trial straight to the functions of trials:: and keeps no
 * state of its own, so the order of opening, filling and closing a trial's lines rests with the
 * caller. These calls return no error; the caller must ask newWriteFailures, which hands out a
 * failure once and then counts it as announced.
 */
#include "experiment/experiment_recorder.h"

#include "experiment/experiment_files.h"
#include "experiment/trial_records.h"

void ExperimentRecorder::trialEvent(const std::string& event, const std::string& state, const std::string& lastMove,
                                    const std::string& devMode, double sinceTrialStart, const FieldValue& duration) {
    trials::writeEvent(event, state, lastMove, devMode, sinceTrialStart, duration);
}

void ExperimentRecorder::moveGroups(const std::string& state, const std::string& lastMove, const std::string& devMode,
                                    double sinceTrialStart, int16_t moves) {
    trials::writeMoveGroups(state, lastMove, devMode, sinceTrialStart, moves);
}

void ExperimentRecorder::trialOpened(int16_t trial) { trials::writeTrialOpening(trial); }

void ExperimentRecorder::trialSolved(const TrialResult& result) { trials::writeTrialResult(result); }

void ExperimentRecorder::trialClosed() { trials::closeTrialLines(); }

std::string ExperimentRecorder::newWriteFailures() { return experimentFiles().takeNewFailures(); }

ExperimentRecorder& experimentRecorder() {
    static ExperimentRecorder recorder;
    return recorder;
}
