#pragma once
// The game of the Hanoi window: position, counters, modes, mouse lift state, timing and
// everything its window shows. Pure C++; it reaches the outside only through the
// platform seam and the trial recorder.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_view.h"
#include "experiment/field_value.h"
#include "puzzle/goals.h"
#include "puzzle/rules.h"
#include "puzzle/state_text.h"
#include "puzzle/stored_states.h"

// Where the experiment's data records go; the Hanoi window writes records only in
// "Experiment" running mode. Durations are passed with the kind they are written in.
class TrialRecorder {
public:
    virtual ~TrialRecorder() = default;
    virtual void trialEvent(const std::string& event, const std::string& state, const std::string& lastMove,
                            const std::string& devMode, double sinceTrialStart, const FieldValue& duration) = 0;
    virtual void moveGroups(const std::string& state, const std::string& lastMove, const std::string& devMode,
                            double sinceTrialStart) = 0;
    virtual void trialOpened(int16_t trial) = 0;
};

// Window-only actions the game asks for.
class GameHost {
public:
    virtual ~GameHost() = default;
    virtual void repaintNow() {}
};

class HanoiGame {
public:
    // Puzzle-area geometry in twips: left edges of the tower areas, slot and pole.
    static constexpr int TowerLeft[4] = {0, 480, 3840, 7200};
    static constexpr int SlotLeft = 0;
    static constexpr int PoleLeft = 1400;
    static constexpr int SlotsPerTower = 10;

    HanoiGame();

    GameView view;
    TrialRecorder* recorder = nullptr;
    GameHost* host = nullptr;

    // Window values
    int16_t n = 5;
    puzzle::HanoiPosition towers{};
    int16_t SourceTower = 1, TargetTower = 3, HelpTower = 2;
    std::string DevMode = "pragmatic";
    int16_t Moves = 0, Score = 0;
    long long pCount = 0, eCount = 0, eCurrentMax = 0;
    int16_t eTotal = 0, eSwitches = 0;
    std::string LastMove = "nil";
    std::string CurrentState;
    double this_move_duration = 0;
    int16_t TrialMoves = 0, ErrorLifts = 0, ErrorDrops = 0;
    bool DemoRunning = false;
    int16_t Minimum = 0;
    double FinalScore = 0;
    puzzle::StoredStates solveStates;
    std::vector<std::string> eStates, eMoveTexts;
    long long CopiedMove = -1;
    int16_t CopiedScore = -1;

    // Mouse
    bool disc_lifted = false;
    int16_t SelectedDisc = 0, FromTower = 0, ToTower = 0;
    int16_t HoverTower = 0, PrevHoverTower = 0;
    int16_t DifferentInterfaces = 0;
    bool objectsEnabled = false;

    // Timing (monotonic clock seconds)
    double TrialStart = 0, pModeStart = 0, eModeStart = 0, LastActionTime = 0;
    double TrialTime = 0, pTime = 0, eTime = 0, f_dd_l = 0;
    bool timerEnabled = false;
    int16_t MovesAndTime = 0;
    int16_t Time_Cost_Factor = 5;

    // View options
    std::string DiscSuffix;
    int16_t SoundsOn = 0;
    int16_t MenusVisible = -1;
    int16_t EpistemicEnabled = -1;

    // Opening: copies the options of the settings record.
    void Form_Load();
    void New_Game();
    void Move(int16_t d, int16_t f, int16_t t);

    // Mouse interfaces; x in twips of the object receiving the event.
    void Tower_Action(int16_t t);
    void Puzzle_Down(int x, int y);
    void Puzzle_Up(int x, int y);
    void Puzzle_Move(int x, int y);
    void DiscSpace_Down(int s, int x);
    void DiscSpace_Up(int s, int x);
    void Pole_Down(int t, int x);
    void Pole_Up(int t, int x);
    void lbl_zone_Click(int t);
    void lbl_zone_Move(int t);
    void Show_Hover(int t);
    static int16_t Tower_Of_X(int x);
    void cmdEnableObjects_Click();
    void cmdDisableObjects_Click();
    void setIndicateDisc(bool on) { view.checked["CheckIndicateDisc"] = on; }
    void optEnabled_Click();
    void optDisabled_Click();

    // State commands
    void Restore_State(const std::string& text);
    void cmdTranslate_Click();
    void mCopyCurrentState_Click();
    void mRestoreCopiedState_Click();

    // View and option commands
    void Redraw_Discs();
    void Draw_Hanoi_Poles();
    void mDiscsNormal_Click();
    void mDiscsNumbered_Click();
    void mFive_discriminable_discs_Click();
    void Level(int16_t discs);
    void mSoundsOn_Click();
    void mSoundsOff_Click();
    void mCommonInterface_Click();
    void mDifferentInterfaces_Click();
    void setSourceTargetMode(const std::string& mode);
    void HideMenus();
    void ShowMenus();
    void mMenus_Click();
    void mToggleEpistemicMode_Click();

    // Scoring
    void Timer1_Timer();
    void Read_Time_Cost_Factor();
    void OptionMovesAndTime_Click();
    void OptionMovesOnly_Click();

    std::string discPicture(int16_t d) const;
    void play(const std::string& sound) const;
    bool experiment() const;

private:
    void setText(const std::string& name, const std::string& text) { view.text[name] = text; }
    void setError(const std::string& text) { setText("lblError", text); }
    void reportRefusal(const puzzle::Refusal& r);
    void chooseTowers();
    bool askTower(const std::string& prompt, const std::string& title, int16_t empty, int16_t& out);
    void showCounters();
    void setHistoryButtons(bool back, bool forward);
    void solvedInSolveMode();
    void fillTrialStatistics(const std::string& value);
    void showFinalScore();
    void updateFirstDropLatency();
    void refusedAction(const std::string& event, const std::string& durationText);
    std::string buildState() const;
    double now() const;
};

// Decimal text of a time rounded to 3 decimals, as the window shows it.
std::string secondsText(double seconds);
