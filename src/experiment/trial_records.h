#pragma once
// The records of the trials and the steps between them, without the window: the micro
// event lines, the states and moves lines with their line breaks, the trial result in
// the macro line and the summary arrays, the close of a trial and what comes after it.
#include <cstdint>
#include <optional>
#include <string>

#include "base/field_value.h"
#include "base/platform.h"
#include "experiment/experiment_records.h"
#include "experiment/path_picture.h"
#include "experiment/tidy_tables.h"

namespace trials {

// A run begins (its data files are opening): the tables' run identity of the subject in
// settings() for experiment 1 or 2 started at `now`, and no path pictures yet.
void beginRun(int experiment, const platform::DateTime& now);

// One event line of the micro file for the current trial; `sinceTrialStart` in seconds.
void writeEvent(const std::string& event, const std::string& state, const std::string& lastMove,
                const std::string& devMode, double sinceTrialStart, const FieldValue& duration);
// What every event line of the micro file (of either experiment) adds beside it: its row
// of events.csv and, for the trial's picture, its step of the path. `time` already rounded.
void followEvent(const std::string& event, const std::string& state, const std::string& lastMove,
                 const std::string& devMode, double time, const FieldValue& duration);
// The opening group of a trial in the states and moves files.
void writeTrialOpening(int16_t trial);
// One legal move's groups in the states and moves files, then the line break when
// `moves` (the solve-mode move count) stands at 50, 100, 150, 200 or 250.
void writeMoveGroups(const std::string& state, const std::string& lastMove, const std::string& devMode,
                     double sinceTrialStart, int16_t moves);
// A solved trial: its row of trials.csv, its macro group (main trials only) and its slot
// of the summary arrays. A trial beyond Nr_of_Trials has neither a macro column nor a
// slot and is kept in the micro, states and moves files and the tables.
void writeTrialResult(const TrialResult& result);
// One row of events.csv for the current trial (`time` already rounded); experiment 2
// leaves experiment 1's conditions empty and names the trial's problem.
void writeEventRow(const std::string& event, const std::string& state, const std::string& lastMove,
                   const std::string& devMode, double time, const FieldValue& duration);
// A finished trial's path picture, named by the run and `trial` and titled with `what`
// ("Hanoi, 5 discs"), waiting for the window to paint it.
void queuePicture(pathpicture::Drawing d, int trial, const std::string& what);
// One finished trial's row of trials.csv.
void writeTrialRow(const tables::TrialRow& row);
// Ends the trial's states and moves lines and hands the data files to the disk.
void closeTrialLines();

}  // namespace trials
