#pragma once
// What the London/Veldmoor window and its twin share as windows: the layout table (the
// twin has the layout of its main window), the window sizes and the backdrop.
#include "kit/frm_game_window.h"
#include "london/plain_london_game.h"

class frm_LondonWindow : public frm_GameWindow {
    Q_OBJECT
public:
    PlainLondonGame& game() { return static_cast<PlainLondonGame&>(body()); }

    void mMouseOnly_Click();
    void mMouseAndSyntax_Click();

protected:
    frm_LondonWindow(std::unique_ptr<PlainLondonGame> game, WindowId id, QWidget* parent);
    void buildLayout();
    // Wires the menu items both London/Veldmoor windows have, the game window's shared ones
    // with them; `menuSuffix` names the twin's copies ("_copy").
    void connectLondonMenu(const QString& menuSuffix = "");
    void windowCommand(WindowCommand command) override;
    void labelShown(const std::string& name, QLabel* label) override;
};
