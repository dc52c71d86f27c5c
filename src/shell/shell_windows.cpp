/*
 * Links window names to functions that supply the windows, so other code can open one by name
 * without including its class.
 */
#include "shell/shell_windows.h"

#include "shell/frm_about.h"
#include "shell/frm_background.h"
#include "shell/frm_exit.h"
#include "shell/frm_hebrew.h"
#include "shell/frm_instructions_toh.h"
#include "shell/frm_instructions_tolv.h"
#include "shell/frm_select_towers.h"
#include "shell/windows.h"

void registerShellWindows() {
    // The name must match the text given to windows::show exactly; registering creates no window,
    // since the lambda runs only when called.
    windows::registerWindow("frm_SelectTowers", [] { return new frm_SelectTowers; });
    windows::registerWindow("frm_About", [] { return new frm_About; });
    windows::registerWindow("frm_Exit", [] { return new frm_Exit; });
    windows::registerWindow("frm_Hebrew", [] { return new frm_Hebrew; });
    windows::registerWindow("frm_Background", [] { return frm_Background::shared(); });
    windows::registerWindow("frm_Instructions_ToH", [] { return new frm_Instructions_ToH; });
    windows::registerWindow("frm_Instructions_ToLV", [] { return new frm_Instructions_ToLV; });
}
