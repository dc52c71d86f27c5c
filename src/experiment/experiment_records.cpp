/*
 * Builds the records of the text data files and summary blocks in memory; it writes nothing
 * itself. An item marked with end() finishes a line, and a record without one leaves the line open
 * for the next record, so the macro data line grows from macroStart, demo, one macroTrial per
 * trial and macroEnd. Subject, groups and answers are read from settings() at the moment of the
 * call, so they must be set before. Names and values are built by separate functions whose item
 * counts and order must stay in step, because the folder check compares row lengths with the
 * header.
 */
#include "experiment/experiment_records.h"

#include "base/global_settings.h"
#include "base/number_forms.h"

namespace exprec {

using namespace records;

namespace {

FieldValue nowValue(const platform::DateTime& now) { return FieldValue(now); }

// The seven items of a start line. The macro file leaves it open (endsLine false) because the demo
// items and trials follow on the same line; the states and moves files end it here.
Record startLine(const std::string& marker, const platform::DateTime& now, bool endsLine) {
    const GlobalSettings& g = settings();
    Record r{text(marker), field(g.Subject_ID), field(nowValue(now)), int16(g.Group), int16(g.Group_Device),
             int16(g.Group_Instruction)};
    r << (endsLine ? int16(g.Nr_of_Trials).end() : int16(g.Nr_of_Trials));
    return r;
}

// The folder check knows this line by its four fields and the exact marker, leading space
// included, and closes the run on it.
Record endLine(const char* marker, const platform::DateTime& now) {
    return {text(marker), field(settings().Subject_ID), field(nowValue(now)), text(" <[finis]").end()};
}

}  // namespace

std::string subjectText() { return plainText(settings().Subject_ID); }

// Must give the same columns in the same order as subjectNames: ten for experiment 1 (number,
// three groups, six more), seven otherwise, where the groups are left out.
void subjectColumns(Record& r, int experiment) {
    const GlobalSettings& g = settings();
    r << field(g.Subject_ID);
    if (experiment == 1) r << int16(g.Group) << int16(g.Group_Device) << int16(g.Group_Instruction);
    r << int16(g.Nr_of_Trials) << int16(g.Sex) << int16(g.Age) << text(g.Occupation) << text(g.Field)
      << int16(g.Year);
}

void subjectNames(Record& r, int experiment) {
    r << text("ID");
    if (experiment == 1)
        for (const char* n : {"Group", "Device", "Instruction"}) r << text(n);
    for (const char* n : {"Nr_Trials", "Sex", "Age", "Occupation", "Field", "Year"}) r << text(n);
}

std::string plainText(const FieldValue& v) {
    if (v.kind() == FieldValue::Kind::Text) return std::get<std::string>(v.value());
    return writtenForm(v);
}

// Three fields, where the other files have the marker alone; the folder check counts them to
// recognise the start of a run.
Record macroNewId(const platform::DateTime& now) {
    return {text("--new id-->"), field(settings().Subject_ID), field(nowValue(now)).end()};
}

// One line made of several records; the last one ends it. For experiment 1 it has 7 start names, 6
// demo names, 14 per trial and 5 closing names, so two trials give 7 + 6 + 28 + 5 = 46 columns,
// the length of a finished data line.
std::vector<Record> macroHeader(std::initializer_list<const char*> startNames,
                                std::initializer_list<const char*> trialNames) {
    std::vector<Record> out;
    out.push_back(texts(startNames, false));
    out.push_back(texts({"[demo]> ", "Sex", "Age", "Occu", "Field", "Year"}, false));
    for (int i = 1; i <= settings().Nr_of_Trials; ++i) out.push_back(numberedTexts(trialNames, i));
    out.push_back(texts({" <[Macro_end]", "ID_2", "Now_End", " <[finis]", "[finis!]"}, true));
    return out;
}

std::vector<Record> macroHeader() {
    return macroHeader({"[Macro_start]> ", "ID", "Now_Start", "Group", "Device", "Instruct", "NrTrials"},
                       {"Trial_", "discs_", "Source_", "Target_", "f_a_l_", "eSwitch_", "Moves_", "pMov_", "eMov_",
                        "Time_", "pTime_", "eTime_", "EDrops_", "ELifts_"});
}

Record macroStart(const platform::DateTime& now) { return startLine("[Macro_start]> ", now, false); }

// Continues the line macroStart left open, filling columns 8 to 13, so it must come after it and
// before the first macroTrial.
Record demo() {
    const GlobalSettings& g = settings();
    return {text("[demo]> "), int16(g.Sex), int16(g.Age), text(g.Occupation), text(g.Field), int16(g.Year)};
}

Record microNewId() { return {text("--new id-->").end()}; }

Record microStart(const platform::DateTime& now) { return {text("[micro_start]>"), field(nowValue(now)).end()}; }

// Ten subject names, seven event names and the end marker make 18 columns, as many as event()
// writes. The marker counts as a column in both.
Record microHeader() {
    Record r;
    subjectNames(r, 1);
    for (const char* n : {"Trial", "Event", "ProbState", "LastMove", "DevMode", "Time", "Duration"}) r << text(n);
    return r << text("[.]").end();
}

Record filesNewId() { return microNewId(); }

// The names line begins with the same marker as the start line; a reader tells them apart by the
// second field, which is "ID" only here.
Record filesHeader(const std::string& marker) {
    Record r{text(marker)};
    for (const char* n : {"ID", "Now_Start", "Group", "Device", "Instruct"}) r << text(n);
    return r << text("NrTrials").end();
}

Record filesStart(const std::string& marker, const platform::DateTime& now) { return startLine(marker, now, true); }

// The trial number comes from settings().Current_Trial and not from an argument, so that field
// must already hold the trial the event belongs to.
Record event(const std::string& name, const std::string& state, const std::string& lastMove,
             const std::string& devMode, double time, const FieldValue& duration) {
    Record r;
    subjectColumns(r, 1);
    r << int16(settings().Current_Trial) << text(name) << text(state) << text(lastMove) << text(devMode)
      << field(FieldValue(time)) << field(duration) << text("[.]").end();
    return r;
}

Record trialOpening(int16_t trial) { return {text("[trial]> "), int16(trial)}; }

Record moveGroup(const std::string& moveOrState, const std::string& devMode, double time) {
    return {text(moveOrState), text(devMode), field(FieldValue(time))};
}

// True after 50, 100, 150, 200 and 250 moves. Zero moves do not break, and from 251 on the line
// runs on unbroken, so 300 gives false.
bool breaksLineAfter(int16_t moves) { return moves > 0 && moves <= 250 && moves % 50 == 0; }

// The first record ends the current line, the second opens the next with the same trial number.
// Broken at 50 and 100, a trial of 120 moves fills three lines of 50, 50 and 20 groups.
std::vector<Record> lineBreak(int16_t trial) {
    return {Record{text("[vbCrLf]").end()}, Record{text("[same trial]> "), int16(trial)}};
}

Record trialClosing() { return {text(" <[trial]").end()}; }

// Fourteen items in the order of the numbered names in macroHeader; a new item needs a name there
// too. Times and f_dd_l are narrowed to float and so written in single precision. The line stays
// open for the next trial or macroEnd.
Record macroTrial(const TrialResult& r) {
    return {int16(r.trial),
            int16(r.discs),
            field(FieldValue(static_cast<int>(r.source))),
            field(FieldValue(static_cast<int>(r.target))),
            float32(static_cast<float>(r.f_dd_l)),
            int16(r.eSwitches),
            int16(r.trialMoves),
            field(FieldValue(r.pCount)),
            int16(r.eTotal),
            float32(static_cast<float>(r.trialTime)),
            field(FieldValue(r.pTime)),
            float32(static_cast<float>(r.eTime)),
            int16(r.errorDrops),
            int16(r.errorLifts)};
}

// Ends the data line that macroStart opened. The last field "[finis!]" tells the folder check that
// the line must now be as long as its header.
Record macroEnd(const platform::DateTime& now) {
    return {text(" <[Macro_end]"), field(settings().Subject_ID), field(nowValue(now)), text(" <[finis]"),
            text("[finis!]").end()};
}

// A line of its own after the data line; the folder check counts the macro run as closed on this
// line, not on macroEnd.
Record macroEndLine(const platform::DateTime& now) {
    return {text("<--end--"), field(settings().Subject_ID), field(nowValue(now)).end()};
}

Record statesEnd(const platform::DateTime& now) { return endLine(" <[States_end]", now); }
Record movesEnd(const platform::DateTime& now) { return endLine(" <[Moves_end]", now); }
Record microEnd(const platform::DateTime& now) { return endLine(" <[micro_end]", now); }

// One row per trial, each repeating the subject's columns: 10 subject columns, 7 results and "[+]"
// make 18 fields in header and rows alike.
std::vector<Record> summaryBlock() {
    const GlobalSettings& g = settings();
    const std::string id = subjectText();
    std::vector<Record> out;
    out.push_back({text("[Summary_ID_" + id + "_START]-->").end()});
    Record names;
    subjectNames(names, 1);
    for (const char* n : {"Trial", "Total_Moves(i)", "p_Moves(i)", "e_Moves(i)", "Total_Time(i)", "p_Time(i)", "e_Time(i)"})
        names << text(n);
    out.push_back(names << text("[+]").end());
    for (int i = 1; i <= g.Nr_of_Trials; ++i) {
        Record r;
        subjectColumns(r, 1);
        // Slot i belongs to trial i, and slot 0 is not written. An array that is too short gives
        // an empty value or 0 here instead of a read past its end.
        r << int16(static_cast<int16_t>(i)) << field(slot(g.Total_Moves, i)) << field(slot(g.p_Moves, i))
          << int16(slot(g.e_Moves, i)) << field(slot(g.Total_Time, i)) << field(slot(g.p_Time, i))
          << float32(slot(g.e_Time, i)) << text("[+]").end();
        out.push_back(std::move(r));
    }
    out.push_back({text("<--[Summary_ID_" + id + "_END]").end()});
    return out;
}

// All trials side by side in one wide row: a names line and a values line, each pieced together
// from open records. Each has 10 subject columns, " || ", 8 items per trial and "[eol.]", so three
// trials give 10 + 1 + 24 + 1 = 36 fields.
std::vector<Record> spssBlock() {
    const GlobalSettings& g = settings();
    const std::string id = subjectText();
    std::vector<Record> out;
    out.push_back({text("[Summary_ID_" + id + "_START]-->").end()});
    Record names;
    subjectNames(names, 1);
    out.push_back(names << text(" || "));
    for (int i = 1; i <= g.Nr_of_Trials; ++i)
        out.push_back(
            numberedTexts({"Trial_", "Total_Moves_", "p_Moves_", "e_Moves_", "Total_Time_", "p_Time_", "e_Time_"}, i)
            << text(" | "));
    // Ends the names line; without it the values would run on in the same line.
    out.push_back({text("[eol.]").end()});
    Record values;
    subjectColumns(values, 1);
    out.push_back(values << text(" || "));
    for (int i = 1; i <= g.Nr_of_Trials; ++i) {
        out.push_back({int16(static_cast<int16_t>(i)), field(slot(g.Total_Moves, i)), field(slot(g.p_Moves, i)),
                       int16(slot(g.e_Moves, i)), field(slot(g.Total_Time, i)), field(slot(g.p_Time, i)),
                       float32(slot(g.e_Time, i)), text(" | ")});
    }
    out.push_back({text("[eol.]").end()});
    // The start marker is the same as in the other summary file, but this end marker differs, and
    // the folder check looks for exactly this one.
    out.push_back({text("<--[SumSPSS_ID_" + id + "_EOF]").end()});
    return out;
}

// Nine lines of one text each, since the folder check allows one field a line. It takes the "Free
// Answer of" line as the start of a run and "+++ finis ." as its end.
std::vector<Record> freeAnswerBlock(const std::string& answer) {
    const GlobalSettings& g = settings();
    const std::string hyphens(45, '-');
    return {Record{blankLine()},
            Record{text(hyphens).end()},
            Record{text("Free Answer of Subject_ID = " + subjectText() + ": [Group = " + std::to_string(g.Group) +
                        ", Instruction = " + std::to_string(g.Group_Instruction) + " ]:  ")
                       .end()},
            Record{blankLine()},
            Record{text(answer).end()},
            Record{blankLine()},
            Record{text("+++ finis .").end()},
            Record{text(hyphens).end()},
            Record{blankLine()}};
}

// Each trial's line starts with its own line break, so the text begins with an empty line; with no
// trials it is "". Subject 7 in group 3 starts a line as "7 [3 2 1]  |  1:  moves:", then the
// total with its p and e parts in brackets.
std::string dataText() {
    const GlobalSettings& g = settings();
    std::string out;
    for (int i = 1; i <= g.Nr_of_Trials; ++i) {
        out += "\r\n" + subjectText() + " [" + std::to_string(g.Group) + " " + std::to_string(g.Group_Device) + " " +
               std::to_string(g.Group_Instruction) + "]  |  " + std::to_string(i) +
               ":  moves:  " + plainText(slot(g.Total_Moves, i)) + "  (" + plainText(slot(g.p_Moves, i)) + " + " +
               std::to_string(slot(g.e_Moves, i)) + ")  |  times:  " + plainText(slot(g.Total_Time, i)) + "  (" +
               plainText(slot(g.p_Time, i)) + " + " + float32Text(slot(g.e_Time, i)) + ") .";
    }
    return out;
}

}  // namespace exprec
