// The Hanoi game's pictures, state text, view options, menus and its hooks for random states and the demonstration.
#include "game/hanoi_game.h"

#include "puzzle/solver.h"
#include "puzzle/towers.h"
#include "base/global_settings.h"

void HanoiGame::Redraw_Discs() {
    // The five discriminable discs exist for five discs only.
    if (!keepsDiscSuffix && (DiscSuffix == "_5d" || DiscSuffix == "_blue") && n != 5) DiscSuffix = "";
    drawDiscs(towers);
}

void HanoiGame::Draw_Hanoi_Poles() {
    for (int t = 1; t <= 3; ++t) view.Pole[t] = "media/pole.gif";
    view.Pole[TargetTower] = "media/PoleBlue.gif";
    if (shortPolesOnlyForFive ? n == 5 : n <= 5) {
        for (int t = 1; t <= 3; ++t) view.Pole[t] = "media/pole_5d.gif";
        view.Pole[TargetTower] = "media/pole_5d_c.gif";
    }
}

// State text and view commands ------------------------------------------------------

bool HanoiGame::Restore_State(const std::string& text) {
    auto read = puzzle::readHanoiState(text, n, towers);
    if (!read.ok()) {
        if (read.failure == puzzle::ReadFailure::TenDiscs)
            message(read.message);
        else
            setError(read.message);  // a malformed text changes nothing
        Redraw_Discs();
        return false;
    }
    SourceTower = read.state.source;
    TargetTower = read.state.target;
    HelpTower = static_cast<int16_t>(6 - SourceTower - TargetTower);
    Draw_Hanoi_Poles();
    towers = read.state.towers;
    Redraw_Discs();
    return true;
}

void HanoiGame::mFive_discriminable_discs_Click() {
    if (n != 5) {
        message("This option only applies to problems with exactly five (5) discs.");
        return;
    }
    DiscSuffix = "_5d";
    play("blib.wav");
    Redraw_Discs();
}

void HanoiGame::Level(int16_t discs) {
    n = discs;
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

void HanoiGame::placeRandomDiscs() {
    towers = puzzle::HanoiPosition{};
    for (int16_t d = 1; d <= n; ++d) {
        const int16_t t = drawTower();
        towers[t].Slot[++towers[t].Count] = d;
    }
}

bool HanoiGame::randomStateSolved() const { return puzzle::hanoiSolved(towers, n, TargetTower); }

void HanoiGame::resetForRandomState() {
    GameBody::resetForRandomState();
    Minimum = -1;
    setText(key::lblMinimum, "Minimum unknown");
    // Without a minimum the final score is measured against the fewest moves from here.
    ScoringMinimum = static_cast<int16_t>(puzzle::hanoiDistance(towers, n, TargetTower));
    view.TowerBackground[TargetTower] = "";
}

bool HanoiGame::randomMoveAllowed(int16_t f, int16_t t) const {
    // A smaller disc (higher number) on top of t rules the move out before the rules do.
    if (topDisc(t) > topDisc(f)) return false;
    return !puzzle::checkMove(towers, n, puzzle::Rules::hanoiWindow(), topDisc(f), f, t).has_value();
}

void HanoiGame::demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) {
    if (Moves > 0) New_Game();
    f = SourceTower;
    t = TargetTower;
    v = HelpTower;
}
