// What a main window's game and its twin hand each other: the options and position a twin
// opens with, and the position a twin sends back.
#include "base/global_settings.h"
#include "base/number_forms.h"
#include "game/game_body.h"

void GameBody::Write_Twin_HandOver() {
    Build_State();
    GlobalSettings& g = settings();
    g.Twin_State = CurrentState;
    g.nr_discs = std::to_string(nrDiscs_);
    g.Twin_Move_Count = std::to_string(Moves);
    g.Sounds_On = SoundsOn;
    g.Disc_Type_Suffix = DiscSuffix;
    g.Different_Interfaces = DifferentInterfaces;
}

void GameBody::readTwinHandOver() {
    const GlobalSettings& g = settings();
    const auto moves = wholeFromText(g.Twin_Move_Count);
    Moves = moves ? *moves : 0;
    copyWindowOptions();
}

void GameBody::showTwinOpened() {
    setText(key::lblMoveFeedback, "Parallel version launched in training mode.");
    for (ViewKey name : {key::lblMoves, key::lblMinimum, key::lblScore, key::lblTimeToSolve, key::lblError, key::txtSyntax})
        setText(name, "");
    Redraw_Discs();
    setHistoryButtons(false, false);
}

void GameBody::copyWindowOptions() {
    const GlobalSettings& g = settings();
    SoundsOn = g.Sounds_On;
    DiscSuffix = g.Disc_Type_Suffix;
    DifferentInterfaces = g.Different_Interfaces;
}

bool GameBody::Take_Twin_State(const std::string& text) {
    // A refused text (10 discs) leaves the window as it was and claims nothing.
    if (!Restore_State(text)) return false;
    setText(key::lblMoveFeedback, "Synchronized with twin towers");
    setText(key::lblMoves, "Cheating:");
    return true;
}
