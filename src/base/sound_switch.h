#pragma once
// A sound plays only while sounds are on (-1). The start menu, the experiment forms, the
// problem reader and the dialogs go by the setting Sounds_On; a game window goes by its
// own copy of it, taken when the window opens and changed by its sound menu.
#include <cstdint>
#include <string>

// Stops the current sound and plays a file of media/sounds/ when `soundsOn` is -1.
void playIfSoundsOn(int16_t soundsOn, const std::string& fileName);
// The same by the setting Sounds_On.
void playIfSoundsOn(const std::string& fileName);
