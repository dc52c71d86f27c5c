#pragma once
// The game of the Hanoi window: the plain Hanoi puzzle with the window's trial (timing,
// scoring and records, in its trial part), its configuration by running mode and group,
// the choice of source and target towers and the view and option commands of its menus.
// Pure C++; it reaches the outside only through the platform seam and the trial recorder.
#include <cstdint>
#include <string>

#include "base/global_settings.h"
#include "experiment/trial_recorder.h"
#include "game/hanoi_trial.h"
#include "game/plain_hanoi_game.h"

class HanoiGame : public PlainHanoiGame {
public:
    HanoiGame();

    const HanoiTrial& trial() const { return trial_; }
    HanoiTrial& trial() { return trial_; }
    void setRecorder(TrialRecorder* recorder) { trial_.setRecorder(recorder); }

    // Opening: copies the options of the settings record.
    void Form_Load();
    // The window's load step: the options, the configuration by running mode and group,
    // the platform and the first game.
    void openWindow();
    // A game start: counters, labels, towers and the position; its times run from when
    // its puzzle is first on screen.
    void New_Game();
    void puzzleShown(double seconds) override;

    // View and option commands
    void mFive_discriminable_discs_Click();
    void Level(int16_t discs);
    void setSourceTargetMode(const std::string& mode);
    void HideMenus();
    void ShowMenus();
    void mMenus_Click();

    // Twin towers
    // Rebuilds the state text and writes it, the counters and the options a twin starts from.
    void Write_Twin_HandOver() override;

    // Scoring
    void Timer1_Timer() override { trial_.tick(); }
    void Read_Time_Cost_Factor() { trial_.Read_Time_Cost_Factor(); }
    void OptionMovesAndTime_Click() { trial_.movesAndTime(true); }
    void OptionMovesOnly_Click() { trial_.movesAndTime(false); }

    // Whether the window opened for a trial of an experiment.
    bool experiment() const;

    // Trials of an experiment
    // The next-trial button: ends the trial's lines, then starts the next trial after its
    // reminder, or tells the window where to hand over.
    trials::Next cmdNext_Click();
    TrialResult trialResult() const { return trial_.result(); }

protected:
    // The move procedure's parts the trial adds, and the window's own texts.
    void reportRefusal(const puzzle::Refusal& r) override;
    void timeMove() override { trial_.timeMove(); }
    std::string moveCode(int16_t d, int16_t f, int16_t t) const override;
    void scoreMove() override { trial_.scoreMove(); }
    void recordMove() override { trial_.recordMove(); }
    int16_t solvedMarkerTower() const override { return TargetTower; }
    void solvedInExplore() override { trial_.solvedInExplore(); }
    bool solvedInSolve() override;
    int16_t runningScore() const override { return trial_.score(); }
    void restoreScore(int16_t score) override { trial_.setScore(score); }

    void onTowerAction() override { trial_.towerAction(); }
    void recordEvent(const std::string& event, const FieldValue& duration) override { trial_.recordEvent(event, duration); }
    void exploreEntered() override;
    void solveReturned() override { trial_.solveReturned(); }
    void resetForRandomState() override;
    void demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) override;

private:
    // The running mode the window opened with: the start menu sets "Test" whenever it loads
    // (also beside a running trial) and toggles the mode, which must not turn a trial into a
    // test game or a test game into a trial.
    RunMode RunningMode = RunMode::Unknown;
    int16_t MenusVisible = -1;

    friend class HanoiTrial;  // the trial part works on the game's labels and counters
    HanoiTrial trial_{*this};

    void chooseTowers();
    bool askTower(const std::string& prompt, const std::string& title, int16_t empty, int16_t& out);
    void showCounters();
};
