// The mouse interfaces: one lift-and-drop machine fed by the drag over the puzzle area,
// presses on disc slots and poles, and the two-click zone labels.
#include "game/game_body.h"
#include "puzzle/rules.h"

// With left edges of 200 for tower 2 and 400 for tower 3, an x of 199 gives 1, 200 to 400 give 2,
// and 401 gives 3.
int16_t GameBody::Tower_Of_X(int x) const {
    if (x < traits_.puzzle.towerLeft[2]) return 1;
    if (x > traits_.puzzle.towerLeft[3]) return 3;
    return 2;  // exactly on C's left edge counts as B
}

// The first call lifts the top disc and the next one drops it, so a drag is a lift on the press
// and a drop on the release, and two clicks work the same way.
void GameBody::Tower_Action(int16_t t) {
    if (!takesTowerAction()) return;
    onTowerAction();
    if (!discLifted_) {
        FromTower = t;
        SelectedDisc = topDisc(t);
        if (const auto refusal = puzzle::checkLift(SelectedDisc, t)) {
            setError(refusal->message);
            if (traits_.countsFailedLifts) {
                // The counter stops at MaxCount, but the refusal is still recorded.
                if (ErrorLifts < MaxCount) ++ErrorLifts;
                recordedRefusal("Error_illegal_lift", "Illegal lift Error duration = ");
            }
            play(refusal->sound);
            return;
        }
        discLifted_ = true;
        // Slots are numbered through all towers from 1: with 10 slots per tower, the third disc on
        // tower 2 is in slot 13. Only the picture goes; the tag stays, as the position changes
        // only when Move makes the move.
        view.DiscSpace[towerCount(t) + traits_.puzzle.slotsPerTower * (t - 1)].picture = "";
        view.HoverDisc[t] = discPicture(SelectedDisc);
        onDiscLifted();
        return;
    }
    ToTower = t;
    Move(SelectedDisc, FromTower, ToTower);
    // Move ends the lift itself only when the move is made; this ends it after a refusal too.
    letGo();
}

void GameBody::letGo() {
    discLifted_ = false;
    for (int k = 1; k <= 3; ++k) view.HoverDisc[k] = "";
}

void GameBody::pointerTrace(const char* action, int x, int y, const std::string& index) {
    setText(key::lblAction, action);
    setText(key::lblX, std::to_string(x));
    setText(key::lblY, std::to_string(y));
    setText(key::lblIndex, index);
    if (traits_.tracesDiscLifted)
        setText(key::lblDiscLifted, std::string("disc_lifted = ") + (discLifted_ ? "True" : "False"));
}

void GameBody::refuseMouseInSolveMode(bool) {
    play("error2.wav");
    setError("Mouse actions are enabled in exploration mode only.");
}

// While a disc is held, a press is ignored unless this kind of window lets it drop the disc;
// otherwise the drop is left to the release.
void GameBody::Puzzle_Down(int x, int y) {
    if (discLifted_ && !traits_.pressWhileHeldDrops) return;
    puzzleButton("MouseDown", x, y);
}

void GameBody::Puzzle_Up(int x, int y) { puzzleButton("MouseUp", x, y); }

// In solve mode with DifferentInterfaces at -1, the refusal comes before the pointer labels are
// written. Otherwise they are written before the action, so they show whether a disc was held when
// the button changed.
void GameBody::puzzleButton(const char* action, int x, int y) {
    if (DifferentInterfaces == -1 && DevMode == WorkMode::pragmatic) {
        refuseMouseInSolveMode(std::string(action) == "MouseDown");
        return;
    }
    const int16_t t = Tower_Of_X(x);
    pointerTrace(action, x, y, std::to_string(t));
    Tower_Action(t);
}

// The hover pictures are rewritten only when the pointer reaches another tower, not on each mouse
// event.
void GameBody::Puzzle_Move(int x, int y) {
    PrevHoverTower = HoverTower;
    HoverTower = Tower_Of_X(x);
    pointerTrace("MouseMove", x, y, "");
    if (HoverTower != PrevHoverTower) Show_Hover(HoverTower);
}

void GameBody::DiscSpace_Down(int s, int x) {
    // With 10 slots per tower, slot 10 gives tower 1 and slot 11 gives tower 2.
    const int t = (s - 1) / traits_.puzzle.slotsPerTower + 1;
    if (view.isChecked(key::CheckIndicateDisc) && view.DiscSpace[s].tag != std::to_string(topDisc(t))) {
        message("This is not the top Disc of this Tower.");
        return;
    }
    // The x within the slot becomes an x in the puzzle area, from which Tower_Of_X works out the
    // tower again. The y is only displayed, so 0 will do.
    Puzzle_Down(traits_.puzzle.slotLeft + x + traits_.puzzle.towerLeft[t], 0);
}

void GameBody::DiscSpace_Up(int s, int x) {
    Puzzle_Up(traits_.puzzle.slotLeft + x + traits_.puzzle.towerLeft[(s - 1) / traits_.puzzle.slotsPerTower + 1], 0);
}

void GameBody::Pole_Down(int t, int x) { Puzzle_Down(traits_.puzzle.poleLeft + x + traits_.puzzle.towerLeft[t], 0); }

void GameBody::Pole_Up(int t, int x) { Puzzle_Up(traits_.puzzle.poleLeft + x + traits_.puzzle.towerLeft[t], 0); }

void GameBody::lbl_zone_Click(int t) { Tower_Action(static_cast<int16_t>(t)); }

// Shares HoverTower with Puzzle_Move, so passing between a label and the puzzle area over the same
// tower redraws nothing.
void GameBody::lbl_zone_Move(int t) {
    PrevHoverTower = HoverTower;
    HoverTower = static_cast<int16_t>(t);
    if (HoverTower != PrevHoverTower) Show_Hover(t);
}

// Blanking the other two towers makes the held disc's picture follow the pointer.
void GameBody::Show_Hover(int t) {
    if (!discLifted_) return;
    for (int k = 1; k <= 3; ++k) view.HoverDisc[k] = (k == t) ? discPicture(SelectedDisc) : "";
}
