// What the Hanoi game hands over when its twin opens.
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
