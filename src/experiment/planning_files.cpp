/*
 * Connects a running trial of experiment 2 to its data files: records built by planrec go to the
 * shared experiment files, while trial lines, table rows and pictures go through the trials
 * helpers. Size_Results and Open_Data_Files prepare the result slots and the files before trials
 * are recorded. The recorder then takes events as they happen and the result at the trial's end,
 * which it also keeps in the settings. Write_Summaries comes last, because its blocks are built
 * from those kept results.
 */
#include "experiment/planning_files.h"

#include "base/number_forms.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_setup.h"
#include "experiment/path_picture.h"
#include "experiment/planning_records.h"
#include "experiment/tidy_tables.h"
#include "experiment/trial_records.h"
#include "puzzle/rules.h"

namespace planning {

namespace {

using F = ExperimentFiles;

void queuePicture(int16_t trial, const PlanningResult& r) {
    const GlobalSettings& g = settings();
    const auto entry = static_cast<size_t>(std::max<int16_t>(r.Problem, 0));
    // One problem number indexes four parallel lists, so it has to lie inside all of them;
    // otherwise the trial gets no picture. A negative number is looked up as entry 0.
    if (entry >= g.Problem_Goal.size() || entry >= g.Problem_Heights.size() || entry >= g.Problem_Type.size() ||
        entry >= g.Problem_Discs.size())
        return;
    const std::string type = puzzle::towerTypeOfToken(g.Problem_Type[entry]);
    auto d = pathpicture::trialPath().limited(g.Problem_Goal[entry], g.Problem_Heights[entry], g.Problem_Discs[entry],
                                              puzzle::Rules::limitedWindow(type), r.Moves, r.Minimum);
    if (!d) return;
    // Both additions can apply: a trial given up in its second attempt ends with "; not solved;
    // attempt 2".
    if (!r.Solved) d->caption += "; not solved";
    if (r.Attempts > 1) d->caption += "; attempt " + std::to_string(r.Attempts);
    trials::queuePicture(std::move(*d), trial, type + ", problem " + std::to_string(r.Problem));
}

class FileRecorder : public Recorder {
public:
    // A trial has no explore mode: every line of it is in solve mode ("pragmatic").
    void event(const std::string& name, int16_t attempt, const std::string& state, const std::string& lastMove,
               double since, const FieldValue& duration) override {
        // Rounded once to milliseconds, so the micro line and the followed event carry the same
        // time.
        const double time = roundHalfEven(since, 3);
        experimentFiles().write(F::Micro, planrec::event(name, attempt, state, lastMove, time, duration));
        trials::followEvent(name, state, lastMove, "pragmatic", time, duration);
    }
    void moveGroups(const std::string& state, const std::string& lastMove, double since, int16_t moves) override {
        trials::writeMoveGroups(state, lastMove, "pragmatic", since, moves);
    }
    void trialOpened(int16_t trial) override { trials::writeTrialOpening(trial); }
    void attemptOpened(int16_t attempt) override {
        for (auto which : {F::States, F::Moves}) experimentFiles().write(which, planrec::attemptOpening(attempt));
    }
    // Trial 0 gets a table row, a picture and a result slot, but no macro group, as the macro line
    // holds the groups of trials from 1 on.
    void trialEnded(int16_t trial, const PlanningResult& result) override {
        GlobalSettings& g = settings();
        // A trial beyond the last (there is none in this experiment) has no column and no slot.
        if (trial < 0 || trial > g.Nr_of_Trials) return;
        trials::writeTrialRow(tables::planningTrial(trial, result));
        queuePicture(trial, result);
        if (trial > 0) experimentFiles().write(F::Macro, planrec::macroTrial(trial, result));
        // The result is kept only if Size_Results has made a slot for this trial number.
        if (static_cast<size_t>(trial) < g.Planning_Results.size())
            g.Planning_Results[static_cast<size_t>(trial)] = result;
    }
    void trialClosed() override { trials::closeTrialLines(); }
    std::string newWriteFailures() override { return experimentFiles().takeNewFailures(); }
};

}  // namespace

void Size_Results() {
    GlobalSettings& g = settings();
    // One slot more than there are trials lets the trial number serve as the index: 10 trials give
    // slots 0 to 10. A negative count still leaves slot 0.
    g.Planning_Results.assign(static_cast<size_t>(std::max<int16_t>(g.Nr_of_Trials, 0)) + 1, PlanningResult{});
}

std::string Open_Data_Files() {
    GlobalSettings& g = settings();
    // The paths go into the settings before the opening call, which is itself given only the
    // record builders.
    g.Macro_File = g.Output_Folder + planrec::macroName();
    g.Micro_File = g.Output_Folder + planrec::microName();
    g.States_File = g.Output_Folder + planrec::statesName();
    g.Moves_File = g.Output_Folder + planrec::movesName();

    return openDataFiles({2, planrec::macroHeader, planrec::macroStart, planrec::microHeader, planrec::filesHeader,
                          planrec::filesStart});
}

std::string summaryPath() { return settings().Output_Folder + planrec::summaryName(); }
std::string spssPath() { return settings().Output_Folder + planrec::spssName(); }

std::string Write_Summaries() {
    return writeSummaryFiles(summaryPath(), planrec::summaryBlock(), spssPath(), planrec::spssBlock());
}

Recorder& recorder() {
    static FileRecorder files;
    return files;
}

}  // namespace planning
