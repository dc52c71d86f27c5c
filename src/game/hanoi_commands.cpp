// State, view and option commands of the Hanoi window.
#include "game/hanoi_game.h"
#include "shell/global_settings.h"
#include "shell/platform.h"

using platform::dialogs;
using platform::Icon;

// The text is read against the current disc count and towers. On a failed read the source, target
// and towers stay as they were, and the redraw shows the unchanged position again.
void HanoiGame::Restore_State(const std::string& text) {
    auto read = puzzle::readHanoiState(text, n, towers);
    if (!read.ok()) {
        if (read.failure == puzzle::ReadFailure::TenDiscs)
            dialogs().message(read.message);
        else
            setError(read.message);  // a malformed text changes nothing
        Redraw_Discs();
        return;
    }
    SourceTower = read.state.source;
    TargetTower = read.state.target;
    // The towers are numbered 1 to 3 and sum to 6, so subtracting two different ones leaves the
    // third: source 1 and target 3 give helper 2.
    HelpTower = static_cast<int16_t>(6 - SourceTower - TargetTower);
    Draw_Hanoi_Poles();
    towers = read.state.towers;
    Redraw_Discs();
}

void HanoiGame::cmdTranslate_Click() {
    Restore_State(view.get("txtState"));
    view.TowerBackground[3] = "";
}

static const char* const HistoryNotice =
    "In exploration mode, a history trace is available by using the Left/Right-arrow keys.";

void HanoiGame::mCopyCurrentState_Click() {
    if (DevMode == "epistemic") {
        dialogs().message(HistoryNotice, "Notice", Icon::Information);
        return;
    }
    // Only the move number and the score are kept. The state's text and its move text stay in
    // solveStates and are looked up under this number when the copy is restored.
    CopiedMove = Moves;
    CopiedScore = Score;
    setError("Copied current state " + std::to_string(CopiedMove) + ".");
    play("doIn.wav");
}

void HanoiGame::mRestoreCopiedState_Click() {
    if (DevMode == "epistemic") {
        dialogs().message(HistoryNotice, "Notice", Icon::Information);
        return;
    }
    // CopiedMove is -1 while nothing has been copied, so this test has to come before it is used
    // as an index into pStates.
    if (CopiedMove == -1) {
        dialogs().message("You have not copied a state during this game.\r\n(You can reinitialize it by pressing Ctr-I.)",
                          "Notice", Icon::Information);
        return;
    }
    Restore_State(solveStates.pStates[CopiedMove]);
    // The move count and score go back with the position, so play continues from the copied move:
    // copied at move 4 and restored at move 9, Moves is 4 again.
    Moves = static_cast<int16_t>(CopiedMove);
    Score = CopiedScore;
    setText("lblMoves", "Last move " + std::to_string(CopiedMove) + ":");
    setText("lblScore", std::to_string(Score));
    setText("lblMoveFeedback", solveStates.pMoveTexts[CopiedMove]);
    setError((Moves == 0 ? "Restored initial state " : "Restored copied state ") + std::to_string(CopiedMove));
    play("doOut.wav");
}

void HanoiGame::mDiscsNormal_Click() {
    DiscSuffix = "";
    play("blib.wav");
    Redraw_Discs();
}

void HanoiGame::mDiscsNumbered_Click() {
    DiscSuffix = "_nr";
    play("startModern.wav");
    Redraw_Discs();
}

void HanoiGame::mFive_discriminable_discs_Click() {
    if (n != 5) {
        dialogs().message("This option only applies to problems with exactly five (5) discs.");
        return;
    }
    DiscSuffix = "_5d";
    play("blib.wav");
    Redraw_Discs();
}

// A change of disc count starts a new game; the running position is not converted.
void HanoiGame::Level(int16_t discs) {
    n = discs;
    New_Game();
    Redraw_Discs();
}

void HanoiGame::mSoundsOn_Click() {
    SoundsOn = -1;
    play("startmodern.wav");
}

void HanoiGame::mSoundsOff_Click() {
    // Played before the flag is cleared, so this sound, like the one in mSoundsOn_Click, is
    // requested while SoundsOn is -1.
    play("goOut.wav");
    SoundsOn = 0;
}

void HanoiGame::mCommonInterface_Click() {
    DifferentInterfaces = 0;
    play("deeppush.wav");
}

void HanoiGame::mDifferentInterfaces_Click() {
    DifferentInterfaces = -1;
    play("deeppush.wav");
}

void HanoiGame::setSourceTargetMode(const std::string& mode) {
    std::string feedback;
    if (mode == "default") {
        feedback = "Assuming default source and target towers.";
    } else if (mode == "random") {
        feedback = "Generating random source and target towers at initialization.";
    } else if (mode == "set") {
        feedback = "Setting source and target towers at initialization.";
    } else if (mode == "preset") {
        dialogs().message("Warning: This option requires that the full sequence of \r\n"
                          "source and target towers has been specified somewhere!");
        feedback = "Assuming preset source and target towers.";
    } else {
        // An unknown mode leaves before the setting is written, so the previous mode stays in
        // force and the feedback line is unchanged.
        return;
    }
    // Only the setting changes here. The towers are chosen from it at the next game start, not in
    // the running game.
    settings().Source_Target_Mode = mode;
    setText("lblFeedback", feedback);
}

static const char* const HideableMenus[] = {"mState", "mMode", "mView", "mTV", "mHelp"};

void HanoiGame::HideMenus() {
    // A menu without an entry in view.visible counts as visible, so hiding it needs an explicit
    // false.
    for (const char* m : HideableMenus) view.visible[m] = false;
    MenusVisible = 0;
    setText("lblFeedback", "Hiding all menus.");
    play("whizz.wav");
}

void HanoiGame::ShowMenus() {
    for (const char* m : HideableMenus) view.visible[m] = true;
    MenusVisible = -1;
    setText("lblFeedback", "Showing all menus.");
    play("blib.wav");
}

void HanoiGame::mMenus_Click() {
    // MenusVisible is -1 for shown and 0 for hidden. HideMenus and ShowMenus update it themselves,
    // which makes this a pure toggle.
    if (MenusVisible == -1)
        HideMenus();
    else
        ShowMenus();
}

void HanoiGame::mToggleEpistemicMode_Click() {
    if (EpistemicEnabled == -1) {
        EpistemicEnabled = 0;
        setText("lblFeedback", "Epistemic mode disabled.");
    } else {
        EpistemicEnabled = -1;
        setText("lblFeedback", "Epistemic mode enabled.");
    }
}
