#pragma once
// The game of the Hanoi window: position, counters, modes, mouse lift state, timing and
// everything its window shows. Pure C++; it reaches the outside only through the
// platform seam and the trial recorder.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/global_settings.h"
#include "game/game_body.h"
#include "experiment/trial_recorder.h"
#include "base/field_value.h"
#include "puzzle/goals.h"
#include "puzzle/rules.h"
#include "puzzle/state_text.h"
#include "puzzle/stored_states.h"

class HanoiGame : public GameBody {
public:
    static constexpr int SlotsPerTower = 10;
    static constexpr int TowerLeft[4] = {0, 480, 3840, 7200};
    static constexpr int SlotLeft = 0;
    static constexpr int PoleLeft = 1400;
    // The puzzle area of the Hanoi window and of its twin.
    static PuzzleGeometry Geometry();

    HanoiGame();

    TrialRecorder* recorder = nullptr;

    puzzle::HanoiPosition towers{};
    int16_t SourceTower = 1, TargetTower = 3, HelpTower = 2;
    double this_move_duration = 0;
    int16_t TrialMoves = 0;
    int16_t Minimum = 0;
    int16_t ScoringMinimum = 0;  // what the final score divides: Minimum, or the solver's count after a random state
    double FinalScore = 0;
    int16_t MenusVisible = -1;

    // Scoring and timing
    double TrialTime = 0, f_dd_l = 0;
    int16_t MovesAndTime = 0;
    int16_t Time_Cost_Factor = 5;

    // Opening: copies the options of the settings record.
    void Form_Load();
    // The window's load step: the options, the configuration by running mode and group,
    // the platform and the first game.
    void openWindow();
    void New_Game();
    bool Restore_State(const std::string& text) override;
    void Redraw_Discs() override;
    int16_t topDisc(int16_t tower) const override;
    int16_t towerCount(int16_t tower) const override { return towers[tower].Count; }
    std::string discPicture(int16_t d) const override;
    std::string stateText() const override;

    // View and option commands
    void Draw_Hanoi_Poles();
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
    void Timer1_Timer() override;
    void Read_Time_Cost_Factor();
    void OptionMovesAndTime_Click();
    void OptionMovesOnly_Click();

    // The running mode the window opened with: the start menu sets "Test" whenever it loads
    // (also beside a running trial) and toggles the mode, which must not turn a trial into a
    // test game or a test game into a trial.
    RunMode RunningMode = RunMode::Unknown;
    bool experiment() const;

    // Trials of an experiment
    // The next-trial button: ends the trial's lines, then starts the next trial after its
    // reminder, or tells the window where to hand over.
    trials::Next cmdNext_Click();
    TrialResult trialResult() const;

protected:
    // A variant with its own answers where the windows differ.
    explicit HanoiGame(BodyTraits traits);

    // Where the twin draws differently.
    bool shortPolesOnlyForFive = false;
    bool keepsDiscSuffix = false;
    puzzle::Rules moveRules = puzzle::Rules::hanoiWindow();

    // The move procedure's hooks.
    std::optional<puzzle::Refusal> moveRefusal(int16_t d, int16_t f, int16_t t) const override;
    void reportRefusal(const puzzle::Refusal& r) override;
    void timeMove() override;
    bool applyMove(int16_t d, int16_t f, int16_t t) override;
    std::string moveCode(int16_t d, int16_t f, int16_t t) const override;
    void scoreMove() override;
    void recordMove() override;
    bool isSolved() const override;
    int16_t solvedMarkerTower() const override { return TargetTower; }
    void solvedInExplore() override;
    bool solvedInSolve() override;

    void onTowerAction() override;
    void recordEvent(const std::string& event, const FieldValue& duration) override;
    void resetForRandomState() override;
    bool randomStateSolved() const override;
    void placeRandomDiscs() override;
    bool randomMoveAllowed(int16_t f, int16_t t) const override;
    void demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) override;

private:
    void chooseTowers();
    bool askTower(const std::string& prompt, const std::string& title, int16_t empty, int16_t& out);
    void showCounters();
    void fillTrialStatistics(const std::string& value);
    void showFinalScore();
};
