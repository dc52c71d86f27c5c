/*
 * Turns tower positions into state texts and back. Each slot has a fixed place in the text, so the
 * readers compute where a slot stands instead of searching for separators. The texts carry no disc
 * counts; the readers work them out from the slots with recount. Reading starts from a copy of the
 * current position and replaces only the slots the text covers, and a text that fails midway
 * yields no partly filled position.
 */
#include "puzzle/state_text.h"

#include <utility>

namespace puzzle {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A slot of a limited pole is one character: a digit, or TenDisc for disc 10, so every
// slot keeps its fixed place in the text.
std::string limitedSlotText(int16_t value) {
    // The one-character rule holds for values 0 to 10; an empty slot is written as 0.
    if (value == 10) return std::string(1, TenDisc);
    return std::to_string(value);
}

// Control characters, invisible formatting and marks that turn the writing direction.
bool printable(char32_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xAD || c == 0x061C) return false;
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F)) return false;
    return c != 0xFEFF && !(c >= 0xFFF9 && c <= 0xFFFB);
}

// The UTF-8 sequence at text[i]: its length and character, or length 0 when it is not a
// valid one.
std::pair<size_t, char32_t> decode(const std::string& text, size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return {1, c};
    // Lead bytes C0 and C1 could only begin overlong forms, and those above F4 would pass
    // 0x10FFFF, so they get length 0 like stray continuation bytes.
    const size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {0, 0};
    // Keeps the payload bits of the lead byte: five, four or three for lengths 2, 3 and 4. For C3
    // A9 that is 3, and the next byte makes it 3 * 64 + 0x29 = 0xE9.
    char32_t value = c & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        value = (value << 6) | (next & 0x3F);
    }
    // A character must not be written longer than needed: E0 80 80 decodes to 0, below 0x800, and
    // is refused, as are surrogates.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {0, 0};
    return {length, value};
}

// The highest non-empty slot of 1..last, or 0 when slot 1 is empty.
template <class Tower>
int16_t recount(const Tower& tower, int16_t last) {
    // Gaps further up are counted in: slots 2, 0, 1 give 3, whereas 0, 2, 1 give 0 because the
    // bottom slot decides first.
    if (last < 1 || tower.Slot[1] == 0) return 0;
    int16_t count = 0;
    for (int16_t s = 1; s <= last; ++s)
        if (tower.Slot[s] != 0) count = s;
    return count;
}

}  // namespace

std::string excerpt(const std::string& text, int maxCharacters) {
    std::string out;
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++characters) {
        // Tested only while text remains, so a text of exactly maxCharacters gets no dots: with 3,
        // "abc" stays whole and "abcd" becomes "abc...".
        if (characters == maxCharacters) return out + "...";
        const auto [length, c] = decode(text, i);
        if (length == 0) {
            // Skipping a single byte lets decoding pick up again at the next valid sequence; each
            // such byte counts as one character.
            out += '?';
            ++i;
            continue;
        }
        if (printable(c)) out.append(text, i, length);
        else out += '?';
        i += length;
    }
    return out;
}

std::string buildHanoiState(const HanoiPosition& towers, int16_t nrDiscs, int16_t source, int16_t target) {
    std::string text = std::to_string(source) + ">" + std::to_string(target) + ":";
    const int16_t n = searchedSlots(towers[1], nrDiscs);
    for (int16_t t = 1; t <= 3; ++t) {
        text += ' ';
        // Disc 10 takes two characters here and would shift everything after it, which is why
        // readHanoiState turns ten discs away.
        for (int16_t p = 1; p <= n; ++p) text += std::to_string(towers[t].Slot[p]);
    }
    return text;
}

HanoiReading readHanoiState(const std::string& text, int16_t nrDiscs, const HanoiPosition& current) {
    HanoiReading reading;
    if (nrDiscs == 10) {
        reading.failure = ReadFailure::TenDiscs;
        reading.message = "For nr_discs = 10 this function is currently not supported!";
        return reading;
    }
    const int n = nrDiscs;
    // Starts a fresh reading, so the source, target and slots filled in before the failure are not
    // handed out. The text goes through excerpt because it is quoted in the message.
    const auto malformed = [&] {
        HanoiReading refused;
        refused.failure = ReadFailure::Malformed;
        refused.message = "Error: '" + excerpt(text) + "' is not a valid state for " + std::to_string(n) + " discs.";
        return refused;
    };
    // The last number read is the top position of tower C, character 3n + 7.
    if (n < 1 || n > 9 || text.size() < static_cast<size_t>(3 * n + 7)) return malformed();
    // Character k of the text (counted from 1).
    const auto at = [&](int k) { return text[static_cast<size_t>(k - 1)]; };
    if (at(1) < '1' || at(1) > '3' || at(3) < '1' || at(3) > '3') return malformed();

    reading.state.source = static_cast<int16_t>(at(1) - '0');
    reading.state.target = static_cast<int16_t>(at(3) - '0');
    reading.state.towers = current;
    for (int16_t t = 1; t <= 3; ++t) {
        HanoiTower& tower = reading.state.towers[t];
        for (int16_t p = 1; p <= n; ++p) {
            // Five characters come before tower A, and each tower takes n digits and a space. With
            // n = 3 the towers start at characters 6, 10 and 14, and the last slot is character 16
            // = 3n + 7.
            const char c = at((n + 1) * (t - 1) + p + 5);
            if (!isDigit(c)) return malformed();
            tower.Slot[p] = static_cast<int16_t>(c - '0');
        }
        tower.Count = recount(tower, static_cast<int16_t>(n));
    }
    return reading;
}

std::string buildLimitedState(const LimitedPosition& towers) {
    std::string text;
    for (int16_t t = 1; t <= 3; ++t) {
        text += '_';
        for (int16_t s = 1; s <= searchedSlots(towers[t], 0); ++s) text += limitedSlotText(towers[t].Slot[s]);
    }
    return text;
}

std::optional<LimitedReading> readLimitedState(const std::string& text, const LimitedPosition& current) {
    LimitedReading reading{current, 0};
    size_t separator = 0;  // zero-based place of the tower's separator, which is not examined
    for (int16_t t = 1; t <= 3; ++t) {
        LimitedTower& tower = reading.towers[t];
        if (tower.Height < 0 || tower.Height > LimitedTower::kSlots) return std::nullopt;
        for (int16_t s = 1; s <= tower.Height; ++s) {
            // The heights come from the current position, not from the text. Heights 3, 2 and 1
            // put the separators at places 0, 4 and 7, so the slots of the second tower are read
            // from places 5 and 6.
            const size_t place = separator + static_cast<size_t>(s);
            if (place >= text.size()) return std::nullopt;
            const char c = text[place];
            if (c == TenDisc) tower.Slot[s] = 10;
            else if (isDigit(c)) tower.Slot[s] = static_cast<int16_t>(c - '0');
            else return std::nullopt;
        }
        tower.Count = recount(tower, tower.Height);
        // The sum of the counts equals the number of discs when the stacks have no gaps.
        reading.nrDiscs = static_cast<int16_t>(reading.nrDiscs + tower.Count);
        separator += static_cast<size_t>(tower.Height) + 1;
    }
    return reading;
}

}  // namespace puzzle
