#pragma once
// The pole heights of the London/Veldmoor windows: the heights dialog of the main window
// with its checks in order, the twin's shorter question, and the pole pictures.
#include <cstdint>
#include <string>

#include "puzzle/towers.h"

namespace london {

// Asks until the answer is three heights 0..7, at most one of them 0, with room for the
// n discs and at least two spare slots. Sets the three Height values and the tower
// type: "London" (with its notice) when the heights are equal and each holds all discs,
// otherwise "Veldmoor". Each question offers the heights the poles had on entry.
// False, changing nothing, only when no heights could take n discs.
bool Ask_Pole_Heights(puzzle::LimitedPosition& towers, std::string& towerType, int16_t nrDiscs);

// The twin's question after its discs did not fit: the first, second and last character
// of the answer are the heights of A, B and C. An answer with a character that is not a
// height 0..7 is asked once more; a second such answer keeps the heights as they were and
// says so, answering false. On a valid answer the tower type becomes "London" (with its
// notice) or "Veldmoor" as in the heights dialog, answering true.
bool askTwinPoleHeights(puzzle::LimitedPosition& towers, std::string& towerType, int16_t nrDiscs);

// The picture of a pole of this height: "media/pole_" + height + ".gif".
std::string polePicture(int16_t height);

}  // namespace london
