// Demonstrations: a random starting state, random legal moves, and the recursive
// solution shown move by move.
#include <algorithm>
#include <cmath>

#include "base/number_forms.h"
#include "game/game_body.h"
#include "base/platform.h"

int16_t drawTower() { return static_cast<int16_t>(std::floor(platform::random().next() * 3) + 1); }

namespace {
// Draws without an acceptable pair before a random move gives up; the Hanoi rules never
// get near it, it only keeps a puzzle without a usable move from looping for ever.
constexpr int MaxDraws = 100000;
// Random states drawn before a random state gives up: only poles that admit no state but
// the goal come near it.
constexpr int MaxStateDraws = 1000;
}  // namespace

void GameBody::Random_State() {
    // Poles on which every arrangement is the goal would have it draw for ever.
    const std::string before = stateText();
    for (int draw = 1;; ++draw) {
        platform::random().reseed();
        placeRandomDiscs();
        Build_State();
        if (!randomStateSolved()) break;
        if (draw == MaxStateDraws) {
            Restore_State(before);
            Build_State();
            setError("Error: Every random state of these poles is the goal; the position stays as it was.");
            play("error0.wav");
            return;
        }
    }
    setText(key::txtState, CurrentState);
    Redraw_Discs();
    resetForRandomState();
    play("info.wav");
}

void GameBody::resetForRandomState() {
    Moves = 0;
    pCount_ = 0;
    trace_.rewind();
    CopiedMove = 0;
    setHistoryButtons(false, false);
    setText(key::lblMoveFeedback, "Random starting state");
    setText(key::lblMoves, "");
    solveStates_.reset(CurrentState);
}

void GameBody::Random_Moves(long long count) {
    // Every random move is counted: refuse a count the counters of the mode cannot hold.
    const long long room = DevMode == WorkMode::epistemic ? MaxCount - eTotal_ : MaxCount - std::max(Moves, runningScore());
    if (count > room) {
        setError("Error: Only " + std::to_string(std::max(room, 0LL)) + " more moves can be counted in this game.");
        play("error0.wav");
        return;
    }
    platform::random().reseed();
    int16_t p = 0, q = 0;
    for (long long i = 0; i < count; ++i) {
        int16_t f = 0, t = 0;
        int draws = 0;
        for (;; ++draws) {
            if (draws == MaxDraws) {
                setError("Error: No further random move is possible.");
                return;
            }
            f = drawTower();
            t = drawTower();
            if (t == f || towerCount(f) == 0) continue;
            if (p == t && q == f) continue;  // would undo the previous move
            if (!randomMoveAllowed(f, t)) continue;
            break;
        }
        Move(topDisc(f), f, t);
        p = f;
        q = t;
    }
}

void GameBody::cmdInitiate_Click() {
    const std::string text = view.get(key::txtRndNr);
    long long count = 0;
    if (text.empty()) {
        count = static_cast<long long>(std::floor(platform::random().next() * traits_.randomCountFactor) + 1) * nrDiscs_;
    } else {
        const auto number = wholeFromText(text);
        if (!number || *number < 0) {
            setError("Error: Please enter the number of random moves as a whole number (0 or more).");
            play("error0.wav");
            return;
        }
        count = *number;
    }
    Random_Moves(count);
}

void GameBody::watchSolution(int speed) {
    ScrollSpeed = speed;
    cmdSolve_Click();
}

void GameBody::cmdSolve_Click() {
    if (DemoRunning) return;
    DemoRunning = true;
    int16_t f = 1, t = 3, v = 2;
    demonstrationTowers(f, t, v);
    demoMoves_.clear();
    demoNext_ = 0;
    if (f >= 1 && f <= 3) Solve_Recursive(f, t, v, 1);
    // A window steps the demonstration by its timer and stays alive between the moves;
    // without one it runs to its end here.
    demoStepped_ = host_ && host_->runDemonstration();
    if (!demoStepped_) {
        while (demoStep()) {}
    }
}

// The moves of the recursive solution, in the order they are made; the recursion does not
// look at the position, so moves a rule refuses are passed on as well.
void GameBody::Solve_Recursive(int16_t f, int16_t t, int16_t v, int16_t k) {
    if (k >= nrDiscs_) {
        demoMoves_.push_back({nrDiscs_, f, t});
        return;
    }
    Solve_Recursive(f, v, t, static_cast<int16_t>(k + 1));
    demoMoves_.push_back({k, f, t});
    Solve_Recursive(v, t, f, static_cast<int16_t>(k + 1));
}

bool GameBody::demoStep() {
    if (!DemoRunning) return false;
    if (demoNext_ < demoMoves_.size()) {
        const auto [d, f, t] = demoMoves_[demoNext_++];
        Move(d, f, t);
    }
    if (demoNext_ < demoMoves_.size()) return true;
    stopDemonstration();
    return false;
}

void GameBody::stopDemonstration() {
    DemoRunning = false;
    demoStepped_ = false;
    demoMoves_.clear();
    demoNext_ = 0;
}

void GameBody::Demo_Pause() {
    // A stepping window repaints and waits between the steps itself.
    if (!host_ || demoStepped_) return;
    host_->repaintNow();
    if (ScrollSpeed > 0) host_->pause(demoPauseSeconds());
}
