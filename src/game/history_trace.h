#pragma once
// The explore-mode history: index 0 is the state where exploring began, index i the
// state after the i-th explore move still in the trace. Stepping moves the shown index;
// only a new move made while an earlier index is shown cuts the trace after it.
#include <string>
#include <vector>

class HistoryTrace {
public:
    enum class Step { First, Back, Forward, Last };

    std::vector<std::string> eStates;
    std::vector<std::string> eMoveTexts;
    long long eCount = 0;       // the index shown now
    long long eCurrentMax = 0;  // the last index of the trace

    // A fresh trace at the state where exploring begins.
    void start(const std::string& state);
    // A new explore move: the trace is cut after the shown index and grows by one.
    void add(const std::string& state, const std::string& moveText);
    // Moves the shown index; false when the step is not possible from here.
    bool step(Step s);
    // Back to index 0 without touching the stored states (game start, return to solve mode).
    void rewind() { eCount = eCurrentMax = 0; }

    bool canGoBack() const { return eCount > 0; }
    bool canGoForward() const { return eCount < eCurrentMax; }
    const std::string& state() const { return eStates.at(static_cast<size_t>(eCount)); }
    const std::string& moveText() const { return eMoveTexts.at(static_cast<size_t>(eCount)); }
    const std::string& firstState() const { return eStates.at(0); }
};
