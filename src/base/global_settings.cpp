#include "base/global_settings.h"

static GlobalSettings theSettings;

GlobalSettings& settings() { return theSettings; }

void resetSettings() { theSettings = GlobalSettings{}; }
