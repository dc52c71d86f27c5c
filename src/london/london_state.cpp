/*
 * Checks a typed state text against the current poles before the game takes it over.
 * readCheckedState goes from the cheap checks to the detailed ones: usable heights, text length,
 * readable slots, then the discs themselves. The first check that fails gives the error line, and
 * a reading is returned only when all have passed.
 */
#include "london/london_state.h"

#include <array>

namespace london {

namespace {

std::string refusal(const std::string& text, const std::string& why) {
    // The longest state text (three poles of 7, 24 characters) and a few more are quoted whole.
    return "Error: '" + puzzle::excerpt(text, 30) + "' is not a valid state: " + why + ".";
}

}  // namespace

std::string heightsText(const puzzle::LimitedPosition& towers) {
    std::string text;
    for (int16_t t = 1; t <= 3; ++t) text += std::to_string(towers[t].Height);
    return text;
}

StateReading readCheckedState(const std::string& text, const puzzle::LimitedPosition& current) {
    // Three characters besides the slots: heights 4, 6 and 2 need 3 + 12 = 15.
    size_t needed = 3;
    // The heights are checked before anything else because they bound the slot loop further down.
    for (int16_t t = 1; t <= 3; ++t) {
        if (current[t].Height < 0 || current[t].Height > puzzle::LimitedTower::kSlots)
            return {std::nullopt, refusal(text, "the poles are not usable")};
        needed += static_cast<size_t>(current[t].Height);
    }
    if (text.size() != needed)
        return {std::nullopt, refusal(text, "these poles need " + std::to_string(needed) + " characters")};

    auto reading = puzzle::readLimitedState(text, current);
    if (!reading) return {std::nullopt, refusal(text, "a slot is neither a digit nor X")};

    // Indexed by disc number, 0 to 10; entry 0 stays unused because empty slots are skipped.
    std::array<int, 11> seen{};
    int16_t highest = 0;
    for (int16_t t = 1; t <= 3; ++t) {
        const puzzle::LimitedTower& tower = reading->towers[t];
        // Slots are walked from the bottom up, so a disc met after an empty slot is hanging in the
        // air.
        bool emptyBelow = false;
        for (int16_t s = 1; s <= tower.Height; ++s) {
            const int16_t disc = tower.Slot[s];
            if (disc == 0) {
                emptyBelow = true;
                continue;
            }
            if (emptyBelow)
                return {std::nullopt, refusal(text,
                                              "a disc lies above an empty slot on tower " + puzzle::towerLetter(t))};
            if (++seen[static_cast<size_t>(disc)] > 1)
                return {std::nullopt, refusal(text, "disc " + std::to_string(disc) + " appears twice")};
            if (disc > highest) highest = disc;
        }
    }
    if (highest == 0) return {std::nullopt, refusal(text, "there are no discs")};
    // Discs 1 and 3 alone give highest = 3 and seen[2] = 0, so disc 2 is reported missing.
    for (int16_t d = 1; d < highest; ++d)
        if (seen[static_cast<size_t>(d)] == 0)
            return {std::nullopt, refusal(text, "disc " + std::to_string(d) + " is missing")};
    return {reading, ""};
}

}  // namespace london
