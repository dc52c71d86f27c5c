/*
 * Keeps states and move texts in two vectors of equal length under one shown index; start fills
 * index 0 before moves are added.
 */
#include "game/history_trace.h"

void HistoryTrace::start(const std::string& state) {
    eStates.assign(1, state);
    eMoveTexts.assign(1, std::string());
    eCount = eCurrentMax = 0;
}

void HistoryTrace::add(const std::string& state, const std::string& moveText) {
    ++eCount;
    eCurrentMax = eCount;
    // Cuts and grows in one step: with index 2 of 5 shown, eCount becomes 3 and size 4, so old
    // entries 4 and 5 go and 3 is overwritten.
    eStates.resize(static_cast<size_t>(eCount) + 1);
    eMoveTexts.resize(static_cast<size_t>(eCount) + 1);
    eStates.back() = state;
    eMoveTexts.back() = moveText;
}

bool HistoryTrace::step(Step s) {
    switch (s) {
    case Step::First:
    case Step::Back:
        if (!canGoBack()) return false;
        eCount = s == Step::First ? 0 : eCount - 1;
        return true;
    case Step::Forward:
    case Step::Last:
        if (!canGoForward()) return false;
        eCount = s == Step::Last ? eCurrentMax : eCount + 1;
        return true;
    }
    return false;
}
