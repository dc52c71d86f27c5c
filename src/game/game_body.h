#pragma once
// The body every game window shares: the lift-and-drop machine of the mouse, the five
// typed interfaces, solve and explore modes with the history trace, copy/paste and
// Translate, random states and moves, and the recursive demonstration. A variant (the
// Hanoi game, later the London/Veldmoor game and the twins) supplies its position, its
// move procedure and the few points where the windows differ.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/field_value.h"
#include "base/platform.h"
#include "game/game_view.h"
#include "game/view_keys.h"
#include "game/history_trace.h"
#include "puzzle/rules.h"
#include "puzzle/stored_states.h"
#include "puzzle/towers.h"

// Window-only actions a game asks for.
class GameHost {
public:
    virtual ~GameHost() = default;
    // Shows the game's state on screen at once (demonstrations repaint before each pause).
    virtual void repaintNow() {}
    // Waits without taking input.
    virtual void pause(double /*seconds*/) {}
    // Shows every change of the game so far; a modal box is about to open over the window.
    virtual void showNow() {}
    // A demonstration has been prepared: true when the host will call demoStep() until it
    // answers false, pausing demoPauseSeconds() after each step; false to run it at once.
    virtual bool runDemonstration() { return false; }
    // What a window does for its game: sizes, the backdrop.
    enum class WindowCommand { MouseOnly, MouseAndSyntax, ToggleBackground };
    virtual void windowCommand(WindowCommand /*command*/) {}
};

// The puzzle area of a window in twips: where the tower areas, their slots, hover rows
// and poles, the platform and the zone labels lie. The window builds the area from it and
// the mouse interfaces map pointer positions to towers with it.
struct PuzzleGeometry {
    int areaLeft = 0, areaTop = 0, areaWidth = 0, areaHeight = 0;  // FrameToH in the window
    int slotsPerTower = 0;
    int towerLeft[4] = {};  // tower areas in puzzle-area twips
    int towerTop = 0, towerWidth = 0, towerHeight = 0;
    int slotLeft = 0, slotHeight = 0;
    int slotTop[11] = {};  // by position, 1 = bottom; inside the tower area
    int hoverHeight = 0;
    int poleLeft = 0, poleTop = 0, poleWidth = 0, poleHeight = 0;
    int platformLeft = 0, platformTop = 0, platformWidth = 0, platformHeight = 0;
    int zoneLeft[4] = {}, zoneWidth[4] = {};
    int zoneTop = 0, zoneHeight = 0;
};

// Where the windows differ in the shared behaviour.
// Each variant fills them in.
struct BodyTraits {
    PuzzleGeometry puzzle;
    bool zonesFollowObjects = true;        // "Disable" makes the zone labels pass their input on as well
    bool pressWhileHeldDrops = false;      // the Hanoi window ignores such a press
    bool countsFailedLifts = false;        // error count, record, duration text
    bool tracesDiscLifted = false;         // the lblDiscLifted trace label
    bool prontoRecordsEmptyTower = false;  // "Error_empty_tower" and its duration
    int randomCountFactor = 0;             // "Initiate" with an empty box
    // Texts of the move procedure.
    bool clearsFeedbackLine = true;     // lblFeedback is emptied by every legal move
    bool solveMoveClearsError = false;  // lblError is emptied by a solve-mode move as well
    bool namedExploreCounters = false;  // "eCount = ", "eCurrentMax = ", "eTotal = " instead of bare numbers
    bool explorePCount = true;          // an explore-mode move shows lbl_pCount
    bool exploreTotal = true;           // an explore-mode move shows lbl_eTotal
    const char* exploreFeedback = "Switching into exploration mode";
    // The sound of a game start by its number of discs.
    enum class StartSounds { Hanoi, London } startSounds = StartSounds::Hanoi;
};

// The two working modes of a game: solve mode and explore mode.
enum class WorkMode { pragmatic, epistemic };
// The mode's text as records carry it: "pragmatic" or "epistemic".
std::string modeText(WorkMode mode);

// The largest count a game keeps (16-bit counters): a move that would count past it is refused.
constexpr int16_t MaxCount = 32767;

class GameBody {
public:
    explicit GameBody(BodyTraits traits);
    virtual ~GameBody() = default;

    // What the window shows: texts, pictures, switches, focus.
    GameView view;
    // The window that shows the game; nullptr while none does (a game tested on its own).
    void setHost(GameHost* host) { host_ = host; }
    const BodyTraits& traits() const { return traits_; }

    // The time of the input being handled, in seconds of the monotonic clock: the input
    // event's own time, which the window gives for the command that handles the input.
    // Without one (a demonstration, random moves, a menu) the clock is read instead, once
    // for each move.
    void setInputTime(std::optional<double> seconds) { inputTime_ = seconds; }
    std::optional<double> inputTime() const { return inputTime_; }
    // The puzzle has been drawn on screen, at `seconds` of the monotonic clock.
    virtual void puzzleShown(double /*seconds*/) {}

    // The move procedure every interface ends in: rule test, duration, the change of
    // position and its pictures, move code and text, the bookkeeping of the mode, the
    // demonstration pause and the goal test. Variants fill in the hooks below.
    void Move(int16_t d, int16_t f, int16_t t);
    // The two slots a move changes, after the position has changed.
    void Move_Disc_Picture(int16_t d, int16_t f, int16_t t);

    // The variant's position.
    virtual void Redraw_Discs() = 0;
    virtual int16_t topDisc(int16_t tower) const = 0;
    virtual int16_t towerCount(int16_t tower) const = 0;
    virtual std::string discPicture(int16_t d) const = 0;
    // The state text of the position as it stands.
    virtual std::string stateText() const = 0;
    // CurrentState := the state text of the position.
    void Build_State() { CurrentState = stateText(); }
    // Reads a state text into the position and redraws; false (after reporting) when refused.
    virtual bool Restore_State(const std::string& text) = 0;
    // Takes the position a twin sends back; counters, mode, history and records stay as
    // they are. False when the text is refused (the refusal has been shown).
    bool Take_Twin_State(const std::string& text);
    // The hand-over fields a main window writes just before its twin opens: its position,
    // disc count, move count and options (a variant adds its own).
    virtual void Write_Twin_HandOver();
    // A twin's move count and options from the hand-over.
    void readTwinHandOver();
    // The window's own copies of the options it takes from the settings when it loads
    // (sounds, disc type, different interfaces); it works on the copies afterwards.
    void copyWindowOptions();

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
    // Lets go of a disc held by a mouse interface and empties the hover rows: every change
    // of the position other than the drop itself ends the lift.
    void letGo();
    int16_t Tower_Of_X(int x) const;
    void cmdEnableObjects_Click() { objectsEnabled_ = true; }
    void cmdDisableObjects_Click() { objectsEnabled_ = false; }
    void setIndicateDisc(bool on) { view.checked[key::CheckIndicateDisc] = on; }
    virtual void optEnabled_Click();
    virtual void optDisabled_Click();

    // Typed interfaces
    void cmdDo_Click();
    void cmdDoIt_Click();
    void cmdOK_Click();
    void cmdPronto_Click();
    void cmdExecute_Click();

    // Modes and history. The mode options show the mode the window opened in, afterwards the
    // option last clicked: switching by key or menu leaves them as they are.
    void switchToExplore();
    void switchToSolve();
    void optEpistemic_Click();
    void optPragmatic_Click();
    // A twin opens in explore mode, with "Explore" shown.
    void openInExplore();
    void historyStep(HistoryTrace::Step step);
    void cmdbb_Click() { historyStep(HistoryTrace::Step::First); }
    void cmdb_Click() { historyStep(HistoryTrace::Step::Back); }
    void cmdf_Click() { historyStep(HistoryTrace::Step::Forward); }
    void cmdff_Click() { historyStep(HistoryTrace::Step::Last); }
    // Keys previewed by the window: Windows key codes, shift state 1 = SHIFT alone.
    void keyDown(int keyCode, int shiftState);
    void keyUp(int keyCode, int shiftState);
    // The SHIFT key as the keyboard has it now (after a message box, or when the window has
    // the keys again): a release that went to another window ends the explore mode the
    // key began, and a key held brings explore mode about as its press would have.
    void shiftKeyIs(bool held);
    void mToggleEpistemicMode_Click();
    void mCommonInterface_Click();
    void mDifferentInterfaces_Click();

    // State commands
    void cmdTranslate_Click();
    void mCopyCurrentState_Click();
    virtual void mRestoreCopiedState_Click();

    // Demonstrations
    void Random_State();
    void Random_Moves(long long count);
    void cmdInitiate_Click();
    void watchSolution(int speed);
    // Seconds of pause per step of the speed bar.
    static constexpr double PausePerSpeedStep = 0.04;
    void cmdSolve_Click();
    void Solve_Recursive(int16_t f, int16_t t, int16_t v, int16_t k);
    void Demo_Pause();
    // One move of the running demonstration; false once it is over.
    bool demoStep();
    // Ends a running demonstration where it stands (its window closes).
    void stopDemonstration();
    double demoPauseSeconds() const { return ScrollSpeed * PausePerSpeedStep; }

    // The clock's tick, every 500 ms while timerEnabled().
    virtual void Timer1_Timer() {}

    // Sounds
    void mSoundsOn_Click();
    void mSoundsOff_Click();
    // Disc pictures plain or numbered.
    void mDiscsNormal_Click();
    void mDiscsNumbered_Click();
    void play(const std::string& sound) const;

    // The counters and the mode as the game keeps them.
    WorkMode devMode() const { return DevMode; }
    // Puts the game in a mode without the switch's texts and records (tests start a game there).
    void setDevMode(WorkMode mode) { DevMode = mode; }
    int16_t moves() const { return Moves; }
    // Sets the move count alone (tests bring a game to the counter limit).
    void setMoves(int16_t moves) { Moves = moves; }
    int16_t errorLifts() const { return ErrorLifts; }
    int16_t errorDrops() const { return ErrorDrops; }
    bool demoRunning() const { return DemoRunning; }
    const std::string& currentState() const { return CurrentState; }
    long long copiedMove() const { return CopiedMove; }
    long long pCount() const { return pCount_; }
    // The states of the solve-mode moves, which copy and paste go back to.
    const puzzle::StoredStates& solveStates() const { return solveStates_; }
    int16_t eTotal() const { return eTotal_; }
    // Sets the explore-move total alone (tests bring a game to the counter limit).
    void setETotal(int16_t total) { eTotal_ = total; }
    // The window's clock ticks (only the Hanoi window has one).
    bool timerEnabled() const { return timerEnabled_; }
    // The puzzle area's objects take the mouse.
    bool objectsEnabled() const { return objectsEnabled_; }
    // The disc a mouse interface holds and the towers of the move it began.
    int16_t selectedDisc() const { return SelectedDisc; }
    int16_t fromTower() const { return FromTower; }
    int16_t toTower() const { return ToTower; }
    // The options the window works on.
    const std::string& discSuffix() const { return DiscSuffix; }
    int16_t soundsOn() const { return SoundsOn; }
    int16_t epistemicEnabled() const { return EpistemicEnabled; }
    // The speed bar of the demonstrations, which the window moves.
    int scrollSpeed() const { return ScrollSpeed; }
    void setScrollSpeed(int speed) { ScrollSpeed = speed; }

    // The explore-mode history.
    const HistoryTrace& trace() const { return trace_; }
    long long eCount() const { return trace_.eCount; }
    long long eCurrentMax() const { return trace_.eCurrentMax; }
    // A mouse interface holds a disc.
    bool discLifted() const { return discLifted_; }
    // The window's disc count.
    int16_t nrDiscs() const { return nrDiscs_; }
    // Sets the disc count alone (tests place a game on a count before its next start).
    void setNrDiscs(int16_t discs) { nrDiscs_ = discs; }

protected:
    GameHost* host_ = nullptr;
    const BodyTraits traits_;
    int16_t nrDiscs_ = 5;
    HistoryTrace trace_;
    bool discLifted_ = false;

    WorkMode DevMode = WorkMode::pragmatic;
    int16_t Moves = 0;
    int16_t ErrorLifts = 0, ErrorDrops = 0;
    std::string CurrentState;
    bool DemoRunning = false;
    long long pCount_ = 0;
    puzzle::StoredStates solveStates_;
    int16_t eTotal_ = 0;
    bool timerEnabled_ = false;
    bool objectsEnabled_ = false;
    std::string LastMove = "nil";
    long long CopiedMove = -1;
    int16_t CopiedScore = -1;
    int ScrollSpeed = 5;

    // Mouse
    int16_t SelectedDisc = 0, FromTower = 0, ToTower = 0;
    int16_t HoverTower = 0, PrevHoverTower = 0;
    int16_t DifferentInterfaces = 0;

    // The last legal move, recorded refusal or game start (monotonic clock seconds).
    double LastActionTime = 0;

    // Options
    std::string DiscSuffix;
    int16_t SoundsOn = 0;
    int16_t EpistemicEnabled = -1;

    // Hooks of the move procedure, in the order it calls them.
    // The rule test: the refusal to report, nothing when the move may be made.
    virtual std::optional<puzzle::Refusal> moveRefusal(int16_t d, int16_t f, int16_t t) const = 0;
    // Reports a refusal of the rule test: error line, sound, redraw where it asks for one.
    virtual void reportRefusal(const puzzle::Refusal& r);
    // Times the move (the Hanoi window's duration line).
    virtual void timeMove() {}
    // Changes the position; false, changing nothing, when the to-tower has no free slot.
    virtual bool applyMove(int16_t d, int16_t f, int16_t t) = 0;
    // The move code LastMove: "d3 t1 t3" unless the variant says otherwise.
    virtual std::string moveCode(int16_t d, int16_t f, int16_t t) const;
    // A solve-mode move counted: the running score.
    virtual void scoreMove() {}
    // The running score a copy keeps and a paste brings back (only the Hanoi window counts one).
    virtual int16_t runningScore() const { return 0; }
    virtual void restoreScore(int16_t /*score*/) {}
    // The records of a legal move.
    virtual void recordMove() {}
    // The goal test after every legal move: the marker, and what a solution does and shows.
    virtual void goalTest();
    virtual bool isSolved() const = 0;
    // The tower area that carries the solved marker.
    virtual int16_t solvedMarkerTower() const { return 3; }
    // After the "Almost..." box of a solution in explore mode.
    virtual void solvedInExplore() {}
    // A solution in solve mode; false when the move procedure stops there (keeps the feedback line).
    virtual bool solvedInSolve() { return true; }

    // The shared part of a game start: counters, copy mark, mouse state and mode back to
    // their start values, the common labels emptied.
    void resetCounters();
    // A twin's opening once its position and the hand-over are read: the training message,
    // the labels of a game emptied, the discs drawn, no history yet.
    void showTwinOpened();
    // The sound of a game start, by the number of discs and the window's kind.
    void playStartSound();
    // The disc count the settings hand a window as it opens: nr_discs, 5 when it is no number.
    static int16_t discsFromSettings();
    // Every disc picture drawn anew from a position: the slots emptied, then each tower's
    // discs from the bottom up. A held disc is let go.
    template <class Tower>
    void drawDiscs(const puzzle::Position<Tower>& towers);
    // Shows the option button `on` selected and its partner `off` not.
    void checkOption(ViewKey on, ViewKey off);

    // Modal boxes, after the window has shown every change made so far.
    void message(const std::string& text, const std::string& title = "", platform::Icon icon = platform::Icon::None);
    std::string input(const std::string& prompt, const std::string& title, const std::string& answer);
    // Between the trials of an experiment: whether it goes on after records could not be
    // written. `failed` names the files ("" when every record was written, and nothing is
    // asked); the experimenter's No ends the experiment there.
    bool goOnAfterWriteFailures(const std::string& failed);

    void setText(ViewKey name, const std::string& text) { view.text[name] = text; }
    void setError(const std::string& text) { setText(key::lblError, text); }
    void setHistoryButtons(bool back, bool forward);
    void showModeOption(bool explore);
    double now() const;

    // Where variants differ.
    // A refused action that is recorded and timed: record, duration line, new action time.
    void recordedRefusal(const std::string& event, const std::string& durationText);

    virtual void onTowerAction() {}
    // Whether a tower action (a press, a release, a zone click) is taken at all; a trial
    // whose attempt has run out of time takes none.
    virtual bool takesTowerAction() { return true; }
    // A disc has just been lifted by a mouse interface.
    virtual void onDiscLifted() {}
    // The mode switches' own part, after the mode has changed: texts, and where a window
    // keeps them, times and records.
    virtual void exploreEntered();
    virtual void solveReturned();
    // The puzzle area and the "d on t" box take input or not.
    void enableMainInteractions(bool on);
    // A solution in solve mode of a window without a trial: its sound, its score, Minimum /
    // Moves to 3 decimals, shown as "Score: " + percent + "%", and the time since `start`
    // (monotonic seconds) in whole seconds.
    void showSolution(double minimum, double start);
    virtual void recordEvent(const std::string& /*event*/, const FieldValue& /*duration*/) {}
    virtual void refuseMouseInSolveMode(bool press);
    // A random state is a new start: the solve-mode count, the history and the states copy
    // and paste go back to begin there, and the texts say so. A variant adds its own; the
    // Hanoi twin resets less and has its own.
    virtual void resetForRandomState();
    virtual bool randomStateSolved() const = 0;
    virtual void placeRandomDiscs() = 0;
    // Whether a random move from f to t passes the puzzle's own tests (rules, capacity, order).
    virtual bool randomMoveAllowed(int16_t f, int16_t t) const = 0;
    // Prepares the demonstration (a new game where the window needs one) and names its
    // towers: from, to and via.
    // A from-tower outside 1..3 means there is nothing to demonstrate.
    virtual void demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) = 0;

private:
    std::optional<double> inputTime_;
    bool exploreByShift_ = false;  // explore mode began with the SHIFT key, so its release ends it
    std::vector<std::array<int16_t, 3>> demoMoves_;
    size_t demoNext_ = 0;
    bool demoStepped_ = false;

    void pointerTrace(const char* action, int x, int y, const std::string& index);
    int16_t towerOfDisc(int16_t d) const;
    void emptyTowerError(const puzzle::Refusal& refusal, bool recorded);
    void towersCommand(std::optional<int16_t> f, std::optional<int16_t> t, std::initializer_list<ViewKey> boxes,
                       bool recordsEmptyTower);
    void puzzleButton(const char* action, int x, int y);
};

template <class Tower>
void GameBody::drawDiscs(const puzzle::Position<Tower>& towers) {
    letGo();  // the held disc's picture goes back to its slot
    const int perTower = traits_.puzzle.slotsPerTower;
    for (size_t s = 1; s < view.DiscSpace.size(); ++s) view.DiscSpace[s] = SlotView{};
    for (int t = 1; t <= 3; ++t) {
        for (int k = 1; k <= towers[t].Count && k <= perTower; ++k) {
            const int16_t d = towers[t].Slot[k];
            if (d != 0) view.DiscSpace[static_cast<size_t>(k + perTower * (t - 1))] = SlotView{discPicture(d), std::to_string(d)};
        }
    }
}

// A tower 1 to 3 drawn from the current random generator, each equally likely.
int16_t drawTower();

// A time rounded to 3 decimals, and its decimal text, as the windows show and record it.
double roundedSeconds(double seconds);
std::string secondsText(double seconds);
