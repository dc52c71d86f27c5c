// What the records of an experiment cost the Hanoi game: for each legal move the time
// spent in the recorder (the micro line, the events.csv row and the states and moves
// groups, written to real files without sync), the events.csv row alone, and for the
// next-trial button the cost of ending the trial's lines with the sync of the data files.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_recorder.h"
#include "experiment/experiment_setup.h"
#include "experiment/trial_records.h"
#include "game/hanoi_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<size_t>(p * v.size()))];
}

// Passes every call on to the experiment's recorder and adds up its time per move.
struct TimedRecorder : TrialRecorder {
    double current = 0;
    void timed(auto&& call) {
        const auto begin = Clock::now();
        call();
        current += micros(Clock::now() - begin);
    }
    void trialEvent(const std::string& e, const std::string& s, const std::string& m, const std::string& d, double t,
                    const FieldValue& v) override {
        timed([&] { experimentRecorder().trialEvent(e, s, m, d, t, v); });
    }
    void moveGroups(const std::string& s, const std::string& m, const std::string& d, double t, int16_t n) override {
        timed([&] { experimentRecorder().moveGroups(s, m, d, t, n); });
    }
    void trialOpened(int16_t trial) override { experimentRecorder().trialOpened(trial); }
    void trialSolved(const TrialResult& r) override { experimentRecorder().trialSolved(r); }
    void trialClosed() override { experimentRecorder().trialClosed(); }
};

}  // namespace

int main() {
    char folderTemplate[] = "/tmp/bench_trial_records.XXXXXX";
    if (!mkdtemp(folderTemplate)) {
        std::perror("bench_trial_records: mkdtemp");
        return 1;
    }
    platform::Fakes fakes;
    fakes.folder.folder = folderTemplate;
    GlobalSettings& g = settings();
    g.Running_mode = "Experiment";
    if (!Initialize({"7", "6", 3}).ok) return 1;
    Size_Summary_Arrays();
    if (const std::string error = Open_Data_Files(); !error.empty()) {
        std::fprintf(stderr, "bench_trial_records: %s\n", error.c_str());
        return 1;
    }
    Default_Subject_Data();
    Skip_To_Trials();

    HanoiGame game;
    TimedRecorder recorder;
    game.setRecorder(&recorder);
    game.Form_Load();
    game.New_Game();

    constexpr int Moves = 20000, Syncs = 50;
    std::vector<double> perMove, wholeMove, perSync;
    perMove.reserve(Moves);
    // The smallest disc back and forth between A and B: every move is legal and recorded.
    auto step = [&game] {
        const int16_t from = game.topDisc(1) == game.nrDiscs() ? 1 : 2;
        game.Move(game.nrDiscs(), from, int16_t(3 - from));
    };
    for (int k = 0; k < Moves; ++k) {
        recorder.current = 0;
        fakes.clock.advance(0.25);
        const auto begin = Clock::now();
        step();
        wholeMove.push_back(micros(Clock::now() - begin));
        perMove.push_back(recorder.current);
    }
    std::vector<double> perRow;
    for (int k = 0; k < Moves; ++k) {
        const auto begin = Clock::now();
        trials::writeEventRow("Move_to_new_State", "1>3: 12340 00000 50000", "d5 t1 > t3 (1>3) ", "pragmatic", 2.345,
                              FieldValue(1.25f));
        perRow.push_back(micros(Clock::now() - begin));
    }
    for (int k = 0; k < Syncs; ++k) {
        for (int m = 0; m < 20; ++m) step();
        const auto begin = Clock::now();
        experimentRecorder().trialClosed();  // " <[trial]" to two files, then the sync of four
        perSync.push_back(micros(Clock::now() - begin));
        experimentRecorder().trialOpened(g.Current_Trial);
    }
    const std::string failures = experimentFiles().failureReport();
    experimentFiles().close();
    std::printf("records of one move (micro line, events.csv row, states and moves groups), no sync: median %.1f us, "
                "99th percentile %.1f us over %d moves\n",
                median(perMove), percentile(perMove, 0.99), Moves);
    std::printf("the events.csv row alone: median %.1f us, 99th percentile %.1f us\n", median(perRow),
                percentile(perRow, 0.99));
    std::printf("whole move procedure with its records: median %.1f us\n", median(wholeMove));
    std::printf("end of a trial's lines with the sync of the six data files (>>): median %.0f us, 90th percentile "
                "%.0f us over %d\n",
                median(perSync), percentile(perSync, 0.9), Syncs);
    std::string rm = "rm -rf ";
    rm += folderTemplate;
    if (std::system(rm.c_str()) != 0) std::fprintf(stderr, "bench_trial_records: could not remove %s\n", folderTemplate);
    if (!failures.empty()) {
        std::fprintf(stderr, "bench_trial_records: %s\n", failures.c_str());
        return 1;
    }
    return 0;
}
