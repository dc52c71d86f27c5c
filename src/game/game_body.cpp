/*
 * Sets up the state the game windows share and carries out their option, sound and
 * copy-and-restore commands. The commands change the game's own fields and write texts and
 * switches into `view` by key; they touch no widget, and a window shows the result afterwards.
 * Copying keeps a move number and a score, and restoring uses that number to find the position
 * among the stored solve-mode states. Times come from now(), and LastActionTime links one timed
 * action to the next.
 */
#include "game/game_body.h"

#include "base/global_settings.h"
#include "base/number_forms.h"
#include "base/platform.h"
#include "base/sound_switch.h"

using platform::Icon;

double roundedSeconds(double seconds) { return roundHalfEven(seconds, 3); }

// Rounds as a double first and narrows to float only for the text; a tie goes to the even digit,
// so 0.0625 gives 0.062.
std::string secondsText(double seconds) { return float32Text(static_cast<float>(roundHalfEven(seconds, 3))); }

// `view` is declared before traits_ and so is built first; it must take its size from the
// parameter, as traits_ holds nothing yet.
GameBody::GameBody(BodyTraits t) : view(t.puzzle.slotsPerTower * 3), traits_(t) {
    const std::pair<ViewKey, const char*> initialTexts[] = {
        {key::txtSyntax, "d on t"}, {key::txtDisc, "d1"}, {key::txtFrom, "t1"}, {key::txtTo, "t2"},
        {key::txt_d1, "d1"},        {key::txt_t2, "t2"},  {key::txtt1, "t1"},   {key::txtt2, "t2"},
        {key::txtSyntax_tt, "t1 t2"}, {key::txtRndNr, "No."}};
    for (const auto& [name, text] : initialTexts) setText(name, text);
    showModeOption(false);  // every window opens in solve mode; a twin then switches
}

std::string modeText(WorkMode mode) { return mode == WorkMode::epistemic ? "epistemic" : "pragmatic"; }

int16_t GameBody::discsFromSettings() {
    const auto discs = wholeFromText(settings().nr_discs);
    return discs ? *discs : 5;
}

double GameBody::now() const { return inputTime_ ? *inputTime_ : platform::clock().monotonic(); }

void GameBody::play(const std::string& sound) const { playIfSoundsOn(SoundsOn, sound); }

void GameBody::setHistoryButtons(bool back, bool forward) {
    view.enabled[key::cmdbb] = back;
    view.enabled[key::cmdb] = back;
    view.enabled[key::cmdf] = forward;
    view.enabled[key::cmdff] = forward;
}

void GameBody::recordedRefusal(const std::string& event, const std::string& durationText) {
    // One reading serves the record, the label and the new action time, so they agree. With the
    // last action at 10 and a refusal at 12.5, 2.5 is recorded and the next duration counts from
    // 12.5.
    const double at = now();
    const double since = at - LastActionTime;
    recordEvent(event, FieldValue(roundedSeconds(since)));
    setText(key::lbl_duration, durationText + secondsText(since));
    LastActionTime = at;
}

void GameBody::mSoundsOn_Click() {
    // Switched on before playing, or the sound would be held back; mSoundsOff_Click plays first
    // for the same reason.
    SoundsOn = -1;
    play("startmodern.wav");
}

void GameBody::mSoundsOff_Click() {
    play("goOut.wav");
    SoundsOn = 0;
}

void GameBody::mDiscsNormal_Click() {
    DiscSuffix = "";
    play("blib.wav");
    // The new suffix alone leaves the picture paths already in `view` as they were, so the discs
    // are drawn again.
    Redraw_Discs();
}

void GameBody::mDiscsNumbered_Click() {
    DiscSuffix = "_nr";
    play("startModern.wav");
    Redraw_Discs();
}

void GameBody::mCommonInterface_Click() {
    play("deeppush.wav");
    DifferentInterfaces = 0;
}

void GameBody::mDifferentInterfaces_Click() {
    play("deeppush.wav");
    DifferentInterfaces = -1;
}

void GameBody::enableMainInteractions(bool on) {
    for (ViewKey name : {key::FrameToH, key::txtSyntax, key::cmdDo}) view.enabled[name] = on;
}

void GameBody::showSolution(double minimum, double start) {
    // Taken before the sound starts, so that starting it adds nothing to the time.
    const double seconds = roundedSeconds(now() - start);
    play("klingklong.wav");
    // No moves give a score of 0 instead of a division by zero. A minimum of 31 solved in 40 moves
    // gives 0.775, shown as 77.5%.
    const double score = Moves > 0 ? roundHalfEven(minimum / Moves, 3) : 0.0;
    setText(key::lblScore, "Score: " + float32Text(static_cast<float>(score * 100)) + "%");
    setText(key::lblTimeToSolve, wholeText(static_cast<long long>(roundHalfEven(seconds, 0))) + " seconds");
}

void GameBody::checkOption(ViewKey on, ViewKey off) {
    view.checked[on] = true;
    view.checked[off] = false;
}

void GameBody::optDisabled_Click() {
    enableMainInteractions(false);
    setText(key::lblFeedback, "Main interactions disabled!");
    checkOption(key::optDisabled, key::optEnabled);
}

void GameBody::optEnabled_Click() {
    enableMainInteractions(true);
    setText(key::lblFeedback, "Interactions enabled!");
    checkOption(key::optEnabled, key::optDisabled);
}

// State commands ---------------------------------------------------------------------

void GameBody::cmdTranslate_Click() {
    // The answer is not needed: Restore_State reports a refusal itself, and the background of
    // tower 3 is emptied either way.
    Restore_State(view.get(key::txtState));
    view.TowerBackground[3] = "";
}

static const char* const HistoryNotice =
    "In exploration mode, a history trace is available by using the Left/Right-arrow keys.";

void GameBody::mCopyCurrentState_Click() {
    if (DevMode == WorkMode::epistemic) {
        message(HistoryNotice, "Notice", Icon::Information);
        return;
    }
    // The position itself is not copied; it is looked up in solveStates_ under this number when
    // restored.
    CopiedMove = Moves;
    CopiedScore = runningScore();
    setError("Copied current state " + std::to_string(CopiedMove) + ".");
    play("doIn.wav");
}

void GameBody::mRestoreCopiedState_Click() {
    if (DevMode == WorkMode::epistemic) {
        message(HistoryNotice, "Notice", Icon::Information);
        return;
    }
    // -1 marks that nothing has been copied.
    if (CopiedMove == -1) {
        message("You have not copied a state during this game.\r\n(You can reinitialize it by pressing Ctr-I.)",
                          "Notice", Icon::Information);
        return;
    }
    // The size is cast to a signed type so that both comparisons are signed. The same index reads
    // pMoveTexts below, so that list must be as long as pStates.
    if (CopiedMove < 0 || CopiedMove >= static_cast<long long>(solveStates_.pStates.size())) return;
    // A refused restore (10 discs) leaves the counters with the position they describe.
    if (!Restore_State(solveStates_.pStates[CopiedMove])) return;
    Moves = static_cast<int16_t>(CopiedMove);
    restoreScore(CopiedScore);
    setText(key::lblMoves, "Last move " + std::to_string(CopiedMove) + ":");
    // Read back after restoreScore, so the label shows what the game now holds; a variant that
    // keeps no score shows 0.
    setText(key::lblScore, std::to_string(runningScore()));
    setText(key::lblMoveFeedback, solveStates_.pMoveTexts[CopiedMove]);
    setError((Moves == 0 ? "Restored initial state " : "Restored copied state ") + std::to_string(CopiedMove));
    play("doOut.wav");
}
