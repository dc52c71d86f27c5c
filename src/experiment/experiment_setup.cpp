/*
 * Turns the settings window's entries into the run's settings and opens its data files. Initialize
 * has to succeed first, because the file paths need its folder and subject, and the macro header
 * and the summary arrays need its number of trials. Open_Data_Files then writes the opening lines
 * and leaves the macro line open, which is where Default_Subject_Data adds its record on the skip
 * path. Errors come back as texts for the window to show.
 */
#include "experiment/experiment_setup.h"

#include "base/folders.h"
#include "base/global_settings.h"
#include "base/number_forms.h"
#include "base/platform.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_records.h"
#include "experiment/tidy_tables.h"
#include "experiment/trial_records.h"
#include "experiment/tower_sequence.h"

namespace {

InitializeOutcome stop(std::string message, std::string focus = "") {
    InitializeOutcome out;
    out.message = std::move(message);
    out.focus = std::move(focus);
    return out;
}

const char* const InitError = "Error at initialization!";

}  // namespace

InitializeOutcome Initialize(const SettingsEntries& entries) {
    GlobalSettings& g = settings();
    const folders::Choice where = folders::choose();
    g.Input_Folder = folders::input(where);
    g.Output_Folder = where.output;

    // An empty entry names the control to focus; a text that gives no whole number stops with the
    // general error and no focus.
    if (entries.id.empty()) return stop("Please enter a Subject_ID (as Integer)", "txt_ID");
    const auto id = wholeFromText(entries.id);
    if (!id) return stop(InitError);
    g.Subject_ID = FieldValue(static_cast<int>(*id));

    if (entries.trials.empty()) return stop("Please enter a valid Number_of_Trials (as Integer)", "txt_Nr_of_Trials");
    const auto trials = wholeFromText(entries.trials);
    if (!trials) return stop(InitError);
    // A run needs at least one main trial: its result goes to slot 1 of the summaries.
    if (*trials == 0) return stop("Please enter a Number_of_Trials from 1 to 6 (as Integer)", "txt_Nr_of_Trials");
    g.Nr_of_Trials = *trials;

    if (entries.group < 1 || entries.group > 4) return stop("Please specify the experimental group", "listGroup");
    // The entry's first character is the group number: "3: ..." gives '3' - '0' = 3. Groups 1 and
    // 2 get device 1, groups 3 and 4 device 2; odd groups get instruction 1, even ones 2. So group
    // 3 is device 2, instruction 1.
    g.Group = static_cast<int16_t>(GroupEntries[entries.group][0] - '0');
    g.Group_Device = g.Group <= 2 ? 1 : 2;
    g.Group_Instruction = g.Group % 2 == 1 ? 1 : 2;

    // The feedback is filled before the towers are drawn, so it can still be shown when that step
    // fails and ok stays false.
    InitializeOutcome out;
    out.feedbackSet = true;
    out.feedback = "Subject_ID = " + exprec::subjectText() + ";  Nr_of_Trials = " + std::to_string(g.Nr_of_Trials) +
                   "\r\nGroup = " + std::to_string(g.Group) + "\r\nGroup_Device = " + std::to_string(g.Group_Device) +
                   "\r\nGroup_Instruction = " + std::to_string(g.Group_Instruction) + ".";
    const auto listing = Randomize_Tower_Sequence();
    if (!listing) {
        out.message = InitError;
        return out;
    }
    out.listing = *listing;
    out.ok = true;
    return out;
}

std::string dataFolderLine(const std::string& outputFolder) {
    std::string folder = outputFolder;
    // Drops one closing slash, so "/data/" is shown as "/data"; the root "/" keeps its only
    // character.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return "The data of this run are written to " + folder;
}

void Size_Summary_Arrays() {
    GlobalSettings& g = settings();
    // One slot more than there are trials, so that trial i sits at index i: three trials give
    // slots 0 to 3. A negative count is raised to 0 first, as the cast to size_t would make it
    // huge. assign also wipes the results of an earlier run.
    const size_t slots = static_cast<size_t>(std::max<int16_t>(g.Nr_of_Trials, 0)) + 1;
    g.Total_Moves.assign(slots, FieldValue());
    g.p_Moves.assign(slots, FieldValue());
    g.e_Moves.assign(slots, 0);
    g.Total_Time.assign(slots, FieldValue());
    g.p_Time.assign(slots, FieldValue());
    g.e_Time.assign(slots, 0.0f);
}

std::string openDataFiles(const OpeningLines& lines) {
    ExperimentFiles& files = experimentFiles();
    const platform::DateTime now = platform::clock().now();
    trials::beginRun(lines.experiment, now);
    const std::string error = files.open();
    // No discard is needed here, since open has already closed whatever it had opened.
    if (!error.empty()) return "The data files cannot be opened, so the experiment cannot start:\r\n" + error;

    using F = ExperimentFiles;
    // The results of these writes are not looked at one by one; the files keep each failure, and
    // anyFailure is asked once at the end.
    files.write(F::Macro, exprec::macroNewId(now));
    for (const auto& r : lines.macroHeader()) files.write(F::Macro, r);
    files.write(F::Macro, lines.macroStart(platform::clock().now()));
    files.write(F::Micro, exprec::microNewId());
    files.write(F::Micro, exprec::microStart(platform::clock().now()));
    files.write(F::Micro, lines.microHeader());
    for (auto [which, marker] : {std::pair{F::States, "[States_start]> "}, std::pair{F::Moves, "[Moves_start]> "}}) {
        files.write(which, exprec::filesNewId());
        files.write(which, lines.filesHeader(marker));
        files.write(which, lines.filesStart(marker, platform::clock().now()));
    }
    // A single failed line refuses the whole start: discard takes back what was written, so no run
    // goes on with half its opening lines.
    if (files.anyFailure()) {
        const std::string report = files.failureReport();
        files.discard();
        return "The data files cannot be written, so the experiment cannot start:\r\n" + report;
    }
    return "";
}

std::string Open_Data_Files() {
    GlobalSettings& g = settings();
    const std::string id = exprec::subjectText();
    // The names are appended directly, so Output_Folder must end with a separator. The macro file
    // is shared by the subjects; the others carry the number, as in "micro_7.txt" for subject 7.
    g.Macro_File = g.Output_Folder + "Macro.txt";
    g.Micro_File = g.Output_Folder + "micro_" + id + ".txt";
    g.States_File = g.Output_Folder + "States_" + id + ".txt";
    g.Moves_File = g.Output_Folder + "Moves_" + id + ".txt";
    return openDataFiles({1, exprec::macroHeader, exprec::macroStart, exprec::microHeader, exprec::filesHeader,
                          exprec::filesStart});
}

void Default_Subject_Data() {
    GlobalSettings& g = settings();
    g.Sex = 99;
    g.Age = 99;
    g.Occupation = "Programmer";
    g.Field = "Misanthropology";
    g.Year = 99;
    // Needs the macro line still open after macroStart, or these six items would not land under
    // their column names.
    experimentFiles().write(ExperimentFiles::Macro, exprec::demo());
}

void Skip_To_Trials() {
    GlobalSettings& g = settings();
    g.Current_Trial = 0;
    g.Practice_Over = -1;
    g.nr_discs = "5";
}
