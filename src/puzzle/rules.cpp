/*
 * Puts the outcome of the legality test into words. failedCheck, a template in the header, does
 * the testing and answers with a number; refusalFor turns that number into the message, the sound
 * and the redraw flag, and the two checkMove functions apply it to their kind of position.
 * checkLift stands apart and needs only the top disc and the tower.
 */
#include "puzzle/rules.h"

namespace puzzle {

std::string towerTypeOfToken(const std::string& token) {
    if (token == "ToL") return "London";
    if (token == "ToV") return "Veldmoor";
    if (token == "ToH") return "Hanoi";
    return "";
}

namespace {

template <class Tower>
std::optional<Refusal> refusalFor(const Position<Tower>& towers, int16_t nrDiscs, const Rules& rules, int16_t d,
                                  int16_t f, int16_t t) {
    const int16_t check = failedCheck(towers, nrDiscs, rules, d, f, t);
    const std::string disc = std::to_string(d);
    switch (check) {
    case NoSuchDisc:
        return Refusal{check, "Error 0.1:  A Disc " + disc + " does not exist.", "error0.wav", true};
    case NoSuchFromTower:
        return Refusal{check, "Error 0.2:  A FromTower " + std::to_string(f) + " does not exist.", "error0.wav", false};
    case NoSuchToTower:
        return Refusal{check, "Error 0.3:  A ToTower " + std::to_string(t) + " does not exist.", "error0.wav", false};
    case DiscNotOnTower:
        // From here on f and t have passed the range checks, so letters can name them; the cases
        // above show the raw number.
        return Refusal{check, "Error 1: Disc " + disc + " is not on Tower " + towerLetter(f) + ".", "error1.wav", true};
    case NotTopDisc:
        return Refusal{check, "Error 2: Disc " + disc + " is not the top Disc of Tower " + towerLetter(f) + "!",
                       "error2.wav", true};
    case SizeRule:
        // A lower number is a larger disc: moving disc 1 onto top disc 2 is refused under the size
        // rule.
        return Refusal{check,
                       std::string(rules.numberedSizeText ? "Error 3: Disc " : "Error: Disc ") + disc +
                           " is larger than the top Disc of Tower " + towerLetter(t) + ".",
                       "error5.wav", true};
    case CapacityRule:
        return Refusal{check, "Error: Tower " + towerLetter(t) + " is full.", "error5.wav", true};
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<Refusal> checkMove(const HanoiPosition& towers, int16_t nrDiscs, const Rules& rules, int16_t d,
                                 int16_t f, int16_t t) {
    return refusalFor(towers, nrDiscs, rules, d, f, t);
}

std::optional<Refusal> checkMove(const LimitedPosition& towers, int16_t nrDiscs, const Rules& rules, int16_t d,
                                 int16_t f, int16_t t) {
    return refusalFor(towers, nrDiscs, rules, d, f, t);
}

std::optional<Refusal> checkLift(int16_t topDisc, int16_t tower) {
    if (topDisc != 0) return std::nullopt;
    // check is 0 here, the same value as Legal, so a refusal is told by the optional holding
    // something.
    return Refusal{0, "Error: Tower " + towerLetter(tower) + " is empty!", "error0.wav", false};
}

}  // namespace puzzle
