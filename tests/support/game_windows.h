#pragma once
// What the tests of the four real game windows share: the window registry, opening a main
// window or its twin in Test mode, and closing them all again.
#include <QAction>
#include <QCoreApplication>

#include "base/global_settings.h"
#include "kit/frm_game_window.h"
#include "windows/ui_game_windows.h"
#include "windows/ui_london_windows.h"
#include "app/shell_windows.h"
#include "kit/windows.h"
#include "support/window_ids.h"

namespace gamewindows {

inline void registerAll() {
    registerShellWindows();
    registerGameWindows();
    registerLondonWindows();
}

inline frm_GameWindow* find(WindowId id) { return qobject_cast<frm_GameWindow*>(windows::find(id)); }
inline frm_GameWindow* find(const QString& name) { return find(windowId(name)); }

// Opens frm_ToH or frm_ToLV (Towers of London) with 3 discs and sounds on in Test mode,
// or a twin (frm_ToH_twin, frm_ToLV_twin) through its main window's "&Twin towers".
inline frm_GameWindow* open(WindowId id) {
    resetSettings();
    settings().Running_mode = "Test";
    settings().nr_discs = "3";
    settings().Sounds_On = -1;
    const bool london = id == WindowId::frm_ToLV || id == WindowId::frm_ToLV_twin;
    settings().TowerType = london ? "London" : "Hanoi";
    const WindowId mainId = london ? WindowId::frm_ToLV : WindowId::frm_ToH;
    windows::show(mainId);
    frm_GameWindow* main = find(mainId);
    if (!main || id == mainId) return main;
    main->action("mTwinTowers")->trigger();
    return find(id);
}
inline frm_GameWindow* open(const QString& name) { return open(windowId(name)); }

// Closes every game window and deletes what the closing left for later.
inline void closeAll() {
    using enum WindowId;
    for (WindowId id : {frm_ToH_twin, frm_ToH, frm_ToLV_twin, frm_ToLV, frm_Background}) windows::close(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace gamewindows
