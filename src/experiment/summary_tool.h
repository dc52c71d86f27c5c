#pragma once
// quarnel-summary DIR...: checks the data files of the folders line by line, prints one
// line per file and a closing count. --merge OUT writes one events.csv and trials.csv for
// all folders (several lab machines) and names subject numbers found in more than one;
// --rebuild derives both tables from the exact files of a folder written before the
// tables existed. Exit status 0, 1 when a file is damaged or a folder cannot be used, 2
// for a wrong command line.
#include <string>
#include <vector>

namespace summarytool {

inline constexpr const char* Usage = "usage: quarnel-summary [--merge OUT] [--rebuild] DIR...";

// `args` without the program name; everything printed is appended to `out`.
int run(const std::vector<std::string>& args, std::string& out);

// The tables derived from a folder's exact files: events from the micro files, trials
// from the macro file's data lines (main trials; the practice trial is in the micro file
// only). Rows are fields in the tables' columns; `notes` tells what could not be used.
struct Tables {
    std::vector<std::vector<std::string>> events, trials;
    std::vector<std::string> notes;
};
Tables derive(const std::string& folder);
// A folder's own events.csv and trials.csv read back (rows whose field count is wrong
// are left out with a note).
Tables read(const std::string& folder);
// Writes both tables into `folder` (made when missing); a table that is there already is
// not overwritten. "" or what failed.
std::string write(const std::string& folder, const Tables& t);

}  // namespace summarytool
