// Solve and explore modes: the two switches, the history trace with its buttons and
// arrow keys, and the SHIFT key's spring-loaded explore mode.
#include "game/game_body.h"

namespace {
constexpr int KeyShift = 16, KeyLeft = 37, KeyRight = 39;
}

void GameBody::showModeOption(bool explore) {
    if (explore)
        checkOption(key::optEpistemic, key::optPragmatic);
    else
        checkOption(key::optPragmatic, key::optEpistemic);
}

void GameBody::optEpistemic_Click() {
    showModeOption(true);
    switchToExplore();
}

void GameBody::optPragmatic_Click() {
    showModeOption(false);
    switchToSolve();
}

// DevMode is set to solve mode first because switchToExplore returns at once in any other mode. A
// fresh trace is therefore started whatever mode the game was in.
void GameBody::openInExplore() {
    DevMode = WorkMode::pragmatic;
    switchToExplore();
    showModeOption(true);
}

// Build_State runs before the trace starts, so the trace's first entry is the position on the
// poles at this moment. switchToSolve later puts that same position back.
void GameBody::switchToExplore() {
    if (DevMode != WorkMode::pragmatic) return;
    exploreByShift_ = false;
    Build_State();
    trace_.start(CurrentState);
    setText(key::lblMoves, "");
    setError("");
    setText(key::lbl_eCount, "0");
    DevMode = WorkMode::epistemic;
    exploreEntered();
    play("goIn.wav");
}

void GameBody::exploreEntered() {
    setText(key::lblMoveFeedback, traits_.exploreFeedback);
    setText(key::lblThisMove, "");
}

// Exploration is undone here: the position it started from returns, read from the trace before the
// trace is rewound. Moves is left alone, so solving goes on from its old count.
void GameBody::switchToSolve() {
    if (DevMode != WorkMode::epistemic) return;
    letGo();
    Restore_State(trace_.firstState());
    trace_.rewind();
    setText(key::lblMoves, "");
    setError("");
    DevMode = WorkMode::pragmatic;
    setHistoryButtons(false, false);
    solveReturned();
    play("goOut.wav");
}

// Exploration moves do not raise pCount_, so the number shown here is still the one reached in
// solve mode.
void GameBody::solveReturned() {
    setText(key::lblMoveFeedback, "Switching back into solution mode");
    for (ViewKey name : {key::lbl_eCount, key::lbl_eCurrentMax, key::lblThisMove}) setText(name, "");
    setText(key::lbl_pCount, std::to_string(pCount_));
}

void GameBody::historyStep(HistoryTrace::Step step) {
    if (DevMode != WorkMode::epistemic) return;
    // The step changes the trace's index before the position is restored, so the old index is kept
    // for the case that the restore is refused.
    const long long before = trace_.eCount;
    if (!trace_.step(step)) return;
    // A refused restore (10 discs) keeps the shown index with the position it describes.
    if (!Restore_State(trace_.state())) {
        trace_.eCount = before;
        return;
    }
    const bool jump = step == HistoryTrace::Step::First || step == HistoryTrace::Step::Last;
    play(jump ? "kloink.wav" : "clack.wav");
    setText(key::lblMoves, "Exploration move " + std::to_string(trace_.eCount) + ":");
    setText(key::lblMoveFeedback, trace_.moveText());
    setText(key::lbl_eCount, "eCount = " + std::to_string(trace_.eCount));
    setText(key::lblThisMove, trace_.moveText());
    setHistoryButtons(trace_.canGoBack(), trace_.canGoForward());
}

// EpistemicEnabled is on at -1, and any other value switches these keys off. The arrow keys need
// SHIFT alone (a shiftState of exactly 1) and do nothing while their button is disabled.
void GameBody::keyDown(int keyCode, int shiftState) {
    if (EpistemicEnabled != -1) return;
    if (keyCode == KeyShift) {
        if (DevMode == WorkMode::pragmatic) {  // auto-repeat finds explore mode on
            switchToExplore();
            // Set after the switch, because switchToExplore clears the flag.
            exploreByShift_ = true;
        }
    } else if (keyCode == KeyLeft && shiftState == 1) {
        if (view.isEnabled(key::cmdb) && DevMode == WorkMode::epistemic) cmdb_Click();
    } else if (keyCode == KeyRight && shiftState == 1) {
        if (view.isEnabled(key::cmdf) && DevMode == WorkMode::epistemic) cmdf_Click();
    }
}

void GameBody::keyUp(int keyCode, int) {
    if (keyCode == KeyShift && DevMode == WorkMode::epistemic && EpistemicEnabled == -1) switchToSolve();
}

// Takes the key's present state, not a key event. Repeating the same state does nothing, since
// each branch needs the opposite mode. The flag keeps an explore mode that was chosen by the
// option from ending merely because SHIFT is up.
void GameBody::shiftKeyIs(bool held) {
    if (EpistemicEnabled != -1) return;
    if (held && DevMode == WorkMode::pragmatic) keyDown(KeyShift, 1);
    else if (!held && DevMode == WorkMode::epistemic && exploreByShift_) switchToSolve();
}

// Changes only whether the SHIFT and arrow keys are heeded; the current mode stays as it is.
void GameBody::mToggleEpistemicMode_Click() {
    if (EpistemicEnabled == -1) {
        EpistemicEnabled = 0;
        setText(key::lblFeedback, "Epistemic mode disabled.");
    } else {
        EpistemicEnabled = -1;
        setText(key::lblFeedback, "Epistemic mode enabled.");
    }
}
