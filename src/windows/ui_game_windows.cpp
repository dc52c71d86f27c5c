/*
 * Registers a factory for each of the two game windows, so neither is built here.
 */
#include "windows/ui_game_windows.h"

#include "windows/frm_toh.h"
#include "windows/frm_toh_twin.h"
#include "kit/windows.h"

void registerGameWindows() {
    windows::registerWindow(WindowId::frm_ToH, [] { return new frm_ToH; });
    windows::registerWindow(WindowId::frm_ToH_twin, [] { return new frm_ToH_twin; });
}
