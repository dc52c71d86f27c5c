/*
 * Registers a factory for each shell window under its id, so that the registry can make the window
 * when it is asked for. No window is built during registration itself.
 */
#include "app/shell_windows.h"

#include "app/frm_about.h"
#include "app/frm_background.h"
#include "app/frm_exit.h"
#include "app/frm_hebrew.h"
#include "app/frm_instructions_toh.h"
#include "app/frm_instructions_tolv.h"
#include "app/frm_select_towers.h"
#include "kit/windows.h"

void registerShellWindows() {
    windows::registerWindow(WindowId::frm_SelectTowers, [] { return new frm_SelectTowers; });
    windows::registerWindow(WindowId::frm_About, [] { return new frm_About; });
    windows::registerWindow(WindowId::frm_Exit, [] { return new frm_Exit; });
    windows::registerWindow(WindowId::frm_Hebrew, [] { return new frm_Hebrew; });
    // Unlike its neighbours, this factory returns the one shared backdrop instead of a new window.
    windows::registerWindow(WindowId::frm_Background, [] { return frm_Background::shared(); });
    windows::registerWindow(WindowId::frm_Instructions_ToH, [] { return new frm_Instructions_ToH; });
    windows::registerWindow(WindowId::frm_Instructions_ToLV, [] { return new frm_Instructions_ToLV; });
}
