/*
 * Asks for the heights of the three poles, checks the answer and writes it into the caller's
 * position, together with the tower type that follows from it. Ask_Pole_Heights repeats its
 * question until the heights pass a chain of checks, while askTwinPoleHeights gives up after two
 * tries. Both end a good answer in chooseTowerType, which needs the new heights already stored.
 * Poles are counted from 1, the characters of an answer from 0.
 */
#include "london/pole_heights.h"

#include "base/platform.h"

namespace london {

namespace {

using platform::dialogs;
using platform::Icon;

const char* const HeightsTitle = "Setting the Towers of Veldmoor";
const char* const NotEachHeight = "'XYZ' must each be an integer between 0 and 7.";

void notice(const std::string& text, const std::string& title) { dialogs().message(text, title, Icon::Information); }

// "London" when every pole takes all discs at the same height, else "Veldmoor".
void chooseTowerType(const puzzle::LimitedPosition& towers, std::string& towerType, int16_t n) {
    // Equal heights alone are not enough: with 3 discs, 333 gives London, but 222 gives Veldmoor
    // because no pole could hold all three.
    const int16_t h = towers[1].Height;
    if (h == towers[2].Height && h == towers[3].Height && h >= n) {
        towerType = "London";
        notice("Equal pole heights and all discs fit on each tower => Towers of London", "Notice");
    } else {
        towerType = "Veldmoor";
    }
}

}  // namespace

bool Ask_Pole_Heights(puzzle::LimitedPosition& towers, std::string& towerType, int16_t nrDiscs) {
    const int n = nrDiscs;
    // Three poles of at most 7 take 21 discs; the dialog wants two spare slots.
    if (n + 2 > 3 * puzzle::LimitedTower::kSlots) {
        notice("Currently, a maximum of 10 discs is supported.", "Alert");
        return false;
    }
    // Built before the loop, which overwrites the heights as it reads, so a refused answer does
    // not become the next proposal.
    std::string proposed;
    for (int16_t t = 1; t <= 3; ++t) proposed += std::to_string(towers[t].Height);

    for (;;) {
        std::string answer =
            dialogs().input("Please enter pole heights (as three integers from 0 to 7)", HeightsTitle, proposed);
        if (answer.empty()) answer = proposed;
        if (answer.size() != 3) {
            notice("Please enter the pole heights as three consecutive integers between 0 and 7.", "Notice");
            continue;
        }
        bool digits = true;
        for (int16_t t = 1; t <= 3 && digits; ++t) {
            const char c = answer[static_cast<size_t>(t - 1)];
            // 8 and 9 pass here as digits and are stopped by the range check below, which has its
            // own notice.
            digits = c >= '0' && c <= '9';
            // Stored at once, so 4x2 leaves pole A at 4; the loop ends only after a later answer
            // has set all three.
            if (digits) towers[t].Height = static_cast<int16_t>(c - '0');
        }
        if (!digits) {
            notice(NotEachHeight, "Invalid input");
            continue;
        }
        int total = 0, zeros = 0;
        bool inRange = true;
        for (int16_t t = 1; t <= 3; ++t) {
            const int16_t h = towers[t].Height;
            inRange = inRange && h >= 0 && h <= puzzle::LimitedTower::kSlots;
            total += h;
            zeros += h == 0;
        }
        if (!inRange) {
            notice("Each pole height has to be an integer between 0 and 7.", "Notice");
            continue;
        }
        if (zeros >= 2) {
            notice("Two or more towers of zero height would only allow trivial moves.", "Bad choice");
            continue;
        }
        if (total < n) {
            notice("The default of " + std::to_string(n) + " discs would not fit on " + std::to_string(total) +
                       " disc spaces.",
                   "Bad choice");
            continue;
        }
        // With 5 discs, a total of 4 is refused above, 5 and 6 are refused here, and 7 is the
        // first to pass, leaving two free spaces.
        if (total <= n + 1) {
            notice("A total of " + std::to_string(n) + " discs and " + std::to_string(total) +
                       " disc spaces would only allow trivial moves.",
                   "Bad choice");
            continue;
        }
        chooseTowerType(towers, towerType, nrDiscs);
        return true;
    }
}

bool askTwinPoleHeights(puzzle::LimitedPosition& towers, std::string& towerType, int16_t nrDiscs) {
    for (int attempt = 1;; ++attempt) {
        const std::string answer =
            dialogs().input("Please enter pole heights (as three integers 0-7)", HeightsTitle, "462");
        // The first, the second and the last character; a missing one is no height.
        const auto heightAt = [&](size_t i) -> int {
            if (i >= answer.size()) return -1;
            const char c = answer[i];
            return c >= '0' && c <= '7' ? c - '0' : -1;
        };
        // 46 gives 4, 6, 6, since its second character is also its last; 4-62 fails on the dash.
        // The poles are written only once all three are heights, so a refused answer leaves them
        // alone.
        const int heights[3] = {heightAt(0), heightAt(1), answer.empty() ? -1 : heightAt(answer.size() - 1)};
        if (heights[0] >= 0 && heights[1] >= 0 && heights[2] >= 0) {
            for (int16_t t = 1; t <= 3; ++t) towers[t].Height = static_cast<int16_t>(heights[t - 1]);
            chooseTowerType(towers, towerType, nrDiscs);
            return true;
        }
        // The second refusal leaves before this notice, so that only the closing one with the kept
        // heights appears.
        if (attempt == 2) break;
        notice(NotEachHeight, "Invalid input");
    }
    notice(std::string(NotEachHeight) + "\r\nThe pole heights stay " + std::to_string(towers[1].Height) + ", " +
               std::to_string(towers[2].Height) + ", " + std::to_string(towers[3].Height) + ".",
           "Invalid input");
    return false;
}

std::string polePicture(int16_t height) { return "media/pole_" + std::to_string(height) + ".gif"; }

}  // namespace london
