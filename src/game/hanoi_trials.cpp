// The Hanoi game between the trials of an experiment.
#include "base/global_settings.h"
#include "base/platform.h"
#include "game/hanoi_game.h"

TrialResult HanoiGame::trialResult() const {
    TrialResult r;
    r.trial = settings().Current_Trial;
    r.discs = n;
    r.source = SourceTower;
    r.target = TargetTower;
    r.f_dd_l = f_dd_l;
    r.eSwitches = eSwitches;
    r.trialMoves = TrialMoves;
    r.pCount = pCount;
    r.eTotal = eTotal;
    r.trialTime = TrialTime;
    r.pTime = pTime;
    r.eTime = eTime;
    r.errorDrops = ErrorDrops;
    r.errorLifts = ErrorLifts;
    return r;
}

trials::Next HanoiGame::cmdNext_Click() {
    bool goOn = true;
    if (experiment() && recorder) {
        recorder->trialClosed();
        // A full disk or a lost file is told between trials, while the experimenter can
        // still decide; ending here keeps what was recorded and goes to the end form.
        const std::string failed = recorder->newWriteFailures();
        if (!failed.empty()) {
            if (host) host->showNow();
            goOn = platform::dialogs().confirm(trials::writeFailureQuestion(failed), trials::WriteFailureTitle);
        }
    }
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
