#pragma once
// The Hanoi window: states its layout and menu tables and its sizes, and does what only
// it does (window sizes, backdrop, the windows its menu opens); the shared window base
// runs everything else.
#include "kit/frm_game_window.h"
#include "game/hanoi_game.h"

class frm_ToH : public frm_GameWindow {
    Q_OBJECT
public:
    explicit frm_ToH(QWidget* parent = nullptr);

    HanoiGame& game() { return static_cast<HanoiGame&>(body()); }
    // Hands the position and options over, then opens a fresh twin in place of any open one.
    void Open_Twin();

    void windowCommand(WindowCommand command) override;

    // Window commands
    void mMouseOnly_Click();
    void mMouseAndSyntax_Click();
    void mToggleBackground_Click();
    // The next-trial button: the next trial, or the instructions or the end form.
    void cmdNext_Click();

protected:
    void labelShown(const std::string& name, QLabel* label) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void buildMenus();
};
