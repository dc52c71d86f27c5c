// The Hanoi game's side of its twin: what it hands over when a twin opens and how it
// takes a twin's position back.
#include "base/global_settings.h"
#include "game/hanoi_game.h"

void HanoiGame::Write_Twin_HandOver() {
    CurrentState = buildState();
    GlobalSettings& g = settings();
    g.Twin_State = CurrentState;
    g.nr_discs = std::to_string(n);
    g.Twin_Move_Count = std::to_string(Moves);
    g.Sounds_On = SoundsOn;
    g.Disc_Type_Suffix = DiscSuffix;
    g.Different_Interfaces = DifferentInterfaces;
    g.Source_Tower = FieldValue(static_cast<int>(SourceTower));
    g.Target_Tower = FieldValue(static_cast<int>(TargetTower));
    g.Help_Tower = HelpTower;
}

bool HanoiGame::Take_Twin_State(const std::string& text) {
    // A refused text (10 discs) leaves the window as it was and claims nothing.
    if (!Restore_State(text)) return false;
    setText("lblMoveFeedback", "Synchronized with twin towers");
    setText("lblMoves", "Cheating:");
    return true;
}
