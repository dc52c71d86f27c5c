/*
 * Plays the sound only for the exact value -1; 1 or another nonzero value stays silent.
 */
#include "base/sound_switch.h"

#include "base/global_settings.h"
#include "base/platform.h"

void playIfSoundsOn(int16_t soundsOn, const std::string& fileName) {
    if (soundsOn == -1) platform::playMediaSound(fileName);
}

void playIfSoundsOn(const std::string& fileName) { playIfSoundsOn(settings().Sounds_On, fileName); }
