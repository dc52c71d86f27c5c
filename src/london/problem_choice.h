#pragma once
// The first half of loading a game: asking which problem, and taking it out of the
// tables with its poles and start position read, before anything in the window changes.
#include <cstdint>
#include <optional>
#include <string>

#include "puzzle/towers.h"

namespace london {

struct ChosenProblem {
    int16_t index = 0;       // Problem_Nr of the chosen entry: the entry whose fields are used
    std::string towerType;   // "" when the type token sets none
    puzzle::LimitedPosition towers{};  // the problem's heights with its start position
    int16_t nrDiscs = 0;     // the discs counted in the start state
    std::string goal;
    int16_t minimum = 0;
    std::string note;
};

// Entry k of the tables with its poles and start position read, as loading it puts it on
// the poles; nothing when k is outside the tables or the problem cannot be read.
std::optional<ChosenProblem> takeProblem(long long k);

// Asks for the problem's number (an empty answer picks one at random and says which).
// Nothing when no problems were read or the problem cannot be loaded, after showing why.
std::optional<ChosenProblem> chooseProblem();

}  // namespace london
