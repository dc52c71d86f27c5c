// The one move procedure of every game window and the shared part of a game start.
#include "game/game_body.h"

#include "experiment/trial_recorder.h"
#include "puzzle/towers.h"

namespace {
const char* const CountFull = "Error: No more moves can be counted in this game; please start a new game.";

// The start sound by the number of discs. The two kinds of window band the counts
// differently: the Hanoi windows 1-3, 4-6, 7-9, 10; the London/Veldmoor windows 1-3, 4-5,
// 6-7, 8-10.
struct StartSound {
    const char* hanoi;
    const char* london;
};
const StartSound StartSoundByDiscs[11] = {
    {nullptr, nullptr},
    {"StartMusic.wav", "StartMusic.wav"},  // 1
    {"StartMusic.wav", "StartMusic.wav"},  // 2
    {"StartMusic.wav", "StartMusic.wav"},  // 3
    {"klingklong.wav", "klingklong.wav"},  // 4
    {"klingklong.wav", "klingklong.wav"},  // 5
    {"klingklong.wav", "duschdong.wav"},   // 6
    {"duschdong.wav", "duschdong.wav"},    // 7
    {"duschdong.wav", "ohno.wav"},         // 8
    {"duschdong.wav", "ohno.wav"},         // 9
    {"ohno.wav", "ohno.wav"},              // 10
};
}  // namespace

void GameBody::reportRefusal(const puzzle::Refusal& r) {
    setError(r.message);
    play(r.sound);
    if (r.redraw) Redraw_Discs();
}

std::string GameBody::moveCode(int16_t d, int16_t f, int16_t t) const {
    return "d" + std::to_string(d) + " t" + std::to_string(f) + " t" + std::to_string(t);
}

namespace {
// Holds one time for the whole of a move: its input's own, or the clock read once.
class OneTime {
public:
    OneTime(std::optional<double>& held, double reading) : held_(held), before_(held) {
        if (!held_) held_ = reading;
    }
    ~OneTime() { held_ = before_; }
    OneTime(const OneTime&) = delete;
    OneTime& operator=(const OneTime&) = delete;

private:
    std::optional<double>& held_;
    std::optional<double> before_;
};
}  // namespace

void GameBody::Move(int16_t d, int16_t f, int16_t t) {
    const OneTime oneTime(inputTime_, now());
    // A move the rules refuse is reported and changes nothing.
    if (auto refusal = moveRefusal(d, f, t)) {
        reportRefusal(*refusal);
        return;
    }
    // The counters of the mode never wrap: a full counter takes no further move.
    const bool solveMode = DevMode == WorkMode::pragmatic;
    if (solveMode ? (Moves >= MaxCount || runningScore() >= MaxCount) : eTotal_ >= MaxCount) {
        setError(CountFull);
        play("error0.wav");
        return;
    }
    // A position whose to-tower has no free slot (an impossible state typed in) takes no
    // disc: nothing moves, nothing is counted.
    if (!applyMove(d, f, t)) {
        setError("Error: Tower " + puzzle::towerLetter(t) + " has no free slot.");
        play("error0.wav");
        Redraw_Discs();
        return;
    }
    // The move's duration runs up to the move, which has just been made.
    timeMove();
    Move_Disc_Picture(d, f, t);
    LastMove = moveCode(d, f, t);
    const std::string moveText =
        "Disc " + std::to_string(d) + " from Tower " + puzzle::towerLetter(f) + " to Tower " + puzzle::towerLetter(t);
    if (traits_.clearsFeedbackLine) setText(key::lblFeedback, "");
    play("clack.wav");

    if (solveMode) {
        ++Moves;
        pCount_ = Moves;
        scoreMove();
        setText(key::lblMoves, "Move " + std::to_string(Moves) + ":");
        setText(key::lblMoveFeedback, moveText);
        if (traits_.solveMoveClearsError) setError("");
        setText(key::lbl_pCount, "pCount = " + std::to_string(pCount_));
        setText(key::lblThisMove, LastMove);
        Build_State();
        setText(key::txtState, CurrentState);
        recordMove();
        solveStates_.store(pCount_, CurrentState, moveText);
    } else if (DevMode == WorkMode::epistemic) {
        Build_State();
        trace_.add(CurrentState, moveText);
        ++eTotal_;
        const bool named = traits_.namedExploreCounters;
        setText(key::lblMoves, "Exploration move " + std::to_string(trace_.eCount) + ":");
        setText(key::lblMoveFeedback, moveText);
        setError("");
        setText(key::lbl_eCount, (named ? "eCount = " : "") + std::to_string(trace_.eCount));
        if (traits_.explorePCount) setText(key::lbl_pCount, std::to_string(pCount_));
        setText(key::lblThisMove, LastMove);
        setText(key::lbl_eCurrentMax, (named ? "eCurrentMax = " : "") + std::to_string(trace_.eCurrentMax));
        if (traits_.exploreTotal) setText(key::lbl_eTotal, (named ? "eTotal = " : "") + std::to_string(eTotal_));
        setText(key::txtState, CurrentState);
        recordMove();
        setHistoryButtons(true, false);
    }
    if (DemoRunning) Demo_Pause();
    goalTest();
}

void GameBody::goalTest() {
    if (!isSolved()) {
        view.TowerBackground[solvedMarkerTower()] = "";
    } else if (DevMode == WorkMode::epistemic) {
        message("You have solved the puzzle in exploration mode\r\nNow do it in solution mode...", "Almost...",
                platform::Icon::Information);
        solvedInExplore();
        return;
    } else if (!solvedInSolve()) {
        return;
    }
    if (traits_.clearsFeedbackLine) setText(key::lblFeedback, "");
}

void GameBody::Move_Disc_Picture(int16_t d, int16_t f, int16_t t) {
    const int perTower = traits_.puzzle.slotsPerTower;
    auto slot = [&](int16_t tower, int k) -> SlotView* {
        if (tower < 1 || tower > 3 || k < 1 || k > perTower) return nullptr;
        return &view.DiscSpace[static_cast<size_t>(k + perTower * (tower - 1))];
    };
    // A disc dropped back on its own tower leaves the slot it was lifted from as it is.
    if (f != t) {
        if (SlotView* vacated = slot(f, towerCount(f) + 1)) *vacated = SlotView{};
    }
    if (SlotView* top = slot(t, towerCount(t))) *top = SlotView{discPicture(d), std::to_string(d)};
    // A typed, random or demonstrated move while a disc is held ends the lift as well.
    letGo();
}

void GameBody::resetCounters() {
    Moves = 0;
    pCount_ = 0;
    trace_.rewind();
    eTotal_ = 0;
    ErrorDrops = ErrorLifts = 0;
    CopiedMove = -1;
    CopiedScore = -1;
    discLifted_ = false;
    HoverTower = PrevHoverTower = 0;
    DevMode = WorkMode::pragmatic;
    LastMove = "nil";
    for (ViewKey name : {key::txtSyntax, key::lblError, key::txtRndNr}) setText(name, "");
    view.TowerBackground[3] = "";
    setText(key::lblThisMove, "no moves yet");
}

void GameBody::message(const std::string& text, const std::string& title, platform::Icon icon) {
    if (host_) host_->showNow();
    platform::dialogs().message(text, title, icon);
}

std::string GameBody::input(const std::string& prompt, const std::string& title, const std::string& answer) {
    if (host_) host_->showNow();
    return platform::dialogs().input(prompt, title, answer);
}

bool GameBody::goOnAfterWriteFailures(const std::string& failed) {
    if (failed.empty()) return true;
    if (host_) host_->showNow();
    return platform::dialogs().confirm(trials::writeFailureQuestion(failed), trials::WriteFailureTitle);
}

void GameBody::playStartSound() {
    // Beyond 1 to 10 discs a Hanoi window sounds as for the nearest count; a London/Veldmoor
    // window stays silent.
    if (traits_.startSounds == BodyTraits::StartSounds::Hanoi)
        play(StartSoundByDiscs[nrDiscs_ < 1 ? 1 : nrDiscs_ > 10 ? 10 : nrDiscs_].hanoi);
    else if (nrDiscs_ >= 1 && nrDiscs_ <= 10)
        play(StartSoundByDiscs[nrDiscs_].london);
}
