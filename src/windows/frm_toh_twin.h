#pragma once
// The Hanoi twin: a second Hanoi window for trying moves out beside the Hanoi window.
// It states its layout and menu tables, its sizes and placement, and pushes its
// position back into the Hanoi window ("S&ynchronize"); the window base runs the rest.
#include "kit/frm_game_window.h"
#include "game/hanoi_twin_game.h"

class frm_ToH_twin : public frm_GameWindow {
    Q_OBJECT
public:
    explicit frm_ToH_twin(QWidget* parent = nullptr);

    HanoiTwinGame& game() { return static_cast<HanoiTwinGame&>(body()); }

    void Synchronize();
    void windowCommand(WindowCommand command) override;
    void mMouseOnly_Click();
    void mMouseAndSyntax_Click();
    void mViewAll_Click();

protected:
    void labelShown(const std::string& name, QLabel* label) override;

private:
    void buildLayout();
    void buildMenus();
};
