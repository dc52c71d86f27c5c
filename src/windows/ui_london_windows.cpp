/*
 * Registers one factory per window id; a window is built only when its factory runs.
 */
#include "windows/ui_london_windows.h"

#include "windows/frm_tolv.h"
#include "windows/frm_tolv_twin.h"
#include "kit/windows.h"

void registerLondonWindows() {
    windows::registerWindow(WindowId::frm_ToLV, [] { return new frm_ToLV; });
    windows::registerWindow(WindowId::frm_ToLV_twin, [] { return new frm_ToLV_twin; });
}
