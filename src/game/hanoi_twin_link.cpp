// What the Hanoi game hands over when its twin opens.
#include "base/global_settings.h"
#include "game/hanoi_game.h"

void HanoiGame::Write_Twin_HandOver() {
    GameBody::Write_Twin_HandOver();
    GlobalSettings& g = settings();
    g.Source_Tower = FieldValue(static_cast<int>(SourceTower));
    g.Target_Tower = FieldValue(static_cast<int>(TargetTower));
    g.Help_Tower = HelpTower;
}
