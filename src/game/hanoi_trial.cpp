/*
 * Keeps one trial's times, score and statistics for the Hanoi game and passes its events to the
 * recorder. At a game start reset clears the figures and startClock sets the time origin, which
 * puzzleShown may move to the first frame. During play the game reports tower actions, moves and
 * mode switches, and the time is split between solve and explore mode at each switch. At the
 * solution closeTimes has to run before the statistics, the final score or the result are taken.
 * The counters of moves and errors stay in the game and are read from there.
 */
#include "game/hanoi_trial.h"

#include <algorithm>

#include "base/global_settings.h"
#include "base/number_forms.h"
#include "base/platform.h"
#include "game/hanoi_game.h"

namespace {
// reset puts "?" into these labels and showStatistics fills the same set, so a label added here
// also needs a line there.
const ViewKey StatisticsLabels[] = {key::lbl_TrialMoves, key::lbl_pMoves,  key::lbl_eSwitches, key::lbl_eMoves,
                                    key::lbl_TrialTime,  key::lbl_pTime,   key::lbl_eTime,     key::lbl_peTimes,
                                    key::lbl_first_disc_drop_latency, key::lbl_ErrorLifts, key::lbl_ErrorDrops};
}

// Both parts matter: the recorder may be null, and outside an experiment nothing is recorded even
// if one is set. The calls made under this test can use the pointer without a further check.
bool HanoiTrial::recording() const { return game_.experiment() && recorder_; }

double HanoiTrial::now() const { return game_.now(); }

// Game start ---------------------------------------------------------------------------

void HanoiTrial::reset() {
    Score_ = 0;
    eSwitches_ = 0;
    FinalScore_ = 0;
    game_.setText(key::lblScore, "0");
    game_.setText(key::lblTime, "0 s");
    for (ViewKey name : StatisticsLabels) game_.setText(name, "?");
}

// Sets one common origin for the trial, the first stretch of solve mode and the last action, so
// the mode times add up to the trial time.
void HanoiTrial::startClock() {
    // The time the game is set up, until its puzzle is on screen (puzzleShown).
    TrialStart_ = platform::clock().monotonic();
    pModeStart_ = TrialStart_;
    game_.timerEnabled_ = true;
    game_.LastActionTime = TrialStart_;
    // From here on the first frame may still move the origin, until a timed action clears this
    // flag.
    startAwaitsScreen_ = true;
    TrialTime_ = this_move_duration_ = f_dd_l_ = pTime_ = eTime_ = 0;
    Score_ = 0;
    game_.setText(key::lblScore, "0");
    // The same text tick builds for second 0. Ticks in the first half second therefore find the
    // label unchanged and add no time point, although 0 is a multiple of every factor.
    game_.setText(key::lblTime, "0 s");
}

void HanoiTrial::puzzleShown(double seconds) {
    // The trial starts when the subject can see its puzzle: at the first frame drawn after
    // the set-up, unless something has been timed from the set-up already.
    if (!startAwaitsScreen_) return;
    startAwaitsScreen_ = false;
    // The origin only moves forward, and all three start times move together. Set up at 100.0 and
    // shown at 100.4, a first move at 103.4 lasts 3.0 seconds.
    if (seconds > TrialStart_) TrialStart_ = pModeStart_ = game_.LastActionTime = seconds;
}

void HanoiTrial::opened(int16_t trial) {
    if (recording()) recorder_->trialOpened(trial);
}

// Has to follow startClock and the building of the state text, since it records both the elapsed
// time and CurrentState.
void HanoiTrial::started() {
    if (recording())
        recorder_->trialEvent("Start_Trial", game_.CurrentState, "nil", modeText(game_.DevMode), now() - TrialStart_,
                              FieldValue(999));
    game_.setText(key::lbl_duration, "Starting trial!");
}

bool HanoiTrial::closed() {
    // True means the session may go on, which is also the answer when nothing is recorded.
    if (!recording()) return true;
    recorder_->trialClosed();
    // A full disk or a lost file is told between trials, while the experimenter can
    // still decide; ending here keeps what was recorded and goes to the end form.
    return game_.goOnAfterWriteFailures(recorder_->newWriteFailures());
}

// The move procedure ---------------------------------------------------------------------

void HanoiTrial::timeMove() {
    // This move is timed from the current origin, so a frame drawn later must no longer shift it.
    startAwaitsScreen_ = false;
    const double at = now();
    // The first move of a trial is measured from the trial's start, later ones from the last
    // action: with a start at 10, moves at 14 and 16.5 last 4 and 2.5 seconds.
    const double since = (game_.pCount_ == 0 && game_.trace_.eCount == 0) ? at - TrialStart_ : at - game_.LastActionTime;
    this_move_duration_ = roundedSeconds(since);
    game_.LastActionTime = at;
    game_.setText(key::lbl_duration, "this_move_duration = " + secondsText(this_move_duration_));
}

void HanoiTrial::scoreMove() {
    ++Score_;
    game_.setText(key::lblScore, std::to_string(Score_));
}

void HanoiTrial::recordMove() {
    if (recording()) {
        // One clock reading, so the micro, states and moves files show the same time.
        const double since = now() - TrialStart_;
        const std::string mode = modeText(game_.DevMode);
        // Uses the duration timeMove stored, so timeMove has to run before this for the same move.
        recorder_->trialEvent("Move_to_new_State", game_.CurrentState, game_.LastMove, mode, since,
                              FieldValue(static_cast<float>(this_move_duration_)));
        recorder_->moveGroups(game_.CurrentState, game_.LastMove, mode, since, game_.Moves);
    }
    game_.setText(key::lbl_duration, "this_move_duration = " + secondsText(this_move_duration_));
}

void HanoiTrial::recordEvent(const std::string& event, const FieldValue& duration) {
    // The event carries the time since the trial's start, so that start is fixed from now on.
    startAwaitsScreen_ = false;
    if (recording())
        recorder_->trialEvent(event, game_.CurrentState, game_.LastMove, modeText(game_.DevMode), now() - TrialStart_,
                              duration);
}

void HanoiTrial::towerAction() {
    startAwaitsScreen_ = false;  // timed from the set-up on
    // The first disc drop latency follows the clicks until the first solve-mode move.
    const bool solving = game_.DevMode == WorkMode::pragmatic;
    // Each action before the first counted move overwrites the latency. In solve mode a switch to
    // explore mode ends this too, while in explore mode only the move count decides.
    if ((solving && game_.Moves == 0 && eSwitches_ == 0) || (!solving && game_.Moves == 0))
        f_dd_l_ = roundedSeconds(now() - TrialStart_);
}

void HanoiTrial::exploreEntered() {
    const double at = now();
    eModeStart_ = at;
    // Closes the current stretch of solve mode. The same reading opens the explore stretch, so no
    // time is lost between them: solve mode begun at 10 and left at 22 adds 12 seconds.
    pTime_ += at - pModeStart_;
    if (eSwitches_ < MaxCount) ++eSwitches_;
    game_.setText(key::lbl_pCount, std::to_string(game_.pCount_));
    game_.setText(key::lblThisMove, "Switch: pragmatic > epistemic mode.");
    const double since = at - pModeStart_;
    recordEvent("pragmatic_>_epistemic", FieldValue(roundedSeconds(since)));
    game_.setText(key::lbl_duration, "Switch to eMode after " + secondsText(since) + " sec. of pMode");
}

void HanoiTrial::solveReturned() {
    const double at = now();
    pModeStart_ = at;
    // Counterpart of exploreEntered: the explore stretch is added to eTime_, and the same reading
    // starts the next solve stretch.
    eTime_ += at - eModeStart_;
    game_.setText(key::lblMoveFeedback, "Switching back to Move " + std::to_string(game_.Moves) + " in Solution mode");
    game_.setText(key::lbl_eCount, std::to_string(game_.trace_.eCount));
    game_.setText(key::lbl_pCount, std::to_string(game_.pCount_));
    game_.setText(key::lbl_eCurrentMax, std::to_string(game_.trace_.eCurrentMax));
    game_.setText(key::lbl_eTotal, std::to_string(game_.eTotal_));
    game_.setText(key::lblThisMove, "Switched: epistemic > pragmatic mode");
    const double since = at - eModeStart_;
    recordEvent("epistemic_>_pragmatic", FieldValue(roundedSeconds(since)));
    game_.setText(key::lbl_duration, "Switch to pMode after " + secondsText(since) + " sec. of eMode");
}

// Reaching the goal in explore mode is recorded but does not end the trial: the clock runs on and
// no times are closed.
void HanoiTrial::solvedInExplore() {
    const double since = now() - eModeStart_;
    recordEvent("Problem_Solved", FieldValue(roundedSeconds(since)));
    game_.setText(key::lbl_duration, "'Solution' at " + secondsText(since) + " sec. of eMode");
}

// The solution ---------------------------------------------------------------------------

void HanoiTrial::closeTimes() {
    // A solution ends the trial: its times are closed and the clock stops.
    const double at = now();
    TrialTime_ = roundHalfEven(at - TrialStart_, 3);
    // The last solve stretch is still open and is added here, while solveReturned has already
    // closed the explore stretches. With 12 seconds from before and a last stretch of 8, pTime_
    // becomes 20.
    pTime_ = roundHalfEven(pTime_ + (at - pModeStart_), 3);
    eTime_ = roundHalfEven(eTime_, 3);
    // Stops tick, so no time points are added after the solution.
    game_.timerEnabled_ = false;
    recordEvent("Problem_Solved", FieldValue(roundedSeconds(at - pModeStart_)));
    game_.setText(key::lbl_duration, "Solution at " + secondsText(at - pModeStart_) + " sec. of pMode");
    // The total of solve and explore moves is capped at MaxCount before it is narrowed to 16 bits.
    TrialMoves_ = static_cast<int16_t>(std::min<long long>(game_.pCount_ + game_.eTotal_, MaxCount));
}

void HanoiTrial::showStatistics() {
    int16_t& lifts = game_.ErrorLifts;
    // With the mouse, a press and its release on an empty tower each count as a failed lift, so
    // the count is halved: 4 becomes 2. The result is written back to the game, so this may run
    // only once per trial, and before result() copies the number.
    lifts = static_cast<int16_t>(roundHalfEven(lifts / 2.0, 0));
    game_.setText(key::lbl_TrialMoves, "TrialMoves = " + std::to_string(TrialMoves_));
    game_.setText(key::lbl_pMoves, "pCount = " + std::to_string(game_.pCount_));
    game_.setText(key::lbl_eSwitches, "eSwitches = " + std::to_string(eSwitches_));
    game_.setText(key::lbl_eMoves, "eCount_thisTrial = " + std::to_string(game_.eTotal_));
    game_.setText(key::lbl_TrialTime, "TrialTime = " + secondsText(TrialTime_) + " sec");
    game_.setText(key::lbl_pTime, "pTime = " + float64Text(pTime_));
    game_.setText(key::lbl_eTime, "eTime = " + secondsText(eTime_));
    // The two modes share their switching times, so this sum matches the trial time apart from
    // rounding.
    game_.setText(key::lbl_peTimes, "Sum = " + float64Text(pTime_ + eTime_));
    game_.setText(key::lbl_first_disc_drop_latency, "f_dd_l = " + secondsText(f_dd_l_));
    game_.setText(key::lbl_ErrorLifts, "ErrorLifts = " + std::to_string(lifts));
    game_.setText(key::lbl_ErrorDrops, "ErrorDrops = " + std::to_string(game_.ErrorDrops));
}

void HanoiTrial::showFinalScore() {
    // Scoring against the minimum; the shown time is the trial time in whole seconds.
    const int16_t moves = game_.Moves;
    // The fraction is rounded to three places before it becomes a percentage: a minimum of 7 and 9
    // moves give 0.778, shown as 77.8%. No moves give 0.
    FinalScore_ = moves > 0 ? roundHalfEven(static_cast<double>(ScoringMinimum_) / moves, 3) : 0.0;
    game_.setText(key::lblTime, float64Text(roundHalfEven(TrialTime_, 0)) + " s");
    game_.setText(key::lblScore, "Final score: " + float32Text(static_cast<float>(FinalScore_ * 100)) + "%");
}

void HanoiTrial::solvedInExperiment() {
    game_.setText(key::lblScore, "Score=" + std::to_string(Score_) + "!");
    // The recorder is tested directly because the game calls this only in an experiment.
    if (recorder_) recorder_->trialSolved(result());
}

// Copies the figures as they stand, so it describes a finished trial only after closeTimes and
// showStatistics: before them the trial time is not set and the failed lifts are not yet halved.
TrialResult HanoiTrial::result() const {
    TrialResult r;
    r.trial = settings().Current_Trial;
    r.discs = game_.nrDiscs_;
    r.source = game_.SourceTower;
    r.target = game_.TargetTower;
    r.f_dd_l = f_dd_l_;
    r.eSwitches = eSwitches_;
    r.trialMoves = TrialMoves_;
    r.pCount = game_.pCount_;
    r.eTotal = game_.eTotal_;
    r.trialTime = TrialTime_;
    r.pTime = pTime_;
    r.eTime = eTime_;
    r.errorDrops = game_.ErrorDrops;
    r.errorLifts = game_.ErrorLifts;
    return r;
}

// Scoring ----------------------------------------------------------------------------------

void HanoiTrial::Read_Time_Cost_Factor() {
    // On unreadable text the old factor stays. A factor of 0 is accepted and makes tick add no
    // time points.
    if (auto v = wholeFromText(game_.view.get(key::txtTime_Cost_Factor)))
        Time_Cost_Factor_ = *v;
    else
        game_.message("Error setting Time_Cost_Factor (as Integer).");
}

void HanoiTrial::movesAndTime(bool on) {
    MovesAndTime_ = on ? -1 : 0;
    if (on) {
        game_.checkOption(key::OptionMovesAndTime, key::OptionMovesOnly);
        Read_Time_Cost_Factor();
    } else {
        game_.checkOption(key::OptionMovesOnly, key::OptionMovesAndTime);
    }
}

void HanoiTrial::tick() {
    if (!game_.timerEnabled_) return;
    const long long s = static_cast<long long>(roundHalfEven(now() - TrialStart_, 0));
    std::string shown = std::to_string(s) + " s";
    std::string& label = game_.view.text[key::lblTime];
    // Ticks within the same second end here, so each shown second is judged for a time point once.
    if (label == shown) return;
    label = std::move(shown);
    // The zero test protects the remainder after it. With a factor of 5, seconds 5, 10 and 15 each
    // add a point until the score reaches MaxCount.
    if (MovesAndTime_ == -1 && Time_Cost_Factor_ != 0 && s % Time_Cost_Factor_ == 0 && Score_ < MaxCount) {
        ++Score_;
        game_.setText(key::lblScore, std::to_string(Score_));
        game_.play("clack.wav");
    }
}

void HanoiTrial::randomState(int16_t fewestMoves) {
    // The score starts again and the minimum becomes that of the new position, so the final score
    // is measured from there and not from the full tower.
    Score_ = 0;
    ScoringMinimum_ = fewestMoves;
}
