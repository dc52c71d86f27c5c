// The mouse interfaces of the Hanoi window: one lift-and-drop machine fed by the drag
// over the puzzle area, presses on slots and poles, and the two-click zone labels.
#include "experiment/number_forms.h"
#include "game/hanoi_game.h"
#include "shell/platform.h"

// Only the left edges of towers 2 and 3 matter, so a point left of the puzzle counts as tower 1
// and one right of it as tower 3.
int16_t HanoiGame::Tower_Of_X(int x) {
    if (x < TowerLeft[2]) return 1;
    if (x > TowerLeft[3]) return 3;
    return 2;  // exactly on C's left edge counts as B
}

void HanoiGame::updateFirstDropLatency() {
    if ((DevMode == "pragmatic" && Moves == 0 && eSwitches == 0) || (DevMode == "epistemic" && Moves == 0))
        f_dd_l = roundHalfEven(now() - TrialStart, 3);
}

// Works in two steps shared by all mouse inputs: the first call lifts the top disc of t, the next
// drops it on t. The latency is updated first, while the drop that makes the first move still
// finds Moves at 0.
void HanoiGame::Tower_Action(int16_t t) {
    updateFirstDropLatency();
    if (!disc_lifted) {
        FromTower = t;
        SelectedDisc = puzzle::topDisc(towers[t], n);
        if (SelectedDisc == 0) {
            setError("Error: Tower " + puzzle::towerLetter(t) + " is empty!");
            ++ErrorLifts;
            refusedAction("Error_illegal_lift", "Illegal lift Error duration = ");
            play("error0.wav");
            return;
        }
        disc_lifted = true;
        // Slots are numbered through the towers from the bottom up: with 10 slots per tower, the
        // third disc of tower 2 is in slot 13. Only its picture goes; the lift itself leaves
        // towers[t] unchanged.
        view.DiscSpace[towers[t].Count + SlotsPerTower * (t - 1)].picture = "";
        view.HoverDisc[t] = discPicture(SelectedDisc);
        return;
    }
    ToTower = t;
    Move(SelectedDisc, FromTower, ToTower);
    // The lift ends whatever Move decides, so a refused drop also needs a new lift.
    disc_lifted = false;
    for (int k = 1; k <= 3; ++k) view.HoverDisc[k] = "";
}

static void trace(GameView& view, const char* action, int x, int y, const std::string& index, bool lifted) {
    view.text["lblAction"] = action;
    view.text["lblX"] = std::to_string(x);
    view.text["lblY"] = std::to_string(y);
    view.text["lblIndex"] = index;
    view.text["lblDiscLifted"] = std::string("disc_lifted = ") + (lifted ? "True" : "False");
}

void HanoiGame::Puzzle_Down(int x, int y) {
    // While a disc is held a press does nothing; the release drops it.
    if (disc_lifted) return;
    if (DifferentInterfaces == -1 && DevMode == "pragmatic") {
        play("error2.wav");
        setError("Mouse actions are enabled in exploration mode only.");
        return;
    }
    const int16_t t = Tower_Of_X(x);
    trace(view, "MouseDown", x, y, std::to_string(t), disc_lifted);
    Tower_Action(t);
}

void HanoiGame::Puzzle_Up(int x, int y) {
    if (DifferentInterfaces == -1 && DevMode == "pragmatic") {
        play("error2.wav");
        setError("Mouse actions are enabled in exploration mode only.");
        return;
    }
    const int16_t t = Tower_Of_X(x);
    trace(view, "MouseUp", x, y, std::to_string(t), disc_lifted);
    // A release is passed on even when nothing is held. After a press on an empty tower it is
    // therefore a second failed lift and raises ErrorLifts again.
    Tower_Action(t);
}

void HanoiGame::Puzzle_Move(int x, int y) {
    PrevHoverTower = HoverTower;
    HoverTower = Tower_Of_X(x);
    trace(view, "MouseMove", x, y, "", disc_lifted);
    // The hover picture changes only when the pointer enters another tower, while the trace labels
    // follow every mouse move.
    if (HoverTower != PrevHoverTower) Show_Hover(HoverTower);
}

// Slots count from 1, hence the subtraction: with 10 per tower, slot 10 gives tower 1 and slot 11
// tower 2.
static int slotTower(int s) { return (s - 1) / HanoiGame::SlotsPerTower + 1; }

void HanoiGame::DiscSpace_Down(int s, int x) {
    const int t = slotTower(s);
    if (view.isChecked("CheckIndicateDisc") && view.DiscSpace[s].tag != std::to_string(puzzle::topDisc(towers[t], n))) {
        platform::dialogs().message("This is not the top Disc of this Tower.");
        return;
    }
    // x is relative to the slot, so the slot's and the tower's left edges are added to get the
    // puzzle coordinate Tower_Of_X expects. The y of 0 is only traced.
    Puzzle_Down(SlotLeft + x + TowerLeft[t], 0);
}

void HanoiGame::DiscSpace_Up(int s, int x) { Puzzle_Up(SlotLeft + x + TowerLeft[slotTower(s)], 0); }

void HanoiGame::Pole_Down(int t, int x) { Puzzle_Down(PoleLeft + x + TowerLeft[t], 0); }

void HanoiGame::Pole_Up(int t, int x) { Puzzle_Up(PoleLeft + x + TowerLeft[t], 0); }

void HanoiGame::lbl_zone_Click(int t) { Tower_Action(static_cast<int16_t>(t)); }

void HanoiGame::lbl_zone_Move(int t) {
    PrevHoverTower = HoverTower;
    HoverTower = static_cast<int16_t>(t);
    if (HoverTower != PrevHoverTower) Show_Hover(t);
}

void HanoiGame::Show_Hover(int t) {
    if (!disc_lifted) return;
    for (int k = 1; k <= 3; ++k) view.HoverDisc[k] = (k == t) ? discPicture(SelectedDisc) : "";
}

void HanoiGame::cmdEnableObjects_Click() { objectsEnabled = true; }

void HanoiGame::cmdDisableObjects_Click() { objectsEnabled = false; }

void HanoiGame::optDisabled_Click() {
    // This covers the syntax controls only. The flag objectsEnabled is separate and is not touched
    // here.
    for (const char* name : {"FrameToH", "txtSyntax", "cmdDo"}) view.enabled[name] = false;
    setText("lblFeedback", "Main interactions disabled!");
    view.checked["optDisabled"] = true;
    view.checked["optEnabled"] = false;
}

void HanoiGame::optEnabled_Click() {
    for (const char* name : {"FrameToH", "txtSyntax", "cmdDo"}) view.enabled[name] = true;
    setText("lblFeedback", "Interactions enabled!");
    view.checked["optEnabled"] = true;
    view.checked["optDisabled"] = false;
}
