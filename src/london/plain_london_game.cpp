/*
 * Keeps the position of three poles of limited height in towers_ and nrDiscs_ and answers the base
 * class's questions about it: whether a move is legal, what the state text is, whether the goal is
 * reached. A change goes into towers_ first; Build_State then renews CurrentState, and Draw_Poles
 * and Redraw_Discs renew the pictures, so code that alters the position has to call those it
 * affects. Tower type, goal and twin hand-over live in the shared settings, where the twin reads
 * them.
 */
#include "london/plain_london_game.h"

#include "base/global_settings.h"
#include "base/platform.h"
#include "game/view_keys.h"
#include "london/goal_handover.h"
#include "london/london_state.h"
#include "london/pole_heights.h"
#include "puzzle/state_text.h"

PuzzleGeometry PlainLondonGame::Geometry() {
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
    // Slots count from the bottom while tops are measured downwards, so slot 1 lies at 4545 and
    // slot 7 at 960. Index 0 is filler, as poles and slots count from 1.
    const int slotTop[] = {0, 4545, 3960, 3360, 2760, 2160, 1560, 960};
    for (int k = 1; k <= SlotsPerTower; ++k) p.slotTop[k] = slotTop[k];
    p.hoverHeight = 600;
    p.poleLeft = 660;
    p.poleTop = 780;
    p.poleWidth = 240;
    p.poleHeight = 4350;
    p.platformLeft = 180;
    // The platform begins where the towers end: 420 + 5115 = 5535. Moving one means moving the
    // other.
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

BodyTraits PlainLondonGame::Traits() {
    BodyTraits t;
    t.puzzle = Geometry();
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

PlainLondonGame::PlainLondonGame(BodyTraits traits) : GameBody(traits) {
    view.Platform = "media/platformS.gif";
    // The caption is a fixed text here; a call of captionText in this constructor would reach this
    // class's version even when a derived window is being built.
    setText(key::Caption, " Towers of London/Veldmoor");
}

// Refers to the shared settings, so a changed tower type applies at once to the rules, the caption
// and the random moves.
const std::string& PlainLondonGame::TowerType() const { return settings().TowerType; }

std::string PlainLondonGame::captionText() const { return "Towers of " + TowerType(); }

std::string PlainLondonGame::discPicture(int16_t d) const {
    return "media/d_" + std::to_string(d) + DiscSuffix + ".gif";
}

// Built from towers_ at each call, unlike CurrentState, so goalReached is right even before
// Build_State has run.
std::string PlainLondonGame::stateText() const { return puzzle::buildLimitedState(towers_); }

int16_t PlainLondonGame::topDisc(int16_t tower) const { return puzzle::topDisc(towers_[tower], 0); }

void PlainLondonGame::takeWindowOptions() {
    ScrollSpeed = 5;
    objectsEnabled_ = false;
    // The copy comes before the suffix test, which corrects what was copied: with "_5d" left in
    // place disc 3 would ask for media/d_3_5d.gif instead of media/d_3.gif.
    copyWindowOptions();
    // The five discriminable discs are Hanoi pictures only.
    if (DiscSuffix == "_5d") DiscSuffix = "";
    view.Platform = "media/platformS.gif";
}

void PlainLondonGame::Draw_Poles() {
    // Pictures follow the heights only through this call; setPoleHeight and Restore_State do not
    // make it.
    for (int16_t t = 1; t <= 3; ++t) view.Pole[t] = london::polePicture(towers_[t].Height);
}

void PlainLondonGame::startAnew(bool resetHistory) {
    const WorkMode mode = DevMode;  // a game start keeps the mode it finds
    resetCounters();
    DevMode = mode;
    for (int t = 1; t <= 3; ++t) view.HoverDisc[t] = "";
    setText(key::lblMoves, "New game:");
    setText(key::lblMoveFeedback, "No moves yet");
    for (ViewKey name : {key::lblMinimum, key::lblScore, key::lblTimeToSolve, key::lbl_eCount, key::lbl_eCurrentMax,
                         key::lbl_eTotal, key::lbl_pCount})
        setText(name, "");
    if (resetHistory) {
        // The history begins with CurrentState as it stands, so a caller that has changed the
        // position must run Build_State before a start with resetHistory.
        solveStates_.reset(CurrentState);
        solveStates_.pMoveTexts[0] = "No moves yet";
        setHistoryButtons(false, false);
    }
    setText(key::Caption, captionText());
}

void PlainLondonGame::Redraw_Discs() { drawDiscs(towers_); }

bool PlainLondonGame::Restore_State(const std::string& text) {
    // The reading is a separate copy of the towers, and towers_ and nrDiscs_ are replaced together
    // only when it succeeded.
    const london::StateReading read = london::readCheckedState(text, towers_);
    if (!read.reading) {
        // A refused text changes nothing: the position stays as it was.
        setError(read.error);
        play("error0.wav");
        Redraw_Discs();
        return false;
    }
    towers_ = read.reading->towers;
    nrDiscs_ = read.reading->nrDiscs;
    Build_State();
    Redraw_Discs();
    return true;
}

void PlainLondonGame::showFirst() {
    if (host_) host_->showNow();
}

// Commands ---------------------------------------------------------------------------

void PlainLondonGame::mRestoreCopiedState_Click() {
    const std::string score = view.get(key::lblScore);  // this window's score stays where it is
    // Taken before the base class pastes, so that it tells the mode and the copied move the paste
    // began with. A paste that ends at move 0 is labelled as an initial state.
    const bool pasting = DevMode == WorkMode::pragmatic && CopiedMove >= 0;
    GameBody::mRestoreCopiedState_Click();
    setText(key::lblScore, score);
    if (pasting && Moves == CopiedMove && Moves == 0) setText(key::lblMoves, "Initial state:");
}

void PlainLondonGame::watchSolutionRefused() {
    message("This function demonstrates the recursive solution\r\nto the Towers of Hanoi only.", "Sorry",
            platform::Icon::Information);
}

void PlainLondonGame::setInteractions(bool on) {
    enableMainInteractions(on);
    if (on) {
        setText(key::lblMoveFeedback, "Interactions enabled");
    } else {
        setText(key::lblMoves, "");
        setText(key::lblMoveFeedback, "Look only mode");
    }
}

void PlainLondonGame::optEnabled_Click() {
    setInteractions(true);
    checkOption(key::optEnabled, key::optDisabled);
}

void PlainLondonGame::optDisabled_Click() {
    setInteractions(false);
    checkOption(key::optDisabled, key::optEnabled);
}

void PlainLondonGame::Write_Twin_HandOver() {
    GameBody::Write_Twin_HandOver();
    // The twin's Form_Load takes these heights before it restores the handed-over state, so both
    // must come from the same position.
    for (int16_t t = 1; t <= 3; ++t) settings().Pole_Height[t] = towers_[t].Height;
}

void PlainLondonGame::putProblem(const london::ChosenProblem& chosen) {
    GlobalSettings& g = settings();
    g.Problem_Index = chosen.index;
    // An empty tower type means the problem sets none, and the current one stays.
    if (!chosen.towerType.empty()) g.TowerType = chosen.towerType;
    towers_ = chosen.towers;
    nrDiscs_ = chosen.nrDiscs;
    Draw_Poles();
    Redraw_Discs();
    Build_State();
    setText(key::txtState, CurrentState);
    GoalHandOver{GoalHandOver::Goal::Problem}.write(g);
    g.Goal_State = chosen.goal;
    // Comes after the poles are filled, since the hand-over takes its heights from towers_.
    Write_Twin_HandOver();
}

// Moves and goals ----------------------------------------------------------------------

std::optional<puzzle::Refusal> PlainLondonGame::moveRefusal(int16_t d, int16_t f, int16_t t) const {
    return puzzle::checkMove(towers_, nrDiscs_, rules(), d, f, t);
}

bool PlainLondonGame::applyMove(int16_t d, int16_t f, int16_t t) { return puzzle::applyMove(towers_, d, f, t); }

// Compares whole texts, so a goal is recognised only when it is written exactly as
// buildLimitedState writes a position.
bool PlainLondonGame::goalReached() const { return stateText() == settings().Goal_State; }

bool PlainLondonGame::isSolved() const { return goalReached(); }

// Random states and moves ------------------------------------------------------------

void PlainLondonGame::placeRandomDiscs() {
    int capacity = 0;
    for (int16_t t = 1; t <= 3; ++t) {
        towers_[t].Count = 0;
        for (int16_t s = 1; s <= towers_[t].Height && s <= SlotsPerTower; ++s) towers_[t].Slot[s] = 0;
        capacity += towers_[t].Height;
    }
    // With more discs than places the draw below would never end once all poles were full. Heights
    // of 1, 2 and 3 give 6 places.
    if (nrDiscs_ > capacity) return;  // cannot happen for a position that was read or arranged
    // Placing from disc 1 upwards leaves rising numbers from the bottom of each pole, the same
    // order the Hanoi test in randomMoveAllowed demands.
    for (int16_t d = 1; d <= nrDiscs_; ++d) {
        int16_t t = 0;
        // A full pole is drawn again; the capacity test guarantees that one with room is left for
        // each disc.
        do t = drawTower();
        while (towers_[t].Count >= towers_[t].Height);
        towers_[t].Slot[++towers_[t].Count] = d;
    }
}

void PlainLondonGame::resetForRandomState() {
    // The base class goes first, so that the text set below is the one that stays in the history.
    GameBody::resetForRandomState();
    view.TowerBackground[3] = "";
    solveStates_.pMoveTexts[0] = "Initial state";
}

bool PlainLondonGame::randomMoveAllowed(int16_t f, int16_t t) const {
    if (towers_[t].Count >= towers_[t].Height) return false;
    // Under Hanoi the moved disc must not have a lower number than the one it lands on: disc 2
    // onto disc 3 is refused here, disc 3 onto disc 2 goes on to the general check.
    if (TowerType() == "Hanoi" && topDisc(t) > topDisc(f)) return false;
    return puzzle::failedCheck(towers_, nrDiscs_, rules(), topDisc(f), f, t) == puzzle::Legal;
}
