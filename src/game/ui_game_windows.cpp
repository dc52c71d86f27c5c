/*
 * Registers two window names, each with a function that creates a new window per call.
 */
#include "game/ui_game_windows.h"

#include "game/frm_toh.h"
#include "game/frm_toh_twin.h"
#include "shell/windows.h"

void registerGameWindows() {
    windows::registerWindow("frm_ToH", [] { return new frm_ToH; });
    windows::registerWindow("frm_ToH_twin", [] { return new frm_ToH_twin; });
}
