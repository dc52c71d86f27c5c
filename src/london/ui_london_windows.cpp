/*
 * Hands the start menu its problem reader and the window registry, under each window's name, a
 * function that makes a new one.
 */
#include "london/ui_london_windows.h"

#include "london/frm_tolv.h"
#include "london/frm_tolv_twin.h"
#include "london/problem_tables.h"
#include "shell/frm_select_towers.h"
#include "shell/windows.h"

void registerLondonWindows() {
    frm_SelectTowers::setProblemReader(london::Read_Problems);
    windows::registerWindow("frm_ToLV", [] { return new frm_ToLV; });
    windows::registerWindow("frm_ToLV_twin", [] { return new frm_ToLV_twin; });
}
