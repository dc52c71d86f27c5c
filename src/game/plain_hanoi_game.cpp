/*
 * Connects the game body to the puzzle functions: the overrides pass towers_, the disc count and
 * the source and target towers to them and return their answers. Restore_State and
 * placeRandomDiscs replace the position, and Redraw_Discs draws whatever towers_ holds at that
 * moment. A change of position therefore has to be stored before it is drawn.
 */
#include "game/plain_hanoi_game.h"

#include "puzzle/goals.h"
#include "puzzle/state_text.h"

PuzzleGeometry PlainHanoiGame::Geometry() {
    PuzzleGeometry p;
    p.areaLeft = 120;
    p.areaTop = 0;
    p.areaWidth = 10815;
    p.areaHeight = 5895;
    p.slotsPerTower = SlotsPerTower;
    for (int t = 1; t <= 3; ++t) p.towerLeft[t] = TowerLeft[t];
    p.towerTop = 720;
    p.towerWidth = 3120;
    p.towerHeight = 4335;
    p.slotLeft = SlotLeft;
    p.slotHeight = 360;
    // Slots count from the bottom up: slot 1 lies at 3960 and slot 10 at 3960 - 3240 = 720.
    for (int k = 1; k <= SlotsPerTower; ++k) p.slotTop[k] = 3960 - 360 * (k - 1);
    p.hoverHeight = 360;
    p.poleLeft = PoleLeft;
    p.poleTop = 480;
    p.poleWidth = 255;
    p.poleHeight = 4050;
    p.platformLeft = 360;
    p.platformTop = 5055;
    p.platformWidth = 10080;
    p.platformHeight = 360;
    // Index 0 is a filler, since towers are numbered from 1.
    const int zoneLeft[] = {0, 360, 3720, 7080};
    for (int t = 1; t <= 3; ++t) {
        p.zoneLeft[t] = zoneLeft[t];
        p.zoneWidth[t] = 3135;
    }
    p.zoneTop = 5400;
    p.zoneHeight = 255;
    return p;
}

PlainHanoiGame::PlainHanoiGame(BodyTraits traits) : GameBody(traits) { view.checked[key::optEnabled] = true; }

std::string PlainHanoiGame::discPicture(int16_t d) const {
    return "media/disc_" + std::to_string(d) + DiscSuffix + ".gif";
}

std::string PlainHanoiGame::stateText() const { return puzzle::buildHanoiState(towers_, nrDiscs_, SourceTower, TargetTower); }

int16_t PlainHanoiGame::topDisc(int16_t tower) const { return puzzle::topDisc(towers_[tower], nrDiscs_); }

std::optional<puzzle::Refusal> PlainHanoiGame::moveRefusal(int16_t d, int16_t f, int16_t t) const {
    return puzzle::checkMove(towers_, nrDiscs_, moveRules, d, f, t);
}

bool PlainHanoiGame::applyMove(int16_t d, int16_t f, int16_t t) { return puzzle::applyMove(towers_, d, f, t); }

bool PlainHanoiGame::isSolved() const { return puzzle::hanoiSolved(towers_, nrDiscs_, TargetTower); }

void PlainHanoiGame::Redraw_Discs() {
    // The five discriminable discs exist for five discs only.
    if (!keepsDiscSuffix && (DiscSuffix == "_5d" || DiscSuffix == "_blue") && nrDiscs_ != 5) DiscSuffix = "";
    drawDiscs(towers_);
}

void PlainHanoiGame::Draw_Hanoi_Poles() {
    for (int t = 1; t <= 3; ++t) view.Pole[t] = "media/pole.gif";
    view.Pole[TargetTower] = "media/PoleBlue.gif";
    // The short pictures overwrite the ones just set, so the target has to be coloured again after
    // the loop.
    if (shortPolesOnlyForFive ? nrDiscs_ == 5 : nrDiscs_ <= 5) {
        for (int t = 1; t <= 3; ++t) view.Pole[t] = "media/pole_5d.gif";
        view.Pole[TargetTower] = "media/pole_5d_c.gif";
    }
}

bool PlainHanoiGame::Restore_State(const std::string& text) {
    auto read = puzzle::readHanoiState(text, nrDiscs_, towers_);
    if (!read.ok()) {
        if (read.failure == puzzle::ReadFailure::TenDiscs)
            message(read.message);
        else
            setError(read.message);  // a malformed text changes nothing
        Redraw_Discs();
        return false;
    }
    SourceTower = read.state.source;
    TargetTower = read.state.target;
    HelpTower = static_cast<int16_t>(6 - SourceTower - TargetTower);
    // Needs the new TargetTower, because that decides which pole is drawn in the target colour.
    Draw_Hanoi_Poles();
    towers_ = read.state.towers;
    Redraw_Discs();
    return true;
}

// Discs are placed in rising number, which means from large to small, so every random stack is in
// legal order. Count is raised before it is used as the index: if discs 1 and 2 both draw tower 2,
// they land in its slots 1 and 2.
void PlainHanoiGame::placeRandomDiscs() {
    towers_ = puzzle::HanoiPosition{};
    for (int16_t d = 1; d <= nrDiscs_; ++d) {
        const int16_t t = drawTower();
        towers_[t].Slot[++towers_[t].Count] = d;
    }
}

bool PlainHanoiGame::randomStateSolved() const { return puzzle::hanoiSolved(towers_, nrDiscs_, TargetTower); }

bool PlainHanoiGame::randomMoveAllowed(int16_t f, int16_t t) const {
    // A smaller disc (higher number) on top of t rules the move out before the rules do.
    if (topDisc(t) > topDisc(f)) return false;
    // Uses the Hanoi window's rules and not moveRules, so a subclass that changes moveRules does
    // not change which random moves are allowed.
    return !puzzle::checkMove(towers_, nrDiscs_, puzzle::Rules::hanoiWindow(), topDisc(f), f, t).has_value();
}

