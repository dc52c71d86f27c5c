#include "london/london_game.h"

#include <cmath>

#include "base/global_settings.h"
#include "game/view_keys.h"
#include "base/number_forms.h"
#include "base/platform.h"
#include "london/goal_handover.h"
#include "london/london_state.h"
#include "london/problem_choice.h"
#include "london/pole_heights.h"
#include "puzzle/state_text.h"

namespace {

// The window's values outlive the window: its pole heights stay from one opening to the next.
puzzle::LimitedPosition& keptHeights() {
    static puzzle::LimitedPosition heights{};
    return heights;
}

BodyTraits londonTraits() {
    BodyTraits t;
    t.puzzle = LondonGame::Geometry();
    t.zonesFollowObjects = false;  // the tower letters always take their clicks
    t.pressWhileHeldDrops = true;
    t.countsFailedLifts = false;
    t.tracesDiscLifted = false;
    t.prontoRecordsEmptyTower = false;
    t.randomCountFactor = 7;
    t.clearsFeedbackLine = false;  // the window has no feedback line
    t.solveMoveClearsError = true;
    t.namedExploreCounters = true;
    t.explorePCount = false;
    t.exploreTotal = true;
    t.startSounds = BodyTraits::StartSounds::London;
    return t;
}

}  // namespace

PuzzleGeometry LondonGame::Geometry() {
    PuzzleGeometry p;
    p.areaLeft = 120;
    p.areaTop = 0;
    p.areaWidth = 5895;
    p.areaHeight = 6375;
    p.slotsPerTower = SlotsPerTower;
    const int towerLeft[] = {0, 300, 2040, 3840};
    for (int t = 1; t <= 3; ++t) p.towerLeft[t] = towerLeft[t];
    p.towerTop = 420;
    p.towerWidth = 1575;
    p.towerHeight = 5115;
    p.slotLeft = 0;
    p.slotHeight = 600;
    const int slotTop[] = {0, 4545, 3960, 3360, 2760, 2160, 1560, 960};
    for (int k = 1; k <= SlotsPerTower; ++k) p.slotTop[k] = slotTop[k];
    p.hoverHeight = 600;
    p.poleLeft = 660;
    p.poleTop = 780;
    p.poleWidth = 240;
    p.poleHeight = 4350;
    p.platformLeft = 180;
    p.platformTop = 5535;
    p.platformWidth = 5475;
    p.platformHeight = 300;
    const int zoneLeft[] = {0, 180, 1860, 3840}, zoneWidth[] = {0, 1695, 1755, 1575};
    for (int t = 1; t <= 3; ++t) {
        p.zoneLeft[t] = zoneLeft[t];
        p.zoneWidth[t] = zoneWidth[t];
    }
    p.zoneTop = 5820;
    p.zoneHeight = 285;
    return p;
}

BodyTraits LondonGame::Traits() { return londonTraits(); }

LondonGame::LondonGame() : LondonGame(londonTraits()) {}

LondonGame::LondonGame(BodyTraits traits) : GameBody(traits) {
    for (int16_t t = 1; t <= 3; ++t) towers[t].Height = keptHeights()[t].Height;
    view.Platform = "media/platformS.gif";
    setText(key::Caption, " Towers of London/Veldmoor");
}

LondonGame::~LondonGame() {
    if (keepsHeights)
        for (int16_t t = 1; t <= 3; ++t) keptHeights()[t].Height = towers[t].Height;
}

const std::string& LondonGame::TowerType() const { return settings().TowerType; }

std::string LondonGame::captionText() const { return "Towers of " + TowerType(); }

std::string LondonGame::discPicture(int16_t d) const { return "media/d_" + std::to_string(d) + DiscSuffix + ".gif"; }

std::string LondonGame::stateText() const { return puzzle::buildLimitedState(towers); }

int16_t LondonGame::topDisc(int16_t tower) const { return puzzle::topDisc(towers[tower], 0); }

void LondonGame::Form_Load() {
    n = discsFromSettings();
    ScrollSpeed = 5;
    objectsEnabled_ = false;
    copyWindowOptions();
    // The five discriminable discs are Hanoi pictures only.
    if (DiscSuffix == "_5d") DiscSuffix = "";
    view.Platform = "media/platformS.gif";
    if (TowerType() == "Veldmoor") askPoleHeights();
    New_Game();
    Redraw_Discs();
}

void LondonGame::Draw_Poles() {
    for (int16_t t = 1; t <= 3; ++t) view.Pole[t] = london::polePicture(towers[t].Height);
}

bool LondonGame::New_Game() {
    const puzzle::ArrangementResult arranged = puzzle::initialArrangement(n, TowerType(), towers);
    towers = arranged.towers;
    Draw_Poles();
    if (arranged.outcome != puzzle::Arrangement::Placed) {
        message(arranged.message, "Alert", platform::Icon::Information);
        if (arranged.outcome == puzzle::Arrangement::DoesNotFit) mTowerHeights_Click();
        return false;
    }
    DevMode = WorkMode::pragmatic;
    MinimumMoves = 0;
    Build_State();
    setText(key::txtState, CurrentState);
    startAnew(true);
    playStartSound();
    return true;
}

void LondonGame::startAnew(bool resetHistory) {
    const WorkMode mode = DevMode;  // a game start keeps the mode it finds
    resetCounters();
    DevMode = mode;
    FinalScore = 0;
    for (int t = 1; t <= 3; ++t) view.HoverDisc[t] = "";
    setText(key::lblMoves, "New game:");
    setText(key::lblMoveFeedback, "No moves yet");
    for (ViewKey name : {key::lblMinimum, key::lblScore, key::lblTimeToSolve, key::lbl_eCount, key::lbl_eCurrentMax,
                         key::lbl_eTotal, key::lbl_pCount})
        setText(name, "");
    if (resetHistory) {
        solveStates_.reset(CurrentState);
        solveStates_.pMoveTexts[0] = "No moves yet";
        setHistoryButtons(false, false);
    }
    setText(key::Caption, captionText());
    StartTime = now();
}

void LondonGame::Redraw_Discs() { drawDiscs(towers); }

bool LondonGame::Restore_State(const std::string& text) {
    const london::StateReading read = london::readCheckedState(text, towers);
    if (!read.reading) {
        // A refused text changes nothing: the position stays as it was.
        setError(read.error);
        play("error0.wav");
        Redraw_Discs();
        return false;
    }
    towers = read.reading->towers;
    n = read.reading->nrDiscs;
    Build_State();
    Redraw_Discs();
    return true;
}

void LondonGame::showFirst() {
    if (host) host->showNow();
}

void LondonGame::askPoleHeights() {
    showFirst();
    london::Ask_Pole_Heights(towers, settings().TowerType, n);
}

// Commands ---------------------------------------------------------------------------

void LondonGame::Level(int16_t discs) {
    n = discs;
    if (TowerType() == "Veldmoor") askPoleHeights();
    New_Game();
    Redraw_Discs();
}

void LondonGame::mTowerHeights_Click() {
    askPoleHeights();
    New_Game();
    Redraw_Discs();
}

void LondonGame::mInitialize_Click() {
    CopiedMove = 0;
    mRestoreCopiedState_Click();
    Build_State();
    setText(key::txtState, CurrentState);
    startAnew(true);
}

void LondonGame::mRestoreCopiedState_Click() {
    const std::string score = view.get(key::lblScore);  // this window's score stays where it is
    const bool pasting = DevMode == WorkMode::pragmatic && CopiedMove >= 0;
    GameBody::mRestoreCopiedState_Click();
    setText(key::lblScore, score);
    if (pasting && Moves == CopiedMove && Moves == 0) setText(key::lblMoves, "Initial state:");
}

void LondonGame::watchSolutionRefused() {
    message("This function demonstrates the recursive solution\r\nto the Towers of Hanoi only.", "Sorry",
            platform::Icon::Information);
}

void LondonGame::setInteractions(bool on) {
    enableMainInteractions(on);
    if (on) {
        setText(key::lblMoveFeedback, "Interactions enabled");
    } else {
        setText(key::lblMoves, "");
        setText(key::lblMoveFeedback, "Look only mode");
    }
}

void LondonGame::optEnabled_Click() {
    setInteractions(true);
    checkOption(key::optEnabled, key::optDisabled);
}

void LondonGame::optDisabled_Click() {
    setInteractions(false);
    checkOption(key::optDisabled, key::optEnabled);
}

// Moves and goals ----------------------------------------------------------------------

std::optional<puzzle::Refusal> LondonGame::moveRefusal(int16_t d, int16_t f, int16_t t) const {
    return puzzle::checkMove(towers, n, rules(), d, f, t);
}

bool LondonGame::applyMove(int16_t d, int16_t f, int16_t t) { return puzzle::applyMove(towers, d, f, t); }

bool LondonGame::goalReached() const { return stateText() == settings().Goal_State; }

bool LondonGame::isSolved() const { return goalReached(); }

bool LondonGame::solvedInSolve() {
    const double timeToSolve = roundHalfEven(now() - StartTime, 3);
    play("klingklong.wav");
    FinalScore = static_cast<float>(showScoreAndTime(MinimumMoves, timeToSolve));
    return true;
}

// Random states and moves, demonstration ---------------------------------------------

void LondonGame::placeRandomDiscs() {
    int capacity = 0;
    for (int16_t t = 1; t <= 3; ++t) {
        towers[t].Count = 0;
        for (int16_t s = 1; s <= towers[t].Height && s <= SlotsPerTower; ++s) towers[t].Slot[s] = 0;
        capacity += towers[t].Height;
    }
    if (n > capacity) return;  // cannot happen for a position that was read or arranged
    for (int16_t d = 1; d <= n; ++d) {
        int16_t t = 0;
        do t = static_cast<int16_t>(std::floor(platform::random().next() * 3) + 1);
        while (towers[t].Count >= towers[t].Height);
        towers[t].Slot[++towers[t].Count] = d;
    }
}

void LondonGame::resetForRandomState() {
    Moves = 0;
    pCount_ = 0;
    trace.rewind();
    CopiedMove = 0;
    setHistoryButtons(false, false);
    setText(key::lblMoveFeedback, "Random starting state");
    setText(key::lblMoves, "");
    MinimumMoves = 0;
    view.TowerBackground[3] = "";
    solveStates_.reset(CurrentState);
    solveStates_.pMoveTexts[0] = "Initial state";
}

bool LondonGame::randomMoveAllowed(int16_t f, int16_t t) const {
    if (towers[t].Count >= towers[t].Height) return false;
    if (TowerType() == "Hanoi" && topDisc(t) > topDisc(f)) return false;
    return puzzle::failedCheck(towers, n, rules(), topDisc(f), f, t) == puzzle::Legal;
}

void LondonGame::demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) {
    New_Game();
    Redraw_Discs();
    f = 1;
    t = 3;
    v = 2;
}

// Twins, goals and problems ----------------------------------------------------------

void LondonGame::Write_Twin_HandOver() {
    GameBody::Write_Twin_HandOver();
    for (int16_t t = 1; t <= 3; ++t) settings().Pole_Height[t] = towers[t].Height;
}

void LondonGame::Open_Twin_HandOver() {
    GoalHandOver{GoalHandOver::Goal::Own}.write(settings());
    Write_Twin_HandOver();
}

void LondonGame::Generate_Random_Goal_HandOver() {
    GoalHandOver{GoalHandOver::Goal::Random}.write(settings());
    Write_Twin_HandOver();
}

void LondonGame::Random_Goal_Started() {
    startAnew(false);
    MinimumMoves = 0;
}

bool LondonGame::Load_Game_HandOver() {
    showFirst();
    const auto chosen = london::chooseProblem();
    if (!chosen) return false;
    GlobalSettings& g = settings();
    g.Problem_Index = chosen->index;
    if (!chosen->towerType.empty()) g.TowerType = chosen->towerType;
    towers = chosen->towers;
    n = chosen->nrDiscs;
    MinimumMoves = chosen->minimum;
    Draw_Poles();
    Redraw_Discs();
    Build_State();
    setText(key::txtState, CurrentState);
    GoalHandOver{GoalHandOver::Goal::Problem}.write(g);
    g.Goal_State = chosen->goal;
    Write_Twin_HandOver();  // Moves is still the count before this load
    return true;
}

void LondonGame::Loaded_Game_Started() {
    startAnew(true);
    DevMode = WorkMode::pragmatic;
}

