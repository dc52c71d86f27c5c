#pragma once
// Where the program finds its own files and where an experiment reads its texts and writes
// its data, decided from what the folder service says (the real one, or a test's fake).
//
// Run from its own folder (the build folder, or a copy of it), the program keeps
// everything beside itself, as it always has: media/, Input/ and Output/. Installed, its
// media and example inputs lie in share/quarnel, and a folder nobody may write holds the
// program; the data then go to the user's data folder, and the example inputs are copied
// there on first use, so a researcher can edit them.
#include <string>

#include "base/platform.h"

namespace folders {

struct Choice {
    std::string files;   // holds media/ and the example Input/
    std::string input;   // the experiment's texts, ending in '/'
    std::string output;  // the data files, ending in '/'
    bool userCopy = false;  // input is the user's copy of the example inputs
};

// The program's own files: beside the program when it holds media/, else where it is
// installed when that does, else beside the program (a missing file is then named there).
std::string files(const platform::Folder& folder);
std::string files();

// Output/ beside the program when the program runs from its own folder and Output/ can be
// written there; otherwise in the user's data folder, with the user's copy of Input/.
// With no data folder either, Output/ beside the program, which then stops the run with a
// message naming it.
Choice choose(const platform::Folder& folder);
Choice choose();

// The experiment's input folder for a choice. The user's copy is made the first time it
// is used and later given only the example files it lacks, so an edited text stays as
// the researcher left it. Where the copy cannot be made, the examples themselves.
std::string input(const Choice& choice);

}  // namespace folders
