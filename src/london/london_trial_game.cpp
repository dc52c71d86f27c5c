/*
 * Runs the experiment's planning problems one trial at a time. Load_Trial puts the problem on the
 * board, and Trial_Shown then starts the clocks once the window shows it. Lifts, drops and moves
 * are timed from LastActionTime, passed to the recorder if there is one, and judged by trial_,
 * which decides between going on, solved and a limit reached. A limit leads to a new attempt or to
 * endTrial, which enables the Next button; cmdNext_Click closes the records and chooses the next
 * step.
 */
#include "london/london_trial_game.h"

#include "base/global_settings.h"
#include "base/number_forms.h"
#include "base/platform.h"
#include "game/view_keys.h"
#include "london/problem_choice.h"

namespace {

// The check of a drop back on the tower it was lifted from: no move, nothing refused.
constexpr int16_t PutBack = -1;

BodyTraits trialTraits() {
    BodyTraits t = PlainLondonGame::Traits();
    t.countsFailedLifts = true;  // counted and recorded
    return t;
}

FieldValue rounded(double seconds) { return FieldValue(roundHalfEven(seconds, 3)); }

}  // namespace

LondonTrialGame::LondonTrialGame() : PlainLondonGame(trialTraits()) {}

std::string LondonTrialGame::captionText() const {
    const GlobalSettings& g = settings();
    if (g.Current_Trial == 0) return "Practice problem";
    return "Problem " + std::to_string(g.Current_Trial) + " of " + std::to_string(g.Nr_of_Trials);
}

void LondonTrialGame::openTrials() {
    takeWindowOptions();
    // Solve mode only: the measures count the moves of the solution.
    EpistemicEnabled = 0;
    for (const char* menu : Menus) view.visible[menu] = false;
    Load_Trial();
}

bool LondonTrialGame::Load_Trial() {
    GlobalSettings& g = settings();
    // Practice is trial 0 and reads entry 0 of the sequence. Once Practice_Over is set, the first
    // load counts from 0 to 1 and so reads entry 1.
    if (g.Practice_Over == 0) g.Current_Trial = 0;
    else ++g.Current_Trial;
    // Dropped before loading, so that after a failed load no trial is left and tower actions are
    // refused.
    trial_.reset();
    problem_ = 0;
    const auto i = static_cast<size_t>(g.Current_Trial);
    const int16_t k = i < g.Planning_Sequence.size() ? g.Planning_Sequence[i] : 0;
    const auto chosen = london::takeProblem(k);
    if (!chosen) {
        message("The problem of trial " + std::to_string(g.Current_Trial) + " cannot be loaded.");
        return false;
    }
    problem_ = k;
    minimum_ = chosen->minimum;
    // Kept because every later attempt of this trial starts from it again.
    start_ = g.Problem_Start[static_cast<size_t>(k)];
    putProblem(*chosen);
    view.enabled[key::cmdNext] = false;
    return true;
}

void LondonTrialGame::Trial_Shown() {
    openAttempt();
    DevMode = WorkMode::pragmatic;
    trialMoves_ = 0;
    // One reading for both, so the first action is timed from the moment the problem was shown.
    shownAt_ = LastActionTime = now();
    // Made before the first record, which takes the attempt number from it.
    trial_.emplace(minimum_, planning::limitsOf(settings().Planning), shownAt_);
    timerEnabled_ = settings().Planning.Time_Limit > 0;
    showAttempt();
    if (recorder_) recorder_->trialOpened(settings().Current_Trial);
    record("Start_Trial", FieldValue(999));
}

void LondonTrialGame::openAttempt() {
    startAnew(true);
    setInteractions(true);
    setText(key::lblMoves, "");
    setText(key::lblMoveFeedback, "No moves yet");
}

void LondonTrialGame::showAttempt() {
    const int16_t attempts = settings().Planning.Attempts;
    // With a single attempt the label is cleared: the subject sees "Attempt 2 of 3" only where
    // there are several.
    setText(key::lblMinimum, attempts > 1 && trial_
                                 ? "Attempt " + std::to_string(trial_->attempt()) + " of " + std::to_string(attempts)
                                 : "");
}

double LondonTrialGame::sinceShown() const { return now() - shownAt_; }

void LondonTrialGame::record(const std::string& event, const FieldValue& duration) {
    record(event, duration, sinceShown());
}

void LondonTrialGame::record(const std::string& event, const FieldValue& duration, double since) {
    // `since` counts from the showing of the trial and is not set back by a new attempt;
    // `duration` belongs to the event alone.
    if (recorder_) recorder_->event(event, trial_ ? trial_->attempt() : 1, CurrentState, LastMove, since, duration);
}

void LondonTrialGame::recordEvent(const std::string& event, const FieldValue& duration) { record(event, duration); }

bool LondonTrialGame::takesTowerAction() {
    if (!trial_ || trial_->over()) return false;
    // A press or release after the attempt's time has run out ends the attempt instead.
    return !endedByTime();
}

void LondonTrialGame::Timer1_Timer() {
    if (trial_ && !trial_->over()) endedByTime();
}

// Shared by the timer and the tower actions, so whichever notices first ends the attempt. The
// caller must have checked that trial_ exists.
bool LondonTrialGame::endedByTime() {
    if (!trial_->timeUp(now())) return false;
    limitReached(trial_->tick(now()));
    return true;
}

void LondonTrialGame::onDiscLifted() {
    if (trial_ && trial_->lifted(now())) record("First_Lift", rounded(*trial_->planningTime()));
}

std::optional<puzzle::Refusal> LondonTrialGame::moveRefusal(int16_t d, int16_t f, int16_t t) const {
    // Tested before the rules of the puzzle, which would otherwise judge the drop as a move.
    if (f == t) return puzzle::Refusal{PutBack, "", "", true};
    return PlainLondonGame::moveRefusal(d, f, t);
}

void LondonTrialGame::reportRefusal(const puzzle::Refusal& r) {
    // Putting a disc back is recorded and restarts the action clock, but does not count as an
    // error.
    if (r.check == PutBack) {
        record("Disc_put_back", rounded(now() - LastActionTime));
        LastActionTime = now();
        Redraw_Discs();
        return;
    }
    // A full pole, or a larger disc on a smaller one in a Hanoi problem: a refused drop.
    if (ErrorDrops < MaxCount) ++ErrorDrops;
    recordedRefusal("Error_illegal_drop", "Illegal Drop Error duration = ");
    PlainLondonGame::reportRefusal(r);
}

void LondonTrialGame::recordMove() {
    const double duration = now() - LastActionTime;
    LastActionTime = now();
    // Not set back by restartAttempt, so the number goes on through all attempts of the trial.
    if (trialMoves_ < MaxCount) ++trialMoves_;
    // One clock reading, so the micro, states and moves files show the same time.
    const double since = sinceShown();
    record("Move_to_new_State", FieldValue(static_cast<float>(roundHalfEven(duration, 3))), since);
    if (recorder_) recorder_->moveGroups(CurrentState, LastMove, since, trialMoves_);
}

void LondonTrialGame::goalTest() {
    if (!trial_) return;
    // The trial judges each move with the goal test's result, so solving and running out of moves
    // are told apart in one place.
    const planning::Outcome outcome = trial_->moved(now(), isSolved());
    if (outcome == planning::Outcome::Solved) {
        timerEnabled_ = false;
        record("Problem_Solved", rounded(trial_->executionTime().value_or(0)));
        play("klingklong.wav");
        setText(key::lblMoves, "");
        setText(key::lblMoveFeedback, "Problem solved in " + std::to_string(Moves) + " moves!");
        endTrial();
    } else if (outcome != planning::Outcome::GoesOn) {
        limitReached(outcome);
    }
}

// Leaves the board alone and gives no towers, where the workbench game starts a new game for its
// demonstration.
void LondonTrialGame::demonstrationTowers(int16_t& f, int16_t& t, int16_t& v) {
    f = 0;
    t = 0;
    v = 0;
}

void LondonTrialGame::limitReached(planning::Outcome why) {
    if (!trial_ || why == planning::Outcome::GoesOn || why == planning::Outcome::Solved) return;
    const bool time = why == planning::Outcome::TimeUp;
    // A disc still in the hand is let go before the event is recorded and the message opens.
    letGo();
    Redraw_Discs();
    record(time ? "Time_Limit_Reached" : "Move_Limit_Reached", rounded(now() - trial_->attemptStart()));
    play("error4.wav");
    // Switched off before the message; a further attempt switches them on again in openAttempt.
    enableMainInteractions(false);
    message(time ? planning::TimeUpText : planning::MovesUsedUpText);
    if (trial_->over()) {
        timerEnabled_ = false;
        setText(key::lblMoves, "");
        setText(key::lblMoveFeedback, "Problem not solved.");
        endTrial();
    } else {
        restartAttempt();
    }
}

void LondonTrialGame::restartAttempt() {
    // The attempt starts once the subject has read the message: from the problem's start.
    trial_->restart(now());
    // The error counts are for the whole trial, so they are carried over the fresh start: 4
    // refused drops before the limit are still 4 in the next attempt.
    const int16_t lifts = ErrorLifts, drops = ErrorDrops;
    Restore_State(start_);
    setText(key::txtState, CurrentState);
    openAttempt();
    ErrorLifts = lifts;
    ErrorDrops = drops;
    // Read again here, so that the first action is not charged with the time before the restart.
    LastActionTime = now();
    showAttempt();
    if (recorder_) recorder_->attemptOpened(trial_->attempt());
    record("Attempt_Restarted", FieldValue(999));
}

PlanningResult LondonTrialGame::trialResult() const {
    PlanningResult r;
    r.Problem = problem_;
    r.Minimum = minimum_;
    // Without a trial just the problem and its minimum are filled in.
    if (!trial_) return r;
    r.Moves = trial_->moves();
    // Left unset when there is no planning time, rather than reported as 0.
    if (const auto t = trial_->planningTime()) r.PlanTime = FieldValue(roundHalfEven(*t, 3));
    if (const auto t = trial_->executionTime()) r.ExecTime = FieldValue(roundHalfEven(*t, 3));
    r.Solved = trial_->solved();
    r.Attempts = trial_->attempt();
    // A refused lift is taken by the press and again by the release, as in experiment 1.
    r.ErrorLifts = static_cast<int16_t>(roundHalfEven(ErrorLifts / 2.0, 0));
    r.ErrorDrops = ErrorDrops;
    r.Done = trial_->over();
    return r;
}

void LondonTrialGame::endTrial() {
    timerEnabled_ = false;
    enableMainInteractions(false);
    view.enabled[key::cmdNext] = true;
    view.focus = key::cmdNext;
    // The result is taken after the trial is over, so Done and the times are final.
    if (recorder_) recorder_->trialEnded(settings().Current_Trial, trialResult());
}

trials::Next LondonTrialGame::cmdNext_Click() {
    bool goOn = true;
    if (recorder_) {
        // Closed before asking for write failures, so that those from closing can be told as well.
        recorder_->trialClosed();
        // Records that could not be written are told between trials, as in experiment 1.
        goOn = goOnAfterWriteFailures(recorder_->newWriteFailures());
    }
    GlobalSettings& g = settings();
    g.Running_mode = "Experiment";
    if (!goOn) return trials::Next::EndForm;
    const trials::Next next = trials::nextStep();
    // Makes the next Load_Trial count up from the practice trial instead of repeating it.
    if (next == trials::Next::Instructions) g.Practice_Over = -1;
    else if (next == trials::Next::NextTrial) Load_Trial();
    return next;
}
