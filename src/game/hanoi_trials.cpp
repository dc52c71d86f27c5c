// The Hanoi game between the trials of an experiment.
#include "base/global_settings.h"
#include "game/hanoi_game.h"

trials::Next HanoiGame::cmdNext_Click() {
    const bool goOn = trial_.closed();
    GlobalSettings& g = settings();
    // The windows the trials hand over to open in this window's running mode, even when the
    // start menu ("Load menu") has set "Test" meanwhile.
    g.Running_mode = runModeText(RunningMode);
    if (!goOn) return trials::Next::EndForm;
    const trials::Next next = trials::nextStep();
    if (next == trials::Next::Instructions) {
        g.Practice_Over = -1;
    } else if (next == trials::Next::NextTrial) {
        const trials::Reminder r = trials::reminder(g.Current_Trial);
        message(r.text, r.title);
        New_Game();
    }
    return next;
}
