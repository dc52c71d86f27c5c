#include "game/ui_game_windows.h"

#include "game/frm_toh.h"
#include "shell/windows.h"

void registerGameWindows() {
    windows::registerWindow("frm_ToH", [] { return new frm_ToH; });
}
