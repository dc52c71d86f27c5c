#pragma once
// What the experiment settings window does, without the window: checking the entries,
// deriving the group conditions, sizing the summary arrays, opening the data files with
// their opening lines, and the skip path's fixed answers.
#include <string>
#include <vector>

#include "base/platform.h"
#include "experiment/record.h"

// The group list's entries, entry 0 ("?") first.
inline constexpr const char* GroupEntries[5] = {"?", "1: pragmatic only | minimize next",
                                                 "2: pragmatic only | minimize last",
                                                 "3: pragmatic + epistemic | minimize next",
                                                 "4: pragmatic + epistemic | minimize last"};

struct SettingsEntries {
    std::string id;      // txt_ID
    std::string trials;  // txt_Nr_of_Trials
    int group = 0;       // listGroup's selected entry (0 to 4; -1 for none)
};

struct InitializeOutcome {
    bool ok = false;
    std::string message;   // the message box to show when it stopped
    std::string focus;     // the control to focus when it stopped ("" for none)
    bool feedbackSet = false;
    std::string feedback;  // lbl_Feedback, when it got that far
    std::string listing;   // lbl_Towers, on success
};

// Checks the entries and sets the folders, subject, trials, group conditions and tower
// sequences in settings(), in that order; fields set before a stop keep their values.
InitializeOutcome Initialize(const SettingsEntries& entries);

// The one line of the settings and end forms that says where the data of this run are
// written: "The data of this run are written to " and the output folder.
std::string dataFolderLine(const std::string& outputFolder);

// The six summary arrays with slots 0 to Nr_of_Trials, empty or 0.
void Size_Summary_Arrays();

// Builds the four paths, opens the data files and writes their opening lines. Returns ""
// or the message for the experimenter (which file and why); on failure no file stays open.
std::string Open_Data_Files();

// Where the two experiments' data files differ in their opening lines.
struct OpeningLines {
    int experiment;  // 1 or 2
    std::vector<records::Record> (*macroHeader)();
    records::Record (*macroStart)(const platform::DateTime& now);
    records::Record (*microHeader)();
    records::Record (*filesHeader)(const std::string& marker);
    records::Record (*filesStart)(const std::string& marker, const platform::DateTime& now);
};
// Opens the data files at the paths held in settings() for a run of `lines.experiment`
// and writes their opening lines. Returns "" or the message for the experimenter; on
// failure no file stays open, and none that this start made stays behind.
std::string openDataFiles(const OpeningLines& lines);

// The skip path: fixed answers (with the demo record) and straight to main trial 1.
void Default_Subject_Data();
void Skip_To_Trials();
