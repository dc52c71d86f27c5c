/*
 * Keeps the shared settings record as a file-local static and converts run modes to and from their
 * exact, case-sensitive texts.
 */
#include "base/global_settings.h"

static GlobalSettings theSettings;

GlobalSettings& settings() { return theSettings; }

RunMode runMode(const std::string& text) {
    if (text == "Test") return RunMode::Test;
    if (text == "Experiment") return RunMode::Experiment;
    return RunMode::Unknown;
}

std::string runModeText(RunMode mode) {
    switch (mode) {
    case RunMode::Test: return "Test";
    case RunMode::Experiment: return "Experiment";
    case RunMode::Unknown: break;
    }
    return "";
}

// Assigns in place, so references already obtained from settings() stay valid.
void resetSettings() { theSettings = GlobalSettings{}; }
