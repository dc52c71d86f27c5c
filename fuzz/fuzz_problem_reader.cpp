// Arbitrary bytes through the problem reader and the state-text readers: no crash, no
// hang, no undefined behaviour, and a state text accepted by the checked reader builds
// back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "london/london_state.h"
#include "london/problem_check.h"
#include "london/problem_reader.h"
#include "puzzle/rules.h"
#include "puzzle/state_text.h"

namespace {

puzzle::LimitedPosition poles(const std::string& heights) {
    puzzle::LimitedPosition shape{};
    for (int16_t t = 1; t <= 3; ++t) {
        const char c = heights.size() >= 3 ? heights[static_cast<size_t>(t - 1)] : '3';
        shape[t].Height = static_cast<int16_t>(c >= '0' && c <= '9' ? c - '0' : 3);
    }
    return shape;
}

void readState(const std::string& text, const puzzle::LimitedPosition& shape) {
    puzzle::readLimitedState(text, shape);
    const london::StateReading checked = london::readCheckedState(text, shape);
    if (!checked.reading) return;
    // Apart from the separators, which are not examined, the text builds back as it was.
    std::string rebuilt = puzzle::buildLimitedState(checked.reading->towers);
    std::string expected = text;
    size_t separator = 0;
    for (int16_t t = 1; t <= 3; ++t) {
        expected[separator] = '_';
        separator += static_cast<size_t>(shape[t].Height) + 1;
    }
    if (rebuilt != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const london::ProblemParse parse = london::parseProblems(bytes);
    for (const london::Problem& p : parse.problems) {
        puzzle::towerTypeOfToken(p.Type);
        const puzzle::LimitedPosition shape = poles(p.Heights);
        readState(p.Start, shape);
        readState(p.Goal, shape);
    }
    // The whole input as a state text, for poles taken from its first three bytes.
    const puzzle::LimitedPosition shape = poles(bytes.substr(0, 3));
    readState(bytes.size() > 3 ? bytes.substr(3) : bytes, shape);
    for (int16_t n = 1; n <= 10; ++n)
        puzzle::readHanoiState(bytes, n, puzzle::initialHanoiPosition(n, 1));
    return 0;
}
