// A main window's game takes a twin's position back.
#include "game/game_body.h"

bool GameBody::Take_Twin_State(const std::string& text) {
    // A refused text (10 discs) leaves the window as it was and claims nothing.
    if (!Restore_State(text)) return false;
    setText(key::lblMoveFeedback, "Synchronized with twin towers");
    setText(key::lblMoves, "Cheating:");
    return true;
}
