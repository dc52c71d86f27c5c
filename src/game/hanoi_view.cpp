// The Hanoi game's view options, menus and its hooks for random states and the demonstration.
#include "game/hanoi_game.h"

#include "puzzle/solver.h"
#include "puzzle/towers.h"
#include "base/global_settings.h"

// State text and view commands ------------------------------------------------------

void HanoiGame::mFive_discriminable_discs_Click() {
    if (nrDiscs_ != 5) {
        message("This option only applies to problems with exactly five (5) discs.");
        return;
    }
    DiscSuffix = "_5d";
    play("blib.wav");
    Redraw_Discs();
}

void HanoiGame::Level(int16_t discs) {
    nrDiscs_ = discs;
    New_Game();
    Redraw_Discs();
}

void HanoiGame::setSourceTargetMode(const std::string& mode) {
    std::string feedback;
    if (mode == "default") {
        feedback = "Assuming default source and target towers.";
    } else if (mode == "random") {
        feedback = "Generating random source and target towers at initialization.";
    } else if (mode == "set") {
        feedback = "Setting source and target towers at initialization.";
    } else if (mode == "preset") {
        message("Warning: This option requires that the full sequence of \r\n"
                          "source and target towers has been specified somewhere!");
        feedback = "Assuming preset source and target towers.";
    } else {
        return;
    }
    settings().Source_Target_Mode = mode;
    setText(key::lblFeedback, feedback);
}

static const ViewKey HideableMenus[] = {key::mState, key::mMode, key::mView, key::mTV, key::mHelp};

void HanoiGame::HideMenus() {
    for (ViewKey m : HideableMenus) view.visible[m] = false;
    MenusVisible = 0;
    setText(key::lblFeedback, "Hiding all menus.");
    play("whizz.wav");
}

void HanoiGame::ShowMenus() {
    for (ViewKey m : HideableMenus) view.visible[m] = true;
    MenusVisible = -1;
    setText(key::lblFeedback, "Showing all menus.");
    play("blib.wav");
}

void HanoiGame::mMenus_Click() {
    if (MenusVisible == -1)
        HideMenus();
    else
        ShowMenus();
}

// Random states and the demonstration ------------------------------------------------

void HanoiGame::resetForRandomState() {
    GameBody::resetForRandomState();
    CopiedScore = 0;  // a paste returns to the random state with the score it had then
    setText(key::lblScore, "");
    Minimum = -1;
    setText(key::lblMinimum, "Minimum unknown");
    // Without a minimum the final score is measured against the fewest moves from here.
    trial_.randomState(static_cast<int16_t>(puzzle::hanoiDistance(towers_, nrDiscs_, TargetTower)));
    view.TowerBackground[TargetTower] = "";
}

void HanoiGame::demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) {
    if (Moves > 0) New_Game();
    f = SourceTower;
    t = TargetTower;
    v = HelpTower;
}
