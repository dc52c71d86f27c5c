#pragma once
// The solve-mode states of a game: index 0 the start, index i the state after move i.
#include <string>
#include <vector>

namespace puzzle {

struct StoredStates {
    std::vector<std::string> pStates;
    std::vector<std::string> pMoveTexts;

    // At game start only index 0 is held.
    void reset(const std::string& initialState);
    // After a solve-mode move: both lists become 0..pCount (dropping entries after a
    // pasted point) and entry pCount is set.
    void store(long long pCount, const std::string& state, const std::string& moveText);
};

}  // namespace puzzle
