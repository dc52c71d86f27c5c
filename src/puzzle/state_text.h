#pragma once
// The text forms of a position: the Hanoi state text ("1>3: 123 000 000") and the
// London/Veldmoor state text ("_123_000_000"), built from a position and read back.
// Reading is pure: it returns the new value or a refusal, so a refused text changes nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "puzzle/towers.h"

namespace puzzle {

struct HanoiState {
    int16_t source = 1;
    int16_t target = 3;
    HanoiPosition towers{};
};

enum class ReadFailure { None, TenDiscs, Malformed };

struct HanoiReading {
    ReadFailure failure = ReadFailure::None;
    std::string message;  // why the text was refused
    HanoiState state;     // the reading, when not refused
    bool ok() const { return failure == ReadFailure::None; }
};

// What a refusal quotes of a typed text: its first characters, each one that would not
// show as itself replaced by "?", and "..." when there were more, so that the error line
// stays one short, readable line.
std::string excerpt(const std::string& text, int maxCharacters = 20);

// Source, ">", target, ":", then per tower a blank and its positions 1..n bottom first.
std::string buildHanoiState(const HanoiPosition& towers, int16_t nrDiscs, int16_t source, int16_t target);

// Reads a Hanoi state text for a window of nrDiscs discs. Positions above nrDiscs keep
// their values from `current`. Refused with TenDiscs for 10 discs ("For nr_discs = 10
// this function is currently not supported!"), and with Malformed ("Error: '<text>' is
// not a valid state for <n> discs.") when a number read is missing or not a digit, or
// the source or target is not 1..3. The message quotes at most the first 20 characters
// of the text, followed by "..." when there are more, with "?" for every character that
// does not show as itself (control characters, direction marks, broken UTF-8).
// Separators are not examined.
HanoiReading readHanoiState(const std::string& text, int16_t nrDiscs, const HanoiPosition& current);

// Disc 10 on a limited pole: one character, so that every slot has its fixed place and a
// 10-disc London position reads back; texts of discs 1 to 9 are plain digits.
inline constexpr char TenDisc = 'X';

// "_" and slots 1..Height of each tower, A to C, one character per slot.
std::string buildLimitedState(const LimitedPosition& towers);

struct LimitedReading {
    LimitedPosition towers{};
    int16_t nrDiscs = 0;  // the discs counted on the three towers
};

// Reads slots 1..Height of each tower (heights from `current`) from their fixed places;
// recounts the towers and the discs. Nothing else is checked. No value when a slot's
// character is missing or neither a digit nor TenDisc, or a height is outside 0..7.
std::optional<LimitedReading> readLimitedState(const std::string& text, const LimitedPosition& current);

}  // namespace puzzle
