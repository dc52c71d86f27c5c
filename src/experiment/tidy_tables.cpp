/*
 * Turns recorded events and finished trials into the CSV text of the two tables; it writes no file
 * itself. A finished trial becomes a TrialRow through hanoiTrial or planningTrial, trialFields
 * flattens it into strings, and csvLine quotes and joins them. Events take a shorter path:
 * appendEventLine puts an EventRow straight into the caller's buffer. Fields are matched to the
 * column names by position alone, so a change to a column list needs the same change where its row
 * is written. The run being recorded is shared state held by currentRun.
 */
#include "experiment/tidy_tables.h"

#include <cstdio>

#include "base/number_forms.h"
#include "puzzle/goals.h"
#include "puzzle/rules.h"

namespace tables {

namespace {

// An absent value becomes an empty field, which keeps "does not apply" apart from a real 0.
template <class T>
std::string number(const std::optional<T>& v) {
    if (!v) return "";
    if constexpr (std::is_floating_point_v<T>) return float64Text(*v);
    else return std::to_string(*v);
}

std::string flag(bool v) { return v ? "1" : "0"; }

// The seconds a recorded time holds; a single as the data files write it ("1.25").
std::optional<double> seconds(const FieldValue& v) {
    switch (v.kind()) {
    case FieldValue::Kind::Whole: return static_cast<double>(std::get<long long>(v.value()));
    // Going through the decimal text gives the double nearest to the written digits: a single 0.1
    // becomes 0.1, where a plain cast would give 0.10000000149.
    case FieldValue::Kind::Single: return std::stod(float32Text(std::get<float>(v.value())));
    case FieldValue::Kind::Double: return std::get<double>(v.value());
    // Any other kind holds no time, and the field ends up empty.
    default: return std::nullopt;
    }
}

}  // namespace

// The order here is the order in which appendEventLine writes its 15 fields.
const std::vector<std::string>& eventColumns() {
    static const std::vector<std::string> columns = {
        "run",   "subject", "experiment", "group", "device", "instruction", "trial",      "problem",
        "event", "state",   "move",       "mode",  "time_s", "duration_s",  "clock"};
    return columns;
}

// The order here is the order of the 26 entries trialFields returns; a field added to one needs
// its place in the other.
const std::vector<std::string>& trialColumns() {
    static const std::vector<std::string> columns = {
        "run",           "subject",          "experiment",       "trial",          "puzzle",
        "discs",         "heights",          "source",           "target",         "problem",
        "minimum",       "solved",           "solved_in_minimum", "moves",         "excess_moves",
        "solve_moves",   "explore_moves",    "mode_switches",    "refused_drops",  "refused_lifts",
        "planning_time_s", "execution_time_s", "total_time_s",   "solve_time_s",   "explore_time_s",
        "attempts"};
    return columns;
}

std::string eventsHeader() { return csvLine(eventColumns()); }
std::string trialsHeader() { return csvLine(trialColumns()); }

void appendField(std::string& out, const std::string& value) {
    // Plain values stay unquoted. A value such as a"b,c takes the slow path and comes out as
    // "a""b,c".
    if (value.find_first_of(",\"\r\n") == std::string::npos) {
        out += value;
        return;
    }
    out += '"';
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string csvField(const std::string& value) {
    std::string out;
    appendField(out, value);
    return out;
}

std::string csvLine(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        appendField(out, fields[i]);
    }
    return out + "\r\n";
}

// Zero padding gives every part a fixed width, so for four-digit years the texts sort in order of
// time.
std::string runStartText(const platform::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

RunIdentity runIdentity(const std::string& subject, const platform::DateTime& start, int experiment) {
    RunIdentity id;
    id.subject = subject;
    id.start = runStartText(start);
    id.run = subject + "_" + id.start;
    id.experiment = experiment;
    return id;
}

// Hands out the one shared object by reference, so assigning to the result changes the run for
// later rows. Until then its texts are empty and the experiment is 1.
RunIdentity& currentRun() {
    static RunIdentity run;
    return run;
}

std::string isoClock(const platform::LocalTime& t) {
    const platform::DateTime& d = t.date;
    // The sign is printed on its own, so hours and minutes come from the absolute offset: -90
    // gives "-01:30". Dividing -30 by 60 directly would give hour 0 and lose the minus.
    const int offset = t.utcOffsetMinutes < 0 ? -t.utcOffsetMinutes : t.utcOffsetMinutes;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second, t.millisecond, t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

void appendEventLine(std::string& out, const RunIdentity& run, const EventRow& r) {
    // The comma is written even when the value is absent; without it the later fields would move
    // one column to the left.
    auto whole = [&](const std::optional<int>& v) {
        if (v) appendWhole(out, *v);
        out += ',';
    };
    auto text = [&](const std::string& v) {
        appendField(out, v);
        out += ',';
    };
    text(run.run);
    text(run.subject);
    whole(run.experiment);
    whole(r.group);
    whole(r.device);
    whole(r.instruction);
    whole(r.trial);
    whole(r.problem);
    text(r.event);
    text(r.state);
    text(r.move);
    text(r.mode);
    appendFloat64(out, r.time);
    out += ',';
    if (r.duration) appendFloat64(out, *r.duration);
    out += ',';
    // The clock is the last column, so the line end follows it in place of a comma.
    appendField(out, r.clock);
    out += "\r\n";
}

std::vector<std::string> trialFields(const RunIdentity& run, const TrialRow& r) {
    std::optional<int> excess;
    std::string inMinimum;
    // Without a known minimum both derived fields stay empty. With minimum 7, a solved trial of 9
    // moves gives "0" and an excess of 2; an unsolved one gives "0" and no excess, since its move
    // count did not reach a solution.
    if (r.minimum) {
        inMinimum = flag(r.solved && r.moves == *r.minimum);
        if (r.solved) excess = r.moves - *r.minimum;
    }
    return {run.run,
            run.subject,
            std::to_string(run.experiment),
            std::to_string(r.trial),
            r.puzzle,
            std::to_string(r.discs),
            r.heights,
            r.source > 0 ? std::to_string(r.source) : "",
            r.target > 0 ? std::to_string(r.target) : "",
            number(r.problem),
            number(r.minimum),
            flag(r.solved),
            inMinimum,
            std::to_string(r.moves),
            number(excess),
            number(r.solveMoves),
            number(r.exploreMoves),
            number(r.modeSwitches),
            number(r.refusedDrops),
            number(r.refusedLifts),
            number(r.planningTime),
            number(r.executionTime),
            number(r.totalTime),
            number(r.solveTime),
            number(r.exploreTime),
            number(r.attempts)};
}

// A mode that is neither of the two passes through unchanged.
std::string modeName(const std::string& devMode) {
    if (devMode == "pragmatic") return "solve";
    if (devMode == "epistemic") return "explore";
    return devMode;
}

std::string moveText(const std::string& lastMove) {
    if (lastMove == "nil") return "";
    std::string out = lastMove;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool hasNoDuration(const std::string& event) { return event == "Start_Trial" || event == "Attempt_Restarted"; }

// The event's name decides, not the number, so a duration of 999 on another event is kept as a
// real time.
std::optional<double> durationValue(const std::string& event, const FieldValue& duration) {
    if (hasNoDuration(event)) return std::nullopt;
    return seconds(duration);
}

// Fields that Hanoi trials lack (heights, problem, attempts) are left at their defaults and come
// out empty.
TrialRow hanoiTrial(const TrialResult& r, int device) {
    TrialRow row;
    row.trial = r.trial;
    row.puzzle = "Hanoi";
    row.discs = r.discs;
    row.source = r.source;
    row.target = r.target;
    row.minimum = static_cast<int>(puzzle::hanoiMinimum(r.discs));
    row.solved = true;
    row.moves = r.trialMoves;
    row.solveMoves = r.pCount;
    row.refusedDrops = r.errorDrops;
    row.refusedLifts = r.errorLifts;
    row.planningTime = r.f_dd_l;
    // Rounding removes the binary residue of the subtraction: 0.3 - 0.1 would otherwise give
    // 0.19999999999999998.
    row.executionTime = roundHalfEven(r.trialTime - r.f_dd_l, 3);
    row.totalTime = r.trialTime;
    row.solveTime = r.pTime;
    // For other devices these stay unset rather than 0, so a reader can tell "no explore mode"
    // from "never explored".
    if (device == 2) {
        row.exploreMoves = r.eTotal;
        row.modeSwitches = r.eSwitches;
        row.exploreTime = r.eTime;
    }
    return row;
}

TrialRow planningTrial(int trial, const PlanningResult& r) {
    const GlobalSettings& g = settings();
    // A negative problem number looks up entry 0, while row.problem further down still records the
    // number as it came.
    const auto entry = static_cast<size_t>(std::max<int16_t>(r.Problem, 0));
    // Each table is checked against its own size; an entry past the end gives an empty text or 0.
    // The result is a copy, so the loop over the heights runs on a temporary that lives until the
    // loop ends.
    auto at = [&](const auto& table) { return entry < table.size() ? table[entry] : typename std::decay_t<decltype(table)>::value_type{}; };
    TrialRow row;
    row.trial = trial;
    row.puzzle = puzzle::towerTypeOfToken(at(g.Problem_Type));
    row.discs = at(g.Problem_Discs);
    // The poles' heights apart ("3/2/1"), so that no reader takes them for one number.
    for (char c : at(g.Problem_Heights)) row.heights += (row.heights.empty() ? "" : "/") + std::string(1, c);
    row.problem = r.Problem;
    row.minimum = r.Minimum;
    row.solved = r.Solved;
    row.moves = r.Moves;
    row.solveMoves = r.Moves;
    row.refusedDrops = r.ErrorDrops;
    row.refusedLifts = r.ErrorLifts;
    row.planningTime = seconds(r.PlanTime);
    row.executionTime = seconds(r.ExecTime);
    // A total needs both parts; if either time is missing, total and solve time stay empty instead
    // of holding a partial sum.
    if (row.planningTime && row.executionTime) {
        row.totalTime = roundHalfEven(*row.planningTime + *row.executionTime, 3);
        row.solveTime = row.totalTime;
    }
    row.attempts = r.Attempts;
    return row;
}

}  // namespace tables
