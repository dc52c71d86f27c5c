/*
 * Connects the Hanoi game to its window: the constructor sets up game, controls and menus, and the
 * handlers turn window commands into crops, backdrop changes and follow-up windows. Game calls
 * that change the position or trial go through run, and what they return decides which window step
 * follows.
 */
#include "windows/frm_toh.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include "experiment/experiment_recorder.h"
#include "kit/ui_window_kit.h"
#include "kit/windows.h"

using kit::px;

// The recorder is attached before openWindow starts the game. The resize must precede the move,
// because centring uses the window's own rect: a 1000 by 700 window on a 1920 by 1040 area at the
// origin goes to (460, 170).
frm_ToH::frm_ToH(QWidget* parent) : frm_GameWindow(std::make_unique<HanoiGame>(), WindowId::frm_ToH, parent) {
    setWindowTitle(" Towers of Hanoi");
    game().setRecorder(&experimentRecorder());
    buildLayout();
    buildMenus();
    resize(px(15135), px(10605));
    if (QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    game().openWindow();
    opened();
    sync();
}

void frm_ToH::windowCommand(WindowCommand command) {
    switch (command) {
    case WindowCommand::MouseOnly: mMouseOnly_Click(); break;
    case WindowCommand::MouseAndSyntax: mMouseAndSyntax_Click(); break;
    case WindowCommand::ToggleBackground: mToggleBackground_Click(); break;
    }
}

// The score keeps its large font; a long text such as the final score is shrunk until
// it fits its place instead of being cut off.
void frm_ToH::labelShown(const std::string& name, QLabel* score) {
    if (name != "lblScore") return;
    kit::shrinkToFit(score, kit::font("Comic Sans MS", 26.25, true), 9, 1, score->width());
}

void frm_ToH::closeEvent(QCloseEvent* event) {
    if (closingGoesAhead(event, game().experiment())) frm_GameWindow::closeEvent(event);
}

void frm_ToH::mMouseOnly_Click() {
    game().play("zip.wav");
    cropBelow({"lblError", "cmdNext"});
}

void frm_ToH::mMouseAndSyntax_Click() {
    game().play("zip.wav");
    cropBelow({"FrameSyntax"});
}

void frm_ToH::mToggleBackground_Click() {
    if (windows::isOpen(WindowId::frm_Background)) {
        // While this window is hidden, an open backdrop is left alone and only the sound plays.
        if (isVisible()) {
            windows::close(WindowId::frm_Background);
            activateWindow();
        }
    } else {
        windows::show(WindowId::frm_Background);
        if (isVisible()) {
            raise();
            activateWindow();
        }
    }
    game().play("whizz.wav");
}

void frm_ToH::cmdNext_Click() {
    // The lambda writes the outcome into this local, so nextTrialFollows can act on it after run
    // has returned.
    trials::Next next = trials::Next::NextTrial;
    run([&] { next = game().cmdNext_Click(); });
    nextTrialFollows(next);
}

void frm_ToH::Open_Twin() {
    // The handover must be written before the new twin opens, and the old twin closed before show
    // is called.
    run([&] { game().Write_Twin_HandOver(); });
    windows::close(WindowId::frm_ToH_twin);
    windows::show(WindowId::frm_ToH_twin);
}
