#pragma once
// What the settings window of experiment 2 does, without the window: checking the
// entries (subject, problem file, practice problem, order, limits, attempts), reading and
// checking the problem file, and building the trials in their order with their listing.
#include <cstdint>
#include <string>
#include <vector>

namespace planning {

struct Entries {
    std::string id;           // txt_ID
    std::string problemFile;  // txtProblemFile
    std::string practice;     // txtPractice: a problem of the file, 0 for none
    bool shuffled = false;    // optShuffled
    bool moveLimit = false;   // chkMoveLimit
    std::string moveExtra;    // txtMoveExtra: k of "minimum + k"
    std::string timeLimit;    // txtTimeLimit: seconds, 0 for none
    std::string attempts;     // comboAttempts: 1 to 3
};

struct InitializeOutcome {
    bool ok = false;
    std::string message;   // the message box to show when it stopped
    std::string focus;     // the control to focus when it stopped ("" for none)
    std::string feedback;  // the settings summary, on success
    std::string listing;   // the trials in their order, on success
};

// The default problem file, under the program folder.
std::string defaultProblemFile();

// Checks the entries; on success sets the folders, the subject, the options, the problem
// tables, Nr_of_Trials and the trial sequence in settings(). A stop changes nothing there
// but the folders.
InitializeOutcome Initialize(const Entries& entries);

// The main trials' problems (places in the file): every problem but the practice one, as
// in the file or shuffled with `seed` (the subject number): the same seed gives the same
// order on every computer.
std::vector<int16_t> trialOrder(int16_t problems, int16_t practice, bool shuffled, long long seed);

// A few lines on the limits of the run for the instructions ("" when none is set).
std::string limitsText();

}  // namespace planning
