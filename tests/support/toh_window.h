#pragma once
// What the tests of a Hanoi window of their own share: the fakes, a new window made with
// the settings the test chose and shown, its controls by name, and all of it gone again. A
// test class derives from HanoiWindow beside QObject: registerWindows() in initTestCase(),
// installFakes() in init(), closeWindow() in cleanup().
#include <QLabel>
#include <QPointer>
#include <memory>

#include "app/shell_windows.h"
#include "base/fakes.h"
#include "base/global_settings.h"
#include "kit/windows.h"
#include "windows/frm_toh.h"
#include "windows/ui_game_windows.h"

namespace fixture {

class HanoiWindow {
protected:
    std::unique_ptr<platform::Fakes> fakes;
    QPointer<frm_ToH> window;

    // The windows a Hanoi window opens besides itself (the backdrop among them).
    static void registerWindows() {
        registerShellWindows();
        registerGameWindows();
    }
    // The fakes in place before a window reads the clock.
    void installFakes() { fakes = std::make_unique<platform::Fakes>(); }
    // Settings as at the program's start, for `discs` discs in running mode `mode`.
    static void settingsFor(const char* discs, const char* mode) {
        resetSettings();
        settings().Running_mode = mode;
        settings().nr_discs = discs;
    }
    // A new Hanoi window, shown; the caller waits for what it needs (active, exposed).
    frm_ToH* showNew() {
        window = new frm_ToH;
        window->show();
        return window;
    }
    // The window, the backdrop it opened and the fakes gone.
    void closeWindow() {
        if (window) delete window;
        windows::close(WindowId::frm_Background);
        fakes.reset();
    }
    // A control of the window by name; a missing one stops the test program.
    template <class W = QWidget>
    W* child(const char* name) {
        W* w = window->findChild<W*>(name);
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString text(const char* name) { return child<QLabel>(name)->text(); }
};

}  // namespace fixture
