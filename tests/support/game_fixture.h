#pragma once
// What the Hanoi game tests share: a fresh game, a recorder that keeps everything the
// game hands it, and short ways to play moves and set the fake clock.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/hanoi_game.h"
#include "base/fakes.h"
#include "base/global_settings.h"

namespace fixture {

// A fresh game with n discs and sounds on in the given running mode; the caller installs
// the fakes first, since the start already plays a sound and reads the clock.
inline void start(HanoiGame& g, const char* discs = "3", const char* mode = "Test") {
    resetSettings();
    settings().Running_mode = mode;
    settings().nr_discs = discs;
    settings().Sounds_On = -1;
    g.Form_Load();
    g.New_Game();
}

// Keeps every call with all its arguments, so each test can check what it cares about.
struct FakeRecorder : TrialRecorder {
    struct Record {
        std::string event, state, lastMove, mode;
        double sinceTrialStart = 0;
        FieldValue duration;
    };
    struct MoveGroup {
        std::string state, lastMove, mode;
        double sinceTrialStart = 0;
        int16_t moves = 0;
    };

    std::vector<Record> records;
    std::vector<MoveGroup> groups;
    std::vector<int16_t> openedTrials;
    std::vector<TrialResult> solved;
    int closed = 0;

    void trialEvent(const std::string& event, const std::string& state, const std::string& lastMove,
                    const std::string& mode, double sinceTrialStart, const FieldValue& duration) override {
        records.push_back({event, state, lastMove, mode, sinceTrialStart, duration});
    }
    void moveGroups(const std::string& state, const std::string& lastMove, const std::string& mode,
                    double sinceTrialStart, int16_t moves) override {
        groups.push_back({state, lastMove, mode, sinceTrialStart, moves});
    }
    void trialOpened(int16_t trial) override { openedTrials.push_back(trial); }
    void trialSolved(const TrialResult& result) override { solved.push_back(result); }
    void trialClosed() override { ++closed; }

    std::vector<std::string> events() const {
        return joined([](const Record& r) { return r.event; });
    }
    std::vector<std::string> eventsAndMoves() const {
        return joined([](const Record& r) { return r.event + " " + r.lastMove; });
    }
    std::vector<std::string> eventsAndModes() const {
        return joined([](const Record& r) { return r.event + " " + r.mode; });
    }

private:
    template <typename F>
    std::vector<std::string> joined(F text) const {
        std::vector<std::string> out;
        for (const Record& r : records) out.push_back(text(r));
        return out;
    }
};

// A fresh game as start() makes it, with `rec` keeping every record from its start on.
inline void start(HanoiGame& g, FakeRecorder& rec, const char* discs = "3", const char* mode = "Test") {
    g.setRecorder(&rec);
    start(g, discs, mode);
}

using MoveList = std::vector<std::array<int16_t, 3>>;

inline void play(GameBody& g, const MoveList& moves) {
    for (const auto& [d, f, t] : moves) g.Move(d, f, t);
}

// Sets the fake clock to `seconds` after the game start.
inline void at(platform::Fakes& f, const HanoiGame& g, double seconds) { f.clock.seconds = g.trial().trialStart() + seconds; }

inline constexpr const char* Start3 = "1>3: 123 000 000";

}  // namespace fixture
