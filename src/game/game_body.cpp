#include "game/game_body.h"

#include "base/number_forms.h"
#include "base/platform.h"

using platform::dialogs;
using platform::Icon;

double roundedSeconds(double seconds) { return roundHalfEven(seconds, 3); }

std::string secondsText(double seconds) { return float32Text(static_cast<float>(roundHalfEven(seconds, 3))); }

GameBody::GameBody(BodyTraits t) : view(t.puzzle.slotsPerTower * 3), traits(t) {
    const char* const initialTexts[][2] = {{"txtSyntax", "d on t"}, {"txtDisc", "d1"}, {"txtFrom", "t1"},
                                           {"txtTo", "t2"},         {"txt_d1", "d1"},  {"txt_t2", "t2"},
                                           {"txtt1", "t1"},         {"txtt2", "t2"},   {"txtSyntax_tt", "t1 t2"},
                                           {"txtRndNr", "No."}};
    for (const auto& [name, text] : initialTexts) view.text[name] = text;
}

double GameBody::now() const { return platform::clock().monotonic(); }

void GameBody::play(const std::string& sound) const {
    if (SoundsOn == -1) platform::playMediaSound(sound);
}

void GameBody::setHistoryButtons(bool back, bool forward) {
    view.enabled["cmdbb"] = back;
    view.enabled["cmdb"] = back;
    view.enabled["cmdf"] = forward;
    view.enabled["cmdff"] = forward;
}

void GameBody::recordedRefusal(const std::string& event, const std::string& durationText) {
    const double since = now() - LastActionTime;
    recordEvent(event, FieldValue(roundedSeconds(since)));
    setText("lbl_duration", durationText + secondsText(since));
    LastActionTime = now();
}

void GameBody::mSoundsOn_Click() {
    SoundsOn = -1;
    play("startmodern.wav");
}

void GameBody::mSoundsOff_Click() {
    play("goOut.wav");
    SoundsOn = 0;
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
    for (const char* name : {"FrameToH", "txtSyntax", "cmdDo"}) view.enabled[name] = on;
}

void GameBody::optDisabled_Click() {
    enableMainInteractions(false);
    setText("lblFeedback", "Main interactions disabled!");
    view.checked["optDisabled"] = true;
    view.checked["optEnabled"] = false;
}

void GameBody::optEnabled_Click() {
    enableMainInteractions(true);
    setText("lblFeedback", "Interactions enabled!");
    view.checked["optEnabled"] = true;
    view.checked["optDisabled"] = false;
}

// State commands ---------------------------------------------------------------------

void GameBody::cmdTranslate_Click() {
    Restore_State(view.get("txtState"));
    view.TowerBackground[3] = "";
}

static const char* const HistoryNotice =
    "In exploration mode, a history trace is available by using the Left/Right-arrow keys.";

void GameBody::mCopyCurrentState_Click() {
    if (DevMode == "epistemic") {
        message(HistoryNotice, "Notice", Icon::Information);
        return;
    }
    CopiedMove = Moves;
    CopiedScore = Score;
    setError("Copied current state " + std::to_string(CopiedMove) + ".");
    play("doIn.wav");
}

void GameBody::mRestoreCopiedState_Click() {
    if (DevMode == "epistemic") {
        message(HistoryNotice, "Notice", Icon::Information);
        return;
    }
    if (CopiedMove == -1) {
        message("You have not copied a state during this game.\r\n(You can reinitialize it by pressing Ctr-I.)",
                          "Notice", Icon::Information);
        return;
    }
    if (CopiedMove < 0 || CopiedMove >= static_cast<long long>(solveStates.pStates.size())) return;
    // A refused restore (10 discs) leaves the counters with the position they describe.
    if (!Restore_State(solveStates.pStates[CopiedMove])) return;
    Moves = static_cast<int16_t>(CopiedMove);
    Score = CopiedScore;
    setText("lblMoves", "Last move " + std::to_string(CopiedMove) + ":");
    setText("lblScore", std::to_string(Score));
    setText("lblMoveFeedback", solveStates.pMoveTexts[CopiedMove]);
    setError((Moves == 0 ? "Restored initial state " : "Restored copied state ") + std::to_string(CopiedMove));
    play("doOut.wav");
}
