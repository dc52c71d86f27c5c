// The Hanoi game's scoring and timing: the clock tick, the time cost factor, the trial statistics and the final score.
#include "game/hanoi_game.h"

#include <cmath>

#include "base/number_forms.h"
#include "puzzle/solver.h"
#include "puzzle/towers.h"
#include "base/global_settings.h"
#include "base/platform.h"

using platform::dialogs;
using platform::Icon;

namespace {
const char* const StatisticsLabels[] = {"lbl_TrialMoves", "lbl_pMoves",  "lbl_eSwitches", "lbl_eMoves",
                                        "lbl_TrialTime",  "lbl_pTime",   "lbl_eTime",     "lbl_peTimes",
                                        "lbl_first_disc_drop_latency", "lbl_ErrorLifts", "lbl_ErrorDrops"};
}

void HanoiGame::showFinalScore() {
    // Scoring against the minimum; the shown time is the trial time in whole seconds.
    FinalScore = Moves > 0 ? roundHalfEven(static_cast<double>(ScoringMinimum) / Moves, 3) : 0.0;
    setText("lblTime", float64Text(roundHalfEven(TrialTime, 0)) + " s");
    setText("lblScore", "Final score: " + float32Text(static_cast<float>(FinalScore * 100)) + "%");
}

void HanoiGame::fillTrialStatistics(const std::string& value) {
    for (const char* name : StatisticsLabels) setText(name, value);
}

// Scoring --------------------------------------------------------------------------

void HanoiGame::Read_Time_Cost_Factor() {
    if (auto v = wholeFromText(view.get("txtTime_Cost_Factor")))
        Time_Cost_Factor = *v;
    else
        message("Error setting Time_Cost_Factor (as Integer).");
}

void HanoiGame::OptionMovesAndTime_Click() {
    MovesAndTime = -1;
    view.checked["OptionMovesAndTime"] = true;
    view.checked["OptionMovesOnly"] = false;
    Read_Time_Cost_Factor();
}

void HanoiGame::OptionMovesOnly_Click() {
    MovesAndTime = 0;
    view.checked["OptionMovesAndTime"] = false;
    view.checked["OptionMovesOnly"] = true;
}

void HanoiGame::Timer1_Timer() {
    if (!timerEnabled) return;
    const long long s = static_cast<long long>(roundHalfEven(now() - TrialStart, 0));
    std::string shown = std::to_string(s) + " s";
    std::string& label = view.text["lblTime"];
    if (label == shown) return;
    label = std::move(shown);
    if (MovesAndTime == -1 && Time_Cost_Factor != 0 && s % Time_Cost_Factor == 0 && Score < MaxCount) {
        ++Score;
        setText("lblScore", std::to_string(Score));
        play("clack.wav");
    }
}
