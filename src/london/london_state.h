#pragma once
// Reading a London/Veldmoor state text that a user typed, stepped to or pasted: the text
// must describe a real position for the current poles, so a refused text leaves the game
// as it was and the error line says why.
#include <cstdint>
#include <optional>
#include <string>

#include "puzzle/state_text.h"
#include "puzzle/towers.h"

namespace london {

struct StateReading {
    std::optional<puzzle::LimitedReading> reading;  // empty when refused
    std::string error;                              // the error line for a refused text
};

// Reads `text` for the heights of `current` (slots one character each, TenDisc for disc
// 10). Refused unless it is exactly as long as the heights need, every slot is a digit or
// TenDisc, no disc lies above an empty slot, and the discs are 1..k, each once, k >= 1.
// The separators are not examined.
StateReading readCheckedState(const std::string& text, const puzzle::LimitedPosition& current);

// The three heights as digits, A to C ("462").
std::string heightsText(const puzzle::LimitedPosition& towers);

}  // namespace london
