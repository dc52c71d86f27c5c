#pragma once
// Positions for puzzle tests, written as the state texts a user would type.
#include <QString>
#include <QtGlobal>

#include "puzzle/state_text.h"

namespace fixture {

inline puzzle::HanoiPosition hanoi(const QString& text, int16_t n) {
    const puzzle::HanoiReading reading = puzzle::readHanoiState(text.toStdString(), n, {});
    if (!reading.ok()) qFatal("bad fixture %s", qPrintable(text));
    return reading.state.towers;
}

// `heights` as three digits, A to C ("333").
inline puzzle::LimitedPosition limited(const QString& text, const QString& heights) {
    puzzle::LimitedPosition shape{};
    for (int16_t t = 1; t <= 3; ++t) shape[t].Height = static_cast<int16_t>(heights[t - 1].digitValue());
    const auto reading = puzzle::readLimitedState(text.toStdString(), shape);
    if (!reading) qFatal("bad fixture %s", qPrintable(text));
    return reading->towers;
}

}  // namespace fixture
