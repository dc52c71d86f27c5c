// The mouse interfaces: one lift-and-drop machine fed by the drag over the puzzle area,
// presses on disc slots and poles, and the two-click zone labels.
#include "game/game_body.h"
#include "puzzle/rules.h"

int16_t GameBody::Tower_Of_X(int x) const {
    if (x < traits.puzzle.towerLeft[2]) return 1;
    if (x > traits.puzzle.towerLeft[3]) return 3;
    return 2;  // exactly on C's left edge counts as B
}

void GameBody::Tower_Action(int16_t t) {
    if (!takesTowerAction()) return;
    onTowerAction();
    if (!disc_lifted) {
        FromTower = t;
        SelectedDisc = topDisc(t);
        if (const auto refusal = puzzle::checkLift(SelectedDisc, t)) {
            setError(refusal->message);
            if (traits.countsFailedLifts) {
                if (ErrorLifts < MaxCount) ++ErrorLifts;
                recordedRefusal("Error_illegal_lift", "Illegal lift Error duration = ");
            }
            play(refusal->sound);
            return;
        }
        disc_lifted = true;
        view.DiscSpace[towerCount(t) + traits.puzzle.slotsPerTower * (t - 1)].picture = "";
        view.HoverDisc[t] = discPicture(SelectedDisc);
        discLifted();
        return;
    }
    ToTower = t;
    Move(SelectedDisc, FromTower, ToTower);
    letGo();
}

void GameBody::letGo() {
    disc_lifted = false;
    for (int k = 1; k <= 3; ++k) view.HoverDisc[k] = "";
}

void GameBody::pointerTrace(const char* action, int x, int y, const std::string& index) {
    setText(key::lblAction, action);
    setText(key::lblX, std::to_string(x));
    setText(key::lblY, std::to_string(y));
    setText(key::lblIndex, index);
    if (traits.tracesDiscLifted)
        setText(key::lblDiscLifted, std::string("disc_lifted = ") + (disc_lifted ? "True" : "False"));
}

void GameBody::refuseMouseInSolveMode(bool) {
    play("error2.wav");
    setError("Mouse actions are enabled in exploration mode only.");
}

void GameBody::Puzzle_Down(int x, int y) {
    if (disc_lifted && !traits.pressWhileHeldDrops) return;
    puzzleButton("MouseDown", x, y);
}

void GameBody::Puzzle_Up(int x, int y) { puzzleButton("MouseUp", x, y); }

void GameBody::puzzleButton(const char* action, int x, int y) {
    if (DifferentInterfaces == -1 && DevMode == WorkMode::pragmatic) {
        refuseMouseInSolveMode(std::string(action) == "MouseDown");
        return;
    }
    const int16_t t = Tower_Of_X(x);
    pointerTrace(action, x, y, std::to_string(t));
    Tower_Action(t);
}

void GameBody::Puzzle_Move(int x, int y) {
    PrevHoverTower = HoverTower;
    HoverTower = Tower_Of_X(x);
    pointerTrace("MouseMove", x, y, "");
    if (HoverTower != PrevHoverTower) Show_Hover(HoverTower);
}

void GameBody::DiscSpace_Down(int s, int x) {
    const int t = (s - 1) / traits.puzzle.slotsPerTower + 1;
    if (view.isChecked(key::CheckIndicateDisc) && view.DiscSpace[s].tag != std::to_string(topDisc(t))) {
        message("This is not the top Disc of this Tower.");
        return;
    }
    Puzzle_Down(traits.puzzle.slotLeft + x + traits.puzzle.towerLeft[t], 0);
}

void GameBody::DiscSpace_Up(int s, int x) {
    Puzzle_Up(traits.puzzle.slotLeft + x + traits.puzzle.towerLeft[(s - 1) / traits.puzzle.slotsPerTower + 1], 0);
}

void GameBody::Pole_Down(int t, int x) { Puzzle_Down(traits.puzzle.poleLeft + x + traits.puzzle.towerLeft[t], 0); }

void GameBody::Pole_Up(int t, int x) { Puzzle_Up(traits.puzzle.poleLeft + x + traits.puzzle.towerLeft[t], 0); }

void GameBody::lbl_zone_Click(int t) { Tower_Action(static_cast<int16_t>(t)); }

void GameBody::lbl_zone_Move(int t) {
    PrevHoverTower = HoverTower;
    HoverTower = static_cast<int16_t>(t);
    if (HoverTower != PrevHoverTower) Show_Hover(t);
}

void GameBody::Show_Hover(int t) {
    if (!disc_lifted) return;
    for (int k = 1; k <= 3; ++k) view.HoverDisc[k] = (k == t) ? discPicture(SelectedDisc) : "";
}
