#include "kit/ui_twin_link.h"

#include "base/global_settings.h"
#include "base/platform.h"
#include "kit/frm_game_window.h"
#include "kit/windows.h"

namespace twinlink {

void Synchronize(frm_GameWindow& twin, WindowId mainWindow) {
    GameBody& game = twin.body();
    // One more round after opening the main window; a window that still cannot be shown
    // ends the command instead of asking again and again.
    for (int round = 0; round < 2; ++round) {
        game.Build_State();
        settings().Twin_State = game.currentState();
        auto* main = qobject_cast<frm_GameWindow*>(windows::find(mainWindow));
        if (main && main->isVisible()) {
            bool taken = false;
            main->run([&] { taken = main->body().Take_Twin_State(settings().Twin_State); });
            if (taken) game.play("info.wav");
            return;
        }
        twin.sync();  // the box opens over a twin that shows everything before it
        platform::dialogs().message("The original form has to be loaded and visible...");
        // The main window opens with the twin's disc count, so it can read the twin's state.
        settings().nr_discs = std::to_string(game.nrDiscs());
        windows::show(mainWindow);
    }
}

}  // namespace twinlink
