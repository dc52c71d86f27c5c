#pragma once
// The game of the London/Veldmoor window: three poles of limited height, a goal state,
// problems loaded from the problem tables. It states only where it differs from the
// shared game body: its position and pictures, the rules by tower type, its game start,
// the goal evaluation and its texts.
#include <cstdint>
#include <string>

#include "game/game_body.h"
#include "puzzle/rules.h"
#include "puzzle/towers.h"

class LondonGame : public GameBody {
public:
    static constexpr int SlotsPerTower = 7;
    static PuzzleGeometry Geometry();

    LondonGame();
    ~LondonGame() override;
    // The window's answers where the game windows differ.
    static BodyTraits Traits();

    puzzle::LimitedPosition towers{};
    int16_t MinimumMoves = 0;
    float FinalScore = 0;
    double StartTime = 0;  // monotonic clock seconds at the game's start

    // Opening: copies the options, asks for the heights of a Veldmoor puzzle, starts a game.
    void Form_Load();
    // A game start; false when the discs did not fit and the start ended early.
    bool New_Game();
    void Draw_Poles();
    bool Restore_State(const std::string& text) override;
    void Redraw_Discs() override;
    int16_t topDisc(int16_t tower) const override;
    int16_t towerCount(int16_t tower) const override { return towers[tower].Count; }
    std::string discPicture(int16_t d) const override;
    std::string stateText() const override;

    // Commands
    void Level(int16_t discs);
    void mTowerHeights_Click();
    void mInitialize_Click();
    void mRestoreCopiedState_Click() override;
    void watchSolutionRefused();
    // The main interactions; the option buttons follow only their own clicks.
    void setInteractions(bool on);
    void optEnabled_Click() override;
    void optDisabled_Click() override;

    // Goals and problems. The window opens the twin between the two halves.
    void Write_Twin_HandOver() override;  // adds the pole heights
    void Open_Twin_HandOver();        // an ordinary twin
    void Generate_Random_Goal_HandOver();
    void Random_Goal_Started();       // after the twin made the goal
    bool Load_Game_HandOver();        // false when nothing was loaded
    void Loaded_Game_Started();       // after the twin shows the goal

    const std::string& TowerType() const;

protected:
    explicit LondonGame(BodyTraits traits);
    // The game start shared by a new game, a re-initialisation, a load and a random goal:
    // counters and labels reset, caption, start time; the history reset where asked.
    void startAnew(bool resetHistory);
    virtual std::string captionText() const;
    puzzle::Rules rules() const { return puzzle::Rules::limitedWindow(TowerType()); }
    bool goalReached() const;

    std::optional<puzzle::Refusal> moveRefusal(int16_t d, int16_t f, int16_t t) const override;
    bool applyMove(int16_t d, int16_t f, int16_t t) override;
    bool isSolved() const override;
    bool solvedInSolve() override;

    void resetForRandomState() override;
    bool randomStateSolved() const override { return isSolved(); }
    void placeRandomDiscs() override;
    bool randomMoveAllowed(int16_t f, int16_t t) const override;
    void demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) override;

    // The pure questions and messages of the poles and problems come after the window
    // has shown every change.
    void showFirst();
    void askPoleHeights();
    // The main window's heights outlive the window; a twin's are its own.
    bool keepsHeights = true;
};
