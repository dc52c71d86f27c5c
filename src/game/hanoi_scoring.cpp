// The Hanoi game's scoring and timing: the clock tick, the time cost factor, the trial statistics and the final score.
#include "game/hanoi_game.h"

#include "base/number_forms.h"

namespace {
const ViewKey StatisticsLabels[] = {key::lbl_TrialMoves, key::lbl_pMoves,  key::lbl_eSwitches, key::lbl_eMoves,
                                    key::lbl_TrialTime,  key::lbl_pTime,   key::lbl_eTime,     key::lbl_peTimes,
                                    key::lbl_first_disc_drop_latency, key::lbl_ErrorLifts, key::lbl_ErrorDrops};
}

// A minimum of 31 solved in 40 moves gives 0.775, shown as 77.5%. Without a move the score is 0,
// which also avoids dividing by zero.
void HanoiGame::showFinalScore() {
    // Scoring against the minimum; the shown time is the trial time in whole seconds.
    FinalScore = Moves > 0 ? roundHalfEven(static_cast<double>(ScoringMinimum) / Moves, 3) : 0.0;
    setText(key::lblTime, float64Text(roundHalfEven(TrialTime, 0)) + " s");
    setText(key::lblScore, "Final score: " + float32Text(static_cast<float>(FinalScore * 100)) + "%");
}

void HanoiGame::fillTrialStatistics(const std::string& value) {
    for (ViewKey name : StatisticsLabels) setText(name, value);
}

// Scoring --------------------------------------------------------------------------

void HanoiGame::Read_Time_Cost_Factor() {
    // Text that is not a whole number keeps the previous factor and shows a message.
    if (auto v = wholeFromText(view.get(key::txtTime_Cost_Factor)))
        Time_Cost_Factor = *v;
    else
        message("Error setting Time_Cost_Factor (as Integer).");
}

void HanoiGame::OptionMovesAndTime_Click() {
    MovesAndTime = -1;
    checkOption(key::OptionMovesAndTime, key::OptionMovesOnly);
    // The factor is read again when time scoring is switched on, so a value typed since the game
    // start takes effect.
    Read_Time_Cost_Factor();
}

void HanoiGame::OptionMovesOnly_Click() {
    MovesAndTime = 0;
    checkOption(key::OptionMovesOnly, key::OptionMovesAndTime);
}

void HanoiGame::Timer1_Timer() {
    if (!timerEnabled) return;
    const long long s = static_cast<long long>(roundHalfEven(now() - TrialStart, 0));
    std::string shown = std::to_string(s) + " s";
    std::string& label = view.text[key::lblTime];
    // The timer may tick several times within a second. Leaving when the label is unchanged keeps
    // a second from being charged twice.
    if (label == shown) return;
    label = std::move(shown);
    // With a factor of 5, points are added at 5, 10 and 15 seconds. The test for 0 has to stand
    // before the remainder, which would otherwise divide by zero.
    if (MovesAndTime == -1 && Time_Cost_Factor != 0 && s % Time_Cost_Factor == 0 && Score < MaxCount) {
        ++Score;
        setText(key::lblScore, std::to_string(Score));
        play("clack.wav");
    }
}
