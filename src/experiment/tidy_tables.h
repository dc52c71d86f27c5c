#pragma once
// The two tables beside the exact data files, for R and pandas without options:
// events.csv (one row per recorded event) and trials.csv (one row per finished trial).
// UTF-8, RFC 4180 (a field with a comma, a quote or a line break is quoted, a quote inside
// doubled), CR LF line ends, one header line. A value that does not apply to a row is an
// empty field, never 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/field_value.h"
#include "base/global_settings.h"
#include "base/platform.h"
#include "experiment/trial_recorder.h"

namespace tables {

inline constexpr const char* EventsFile = "events.csv";
inline constexpr const char* TrialsFile = "trials.csv";

const std::vector<std::string>& eventColumns();
const std::vector<std::string>& trialColumns();
std::string eventsHeader();
std::string trialsHeader();

// One field as RFC 4180 writes it, and a whole line of fields ending in CR LF.
std::string csvField(const std::string& value);
void appendField(std::string& out, const std::string& value);
std::string csvLine(const std::vector<std::string>& fields);

// The run a row belongs to: the subject's number and the moment of Ok, which together
// name the run uniquely ("7_20020118T140307"), and the experiment (1 or 2).
struct RunIdentity {
    std::string run, subject;
    int experiment = 1;
    std::string start;  // the run's start as its name piece, "20020118T140307"
};
std::string runStartText(const platform::DateTime& start);
RunIdentity runIdentity(const std::string& subject, const platform::DateTime& start, int experiment);
// The run being recorded; set when its data files open.
RunIdentity& currentRun();

// ISO 8601 local time with milliseconds and UTC offset: "2002-01-18T14:03:07.000+01:00".
std::string isoClock(const platform::LocalTime& t);

struct EventRow {
    std::optional<int> group, device, instruction;  // experiment 1's conditions
    int trial = 0;
    std::optional<int> problem;  // the problem's number (experiment 2)
    std::string event, state;
    std::string move;  // the last legal move, "" before the first
    std::string mode;  // "solve" or "explore"
    double time = 0;   // seconds since the trial's start, rounded to 3 decimals
    std::optional<double> duration;
    std::string clock;
};
// A row as its line, appended to `out` (no fields made on the way: a row is written with
// every move).
void appendEventLine(std::string& out, const RunIdentity& run, const EventRow& row);

struct TrialRow {
    int trial = 0;
    std::string puzzle;   // "Hanoi", "London" or "Veldmoor"
    int discs = 0;
    std::string heights;  // London/Veldmoor pole heights A/B/C ("3/2/1"), "" for Hanoi
    int source = 0, target = 0;  // Hanoi towers 1 to 3; 0 where they do not apply
    std::optional<int> problem;
    std::optional<int> minimum;
    bool solved = false;
    int moves = 0;
    std::optional<long long> solveMoves;
    std::optional<int> exploreMoves, modeSwitches;
    std::optional<int> refusedDrops, refusedLifts;
    std::optional<double> planningTime, executionTime, totalTime, solveTime, exploreTime;
    std::optional<int> attempts;
};
std::vector<std::string> trialFields(const RunIdentity& run, const TrialRow& row);

// What the micro file's texts become in the tables: "pragmatic" -> "solve", "epistemic"
// -> "explore"; a move "nil" -> "" and the blank that ends a move text dropped; the
// duration 999 of "Start_Trial" and "Attempt_Restarted" (none) -> empty.
std::string modeName(const std::string& devMode);
std::string moveText(const std::string& lastMove);
bool hasNoDuration(const std::string& event);
std::optional<double> durationValue(const std::string& event, const FieldValue& duration);

// A solved Hanoi trial of experiment 1; `device` 1 (solve mode only) leaves the explore
// columns empty. Planning time is the first disc drop latency, execution the rest.
TrialRow hanoiTrial(const TrialResult& r, int device);
// A finished trial of experiment 2 (solved or out of attempts), its problem from the
// problem tables of settings(); there are no modes, so every move is a solve-mode move.
TrialRow planningTrial(int trial, const PlanningResult& r);

}  // namespace tables
