/*
 * Builds the records of experiment 2's data files from the settings and the trial results, without
 * opening or writing a file. Names and values are made by separate functions and matched by
 * position alone, so an item added, removed or moved in one must change in the other too. A record
 * whose last item is marked with end() closes its line; one without it leaves the line open for
 * the records that follow. Both summary blocks share resultItems, and dataText presents the same
 * results as readable text.
 */
#include "experiment/planning_records.h"

#include "base/global_settings.h"
#include "base/number_forms.h"
#include "experiment/experiment_records.h"
#include "experiment/planning_trial.h"

namespace planrec {

using namespace records;

namespace {

// A negative setting means no move limit and gives an empty field; 0 is a real limit and is
// written as 0.
FieldValue moveLimitValue() {
    const int16_t k = settings().Planning.Move_Extra;
    return k < 0 ? FieldValue() : FieldValue(static_cast<int>(k));
}

// Yes is written as -1 and no as 0, so whoever reads the files must not test for 1.
int16_t flag(bool on) { return on ? -1 : 0; }

// The items of one trial's result, as the summary files write them.
void resultItems(Record& r, int i) {
    // These 13 items stand in the order of the names in summaryBlock and spssBlock, from the trial
    // number to the error drops.
    const PlanningResult p = exprec::slot(settings().Planning_Results, i);
    r << int16(static_cast<int16_t>(i)) << int16(p.Problem) << int16(p.Minimum) << int16(p.Moves)
      << field(planning::excessMoves(p)) << int16(flag(planning::solvedInMinimum(p))) << field(p.PlanTime)
      << field(p.ExecTime) << int16(flag(p.Solved)) << int16(p.Attempts) << int16(planning::attemptScore(p))
      << int16(p.ErrorLifts) << int16(p.ErrorDrops);
}

}  // namespace

std::string macroName() { return "ToL_Macro.txt"; }
std::string microName() { return "ToL_micro_" + exprec::subjectText() + ".txt"; }
std::string statesName() { return "ToL_States_" + exprec::subjectText() + ".txt"; }
std::string movesName() { return "ToL_Moves_" + exprec::subjectText() + ".txt"; }
std::string summaryName() { return "ToL_Summary.txt"; }
std::string spssName() { return "ToL_Sum_SPSS.txt"; }

std::string problemFileName() {
    const std::string& path = settings().Planning.Problem_File;
    // Both separators count, whichever comes last: "sets/a\b.txt" gives "b.txt". A path without
    // any is returned whole.
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string orderText() { return settings().Planning.Shuffled ? "shuffled" : "file"; }

// The first list names the items of macroStart, the second those of macroTrial, ten each and in
// the same order.
std::vector<Record> macroHeader() {
    return exprec::macroHeader({"[Macro_start]> ", "ID", "Now_Start", "File", "Order", "MoveLimit", "TimeLimit",
                                "Attempts", "Practice", "NrTrials"},
                               {"Trial_", "Problem_", "Minimum_", "Moves_", "PlanTime_", "ExecTime_", "Solved_",
                                "Attempts_", "ELifts_", "EDrops_"});
}

Record macroStart(const platform::DateTime& now) {
    const GlobalSettings& g = settings();
    const PlanningOptions& o = g.Planning;
    return {text("[Macro_start]> "), field(g.Subject_ID),         field(FieldValue(now)),
            text(problemFileName()), text(orderText()),           field(moveLimitValue()),
            int16(o.Time_Limit),     int16(o.Attempts),           int16(o.Practice_Problem),
            int16(g.Nr_of_Trials)};
}

// Excess moves, the in-minimum flag and the score are left out here; they appear in the summaries.
Record macroTrial(int16_t trial, const PlanningResult& r) {
    return {int16(trial),      int16(r.Problem),   int16(r.Minimum),    int16(r.Moves),      field(r.PlanTime),
            field(r.ExecTime), int16(flag(r.Solved)), int16(r.Attempts), int16(r.ErrorLifts), int16(r.ErrorDrops)};
}

Record microHeader() {
    Record r;
    // The 2 must equal the one given to subjectColumns in event, or the names would no longer
    // stand over their values.
    exprec::subjectNames(r, 2);
    for (const char* n : {"Trial", "Problem", "Attempt", "Event", "ProbState", "LastMove", "DevMode", "Time", "Duration"})
        r << text(n);
    return r << text("[.]").end();
}

Record event(const std::string& name, int16_t attempt, const std::string& state, const std::string& lastMove,
             double time, const FieldValue& duration) {
    const GlobalSettings& g = settings();
    const auto trial = static_cast<size_t>(g.Current_Trial);
    // A trial number outside the sequence is recorded with problem 0. That covers negative numbers
    // too: cast to size_t, -1 becomes a huge value and fails the comparison.
    const int16_t problem = trial < g.Planning_Sequence.size() ? g.Planning_Sequence[trial] : 0;
    Record r;
    exprec::subjectColumns(r, 2);
    // The mode column is constant because these trials have no explore mode; it keeps its place
    // between last move and time.
    r << int16(g.Current_Trial) << int16(problem) << int16(attempt) << text(name) << text(state) << text(lastMove)
      << text("pragmatic") << field(FieldValue(time)) << field(duration) << text("[.]").end();
    return r;
}

Record filesHeader(const std::string& marker) { return {text(marker), text("ID"), text("Now_Start"), text("NrTrials").end()}; }

Record filesStart(const std::string& marker, const platform::DateTime& now) {
    const GlobalSettings& g = settings();
    return {text(marker), field(g.Subject_ID), field(FieldValue(now)), int16(g.Nr_of_Trials).end()};
}

// No end() here: the attempt's move groups continue on the same line.
Record attemptOpening(int16_t attempt) { return {text("[attempt]> "), int16(attempt)}; }

// One line per trial between a start and an end marker that carry the subject number. The loop
// begins at 1, so the result in slot 0 is not listed.
std::vector<Record> summaryBlock() {
    const GlobalSettings& g = settings();
    const std::string id = exprec::subjectText();
    std::vector<Record> out;
    out.push_back({text("[Summary_ID_" + id + "_START]-->").end()});
    Record names;
    exprec::subjectNames(names, 2);
    for (const char* n : {"Trial", "Problem", "Minimum", "Moves", "Excess", "InMinimum", "PlanTime", "ExecTime",
                          "Solved", "Attempts", "Score", "ELifts", "EDrops"})
        names << text(n);
    out.push_back(names << text("[+]").end());
    for (int i = 1; i <= g.Nr_of_Trials; ++i) {
        Record r;
        exprec::subjectColumns(r, 2);
        resultItems(r, i);
        out.push_back(r << text("[+]").end());
    }
    // The total has a line of its own with its own marker, since it fits none of the columns named
    // above.
    out.push_back({text("[Total_Score]> "), field(g.Subject_ID), int16(static_cast<int16_t>(planning::totalScore())).end()});
    out.push_back({text("<--[Summary_ID_" + id + "_END]").end()});
    return out;
}

// Here a subject takes one line of names and one of values, however many trials there are. With 2
// trials the names line holds the subject names, 13 names ending in 1, 13 ending in 2, and the
// total. Only "[eol.]" and the block markers carry end().
std::vector<Record> spssBlock() {
    const GlobalSettings& g = settings();
    const std::string id = exprec::subjectText();
    std::vector<Record> out;
    out.push_back({text("[Summary_ID_" + id + "_START]-->").end()});
    Record names;
    exprec::subjectNames(names, 2);
    out.push_back(names << text(" || "));
    for (int i = 1; i <= g.Nr_of_Trials; ++i)
        out.push_back(numberedTexts({"Trial_", "Problem_", "Minimum_", "Moves_", "Excess_", "InMin_", "PlanTime_",
                                     "ExecTime_", "Solved_", "Attempts_", "Score_", "ELifts_", "EDrops_"},
                                    i)
                      << text(" | "));
    out.push_back({text("Total_Score"), text("[eol.]").end()});
    // The values repeat the pattern of the names line, separators included: " || " after the
    // subject's columns and " | " after each trial. A separator missing in one of the two would
    // shift the columns.
    Record values;
    exprec::subjectColumns(values, 2);
    out.push_back(values << text(" || "));
    for (int i = 1; i <= g.Nr_of_Trials; ++i) {
        Record r;
        resultItems(r, i);
        out.push_back(r << text(" | "));
    }
    out.push_back({int16(static_cast<int16_t>(planning::totalScore())), text("[eol.]").end()});
    out.push_back({text("<--[SumSPSS_ID_" + id + "_EOF]").end()});
    return out;
}

std::string dataText() {
    const GlobalSettings& g = settings();
    const std::string id = exprec::subjectText();
    // A time that was never measured shows as "-" instead of a number with its unit.
    auto seconds = [](const FieldValue& v) { return v.isEmpty() ? std::string("-") : exprec::plainText(v) + " s"; };
    std::string out;
    for (int i = 1; i <= g.Nr_of_Trials; ++i) {
        const PlanningResult p = exprec::slot(settings().Planning_Results, i);
        const FieldValue excess = planning::excessMoves(p);
        // Each line begins with its line break, so the text starts with a break and ends without
        // one.
        out += "\r\n" + id + "  |  " + std::to_string(i) + ":  problem " + std::to_string(p.Problem) +
               "  |  moves:  " + std::to_string(p.Moves) + "  (minimum " + std::to_string(p.Minimum) + ", excess " +
               (excess.isEmpty() ? std::string("-") : exprec::plainText(excess)) + ")  |  planning:  " +
               seconds(p.PlanTime) + ",  execution:  " + seconds(p.ExecTime) + "  |  " +
               (p.Solved ? "solved in attempt " + std::to_string(p.Attempts) : std::string("not solved")) +
               (planning::solvedInMinimum(p) ? ", in the minimum" : "") + ",  score " +
               std::to_string(planning::attemptScore(p)) + " .";
    }
    // The highest total is three points per trial, so 10 trials read "of 30".
    out += "\r\nTotal score:  " + std::to_string(planning::totalScore()) + " of " + std::to_string(3 * g.Nr_of_Trials) +
           " .";
    return out;
}

}  // namespace planrec
