#pragma once
// What the tests of the four real game windows share: the window registry, opening a main
// window or its twin in Test mode, and closing them all again.
#include <QAction>
#include <QCoreApplication>
#include <QString>

#include "base/global_settings.h"
#include "kit/frm_game_window.h"
#include "windows/ui_game_windows.h"
#include "windows/ui_london_windows.h"
#include "app/shell_windows.h"
#include "kit/windows.h"

namespace gamewindows {

inline void registerAll() {
    registerShellWindows();
    registerGameWindows();
    registerLondonWindows();
}

inline frm_GameWindow* find(const QString& name) { return qobject_cast<frm_GameWindow*>(windows::find(name)); }

// Opens "frm_ToH" or "frm_ToLV" (Towers of London) with 3 discs and sounds on in Test mode,
// or a twin ("frm_ToH_twin", "frm_ToLV_twin") through its main window's "&Twin towers".
inline frm_GameWindow* open(const QString& name) {
    resetSettings();
    settings().Running_mode = "Test";
    settings().nr_discs = "3";
    settings().Sounds_On = -1;
    settings().TowerType = name.startsWith("frm_ToLV") ? "London" : "Hanoi";
    const QString mainName = name.section('_', 0, 1);
    windows::show(mainName);
    frm_GameWindow* main = find(mainName);
    if (!main || name == mainName) return main;
    main->action("mTwinTowers")->trigger();
    return find(name);
}

// Closes every game window and deletes what the closing left for later.
inline void closeAll() {
    for (const char* name : {"frm_ToH_twin", "frm_ToH", "frm_ToLV_twin", "frm_ToLV", "frm_Background"})
        windows::close(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace gamewindows
