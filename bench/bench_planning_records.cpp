// What the records of experiment 2 cost a move in its London/Veldmoor trial: for each legal
// move the time spent in the recorder (the micro line, its events.csv row and the states and moves groups,
// written to real files without sync), and the whole move procedure with them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_setup.h"
#include "experiment/planning_files.h"
#include "london/london_trial_game.h"
#include "london/planning_setup.h"

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<size_t>(p * v.size()))];
}

// Passes every call on to the experiment's recorder and adds up its time per move.
struct TimedRecorder : planning::Recorder {
    double current = 0;
    void timed(auto&& call) {
        const auto begin = Clock::now();
        call();
        current += micros(Clock::now() - begin);
    }
    void event(const std::string& e, int16_t a, const std::string& s, const std::string& m, double t,
               const FieldValue& d) override {
        timed([&] { planning::recorder().event(e, a, s, m, t, d); });
    }
    void moveGroups(const std::string& s, const std::string& m, double t, int16_t n) override {
        timed([&] { planning::recorder().moveGroups(s, m, t, n); });
    }
    void trialOpened(int16_t trial) override { planning::recorder().trialOpened(trial); }
    void attemptOpened(int16_t attempt) override { planning::recorder().attemptOpened(attempt); }
    void trialEnded(int16_t trial, const PlanningResult& r) override { planning::recorder().trialEnded(trial, r); }
    void trialClosed() override { planning::recorder().trialClosed(); }
};

}  // namespace

int main() {
    char folderTemplate[] = "/tmp/bench_planning_records.XXXXXX";
    if (!mkdtemp(folderTemplate)) {
        std::perror("bench_planning_records: mkdtemp");
        return 1;
    }
    platform::Fakes fakes;
    fakes.folder.folder = folderTemplate;
    GlobalSettings& g = settings();
    g.Running_mode = "Experiment";
    g.Experiment = 2;
    planning::Entries entries;
    entries.id = "7";
    entries.problemFile = QUARNEL_SOURCE_DIR "/Input/Shallice_1982.txt";
    entries.practice = "0";
    entries.timeLimit = "0";
    entries.attempts = "1";
    if (const auto o = planning::Initialize(entries); !o.ok) {
        std::fprintf(stderr, "bench_planning_records: %s\n", o.message.c_str());
        return 1;
    }
    planning::Size_Results();
    if (const std::string error = planning::Open_Data_Files(); !error.empty()) {
        std::fprintf(stderr, "bench_planning_records: %s\n", error.c_str());
        return 1;
    }
    Default_Subject_Data();
    g.Practice_Over = -1;

    LondonTrialGame game;
    TimedRecorder recorder;
    game.setRecorder(&recorder);
    game.openTrials();
    game.Trial_Shown();

    constexpr int Moves = 20000;
    std::vector<double> perMove, wholeMove;
    perMove.reserve(Moves);
    wholeMove.reserve(Moves);
    // The top disc of A to the empty pole C and back: every move is legal, recorded and
    // leaves the goal unreached.
    for (int k = 0; k < Moves; ++k) {
        recorder.current = 0;
        fakes.clock.advance(0.25);
        const int16_t from = game.towerCount(3) == 0 ? 1 : 3;
        const int16_t d = game.topDisc(from);
        const auto begin = Clock::now();
        game.Move(d, from, int16_t(4 - from));
        wholeMove.push_back(micros(Clock::now() - begin));
        perMove.push_back(recorder.current);
    }
    const std::string failures = experimentFiles().failureReport();
    experimentFiles().close();
    const double median = percentile(perMove, 0.5), p99 = percentile(perMove, 0.99);
    std::printf("experiment 2, records of one move (micro line, events.csv row, states and moves groups), no sync: median %.1f us, "
                "99th percentile %.1f us over %d moves (median %s 10 us)\n",
                median, p99, Moves, median < 10 ? "under" : "NOT under");
    std::printf("experiment 2, whole move procedure with its records: median %.1f us\n", percentile(wholeMove, 0.5));
    std::string rm = "rm -rf ";
    rm += folderTemplate;
    if (std::system(rm.c_str()) != 0)
        std::fprintf(stderr, "bench_planning_records: could not remove %s\n", folderTemplate);
    if (!failures.empty()) {
        std::fprintf(stderr, "bench_planning_records: %s\n", failures.c_str());
        return 1;
    }
    return 0;
}
