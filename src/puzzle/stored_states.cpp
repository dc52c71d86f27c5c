/*
 * Keeps states and move texts in two lists of equal length, so one index serves both.
 */
#include "puzzle/stored_states.h"

namespace puzzle {

void StoredStates::reset(const std::string& initialState) {
    pStates.assign(1, initialState);
    pMoveTexts.assign(1, "Initial state");
}

void StoredStates::store(long long pCount, const std::string& state, const std::string& moveText) {
    if (pCount < 0) return;
    const auto size = static_cast<size_t>(pCount) + 1;
    // Growing by more than one entry leaves empty texts at the indexes between.
    pStates.resize(size);
    pMoveTexts.resize(size);
    pStates[size - 1] = state;
    pMoveTexts[size - 1] = moveText;
}

}  // namespace puzzle
