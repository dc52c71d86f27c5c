/*
 * Sends what happens in a trial to the exact data files and the tidy tables together, and keeps
 * the summary arrays and path pictures in step. beginRun has to come first, because table rows and
 * picture names take their run from currentRun. During a trial writeEvent feeds the micro file,
 * the event row and the path; writeTrialResult then records the outcome, and closeTrialLines ends
 * the lines and syncs the files.
 */
#include "experiment/trial_records.h"

#include "base/global_settings.h"
#include "base/number_forms.h"
#include "base/platform.h"
#include "experiment/experiment_files.h"
#include "experiment/path_picture.h"
#include "experiment/tidy_tables.h"

namespace trials {

namespace {

using F = ExperimentFiles;

double rounded(double seconds) { return roundHalfEven(seconds, 3); }

// Openings, line breaks and closings go to both files, which keeps their layouts parallel.
void both(const records::Record& r) {
    experimentFiles().write(F::States, r);
    experimentFiles().write(F::Moves, r);
}

// Graphs above 7 discs (6561 positions and more) are too dense to be read in a picture.
void queueHanoiPicture(const TrialResult& r) {
    if (r.discs < 1 || r.discs > 7) return;
    const GlobalSettings& g = settings();
    // The explore count is used for device 2 only; other devices pass 0 whatever eTotal holds.
    queuePicture(pathpicture::trialPath().hanoi(r.discs, r.target, r.pCount, g.Group_Device == 2 ? r.eTotal : 0),
                 r.trial, "Hanoi, " + std::to_string(r.discs) + " discs");
}

}  // namespace

void beginRun(int experiment, const platform::DateTime& now) {
    tables::currentRun() = tables::runIdentity(exprec::subjectText(), now, experiment);
    // The returned pictures are dropped on purpose: together with the two cleared lists, this
    // keeps an earlier run's pictures out of the new run.
    pathpicture::takeQueued();
    pathpicture::written().clear();
    pathpicture::failed().clear();
}

void queuePicture(pathpicture::Drawing d, int trial, const std::string& what) {
    const tables::RunIdentity& run = tables::currentRun();
    // No separator is added after Output_Folder, so it must end with one. Trial 3 of run
    // "7_20020118T140307" gives "paths/7_20020118T140307_trial3.png" below it.
    d.file = settings().Output_Folder + "paths/" + run.run + "_trial" + std::to_string(trial) + ".png";
    d.title = "Subject " + run.subject + ", trial " + std::to_string(trial) + " (" + what + ")";
    pathpicture::queue(std::move(d));
}

void writeEvent(const std::string& event, const std::string& state, const std::string& lastMove,
                const std::string& devMode, double sinceTrialStart, const FieldValue& duration) {
    // Rounded once here, so the micro file and the events table hold the same time.
    const double time = rounded(sinceTrialStart);
    experimentFiles().write(F::Micro, exprec::event(event, state, lastMove, devMode, time, duration));
    followEvent(event, state, lastMove, devMode, time, duration);
}

// Does the table and path part without the micro file; `time` must arrive rounded, as nothing here
// rounds it.
void followEvent(const std::string& event, const std::string& state, const std::string& lastMove,
                 const std::string& devMode, double time, const FieldValue& duration) {
    writeEventRow(event, state, lastMove, devMode, time, duration);
    pathpicture::trialPath().follow(event, state, devMode == "epistemic");
}

void writeTrialOpening(int16_t trial) { both(exprec::trialOpening(trial)); }

void writeMoveGroups(const std::string& state, const std::string& lastMove, const std::string& devMode,
                     double sinceTrialStart, int16_t moves) {
    const double time = rounded(sinceTrialStart);
    experimentFiles().write(F::States, exprec::moveGroup(state, devMode, time));
    experimentFiles().write(F::Moves, exprec::moveGroup(lastMove, devMode, time));
    // The break follows the move's own groups, so the move stays on the line it completes.
    if (exprec::breaksLineAfter(moves))
        for (const auto& r : exprec::lineBreak(settings().Current_Trial)) both(r);
}

void writeTrialResult(const TrialResult& r) {
    GlobalSettings& g = settings();
    writeTrialRow(tables::hanoiTrial(r, g.Group_Device));
    queueHanoiPicture(r);
    // The table row and picture above are made for any trial number; the macro line and arrays
    // below only for 0 to Nr_of_Trials.
    if (r.trial < 0 || r.trial > g.Nr_of_Trials) return;
    // Trial 0, the practice, gets no macro line but still fills index 0 of the arrays.
    if (r.trial > 0) experimentFiles().write(F::Macro, exprec::macroTrial(r));
    const auto i = static_cast<size_t>(r.trial);
    // Each array is checked by its own size, so a shorter one skips the value without stopping the
    // others.
    if (i < g.Total_Moves.size()) g.Total_Moves[i] = FieldValue(static_cast<int>(r.trialMoves));
    if (i < g.p_Moves.size()) g.p_Moves[i] = FieldValue(r.pCount);
    if (i < g.e_Moves.size()) g.e_Moves[i] = r.eTotal;
    if (i < g.Total_Time.size()) g.Total_Time[i] = FieldValue(static_cast<float>(r.trialTime));
    if (i < g.p_Time.size()) g.p_Time[i] = FieldValue(r.pTime);
    if (i < g.e_Time.size()) g.e_Time[i] = static_cast<float>(r.eTime);
}

void writeEventRow(const std::string& event, const std::string& state, const std::string& lastMove,
                   const std::string& devMode, double time, const FieldValue& duration) {
    const GlobalSettings& g = settings();
    tables::EventRow row;
    if (g.Experiment == 2) {
        // A negative trial counts as 0, and one past the end of the sequence leaves the problem
        // empty.
        const auto trial = static_cast<size_t>(std::max<int16_t>(g.Current_Trial, 0));
        if (trial < g.Planning_Sequence.size()) row.problem = g.Planning_Sequence[trial];
    } else {
        row.group = g.Group;
        row.device = g.Group_Device;
        row.instruction = g.Group_Instruction;
    }
    row.trial = g.Current_Trial;
    row.event = event;
    row.state = state;
    row.move = tables::moveText(lastMove);
    row.mode = tables::modeName(devMode);
    row.time = time;
    row.duration = tables::durationValue(event, duration);
    // Read as the row is built, so it is the wall-clock time of recording, apart from the
    // trial-relative `time`.
    row.clock = tables::isoClock(platform::clock().localTime());
    // Kept between calls to reuse its memory; without the clear, earlier rows would be written
    // again. Being shared, it allows one caller at a time.
    static std::string line;
    line.clear();
    tables::appendEventLine(line, tables::currentRun(), row);
    experimentFiles().writeLine(F::Events, line);
}

void writeTrialRow(const tables::TrialRow& row) {
    experimentFiles().writeLine(F::Trials, tables::csvLine(tables::trialFields(tables::currentRun(), row)));
}

void closeTrialLines() {
    // Closing comes before the sync so that the sync covers the trial's last records too.
    both(exprec::trialClosing());
    experimentFiles().sync();
}

}  // namespace trials
