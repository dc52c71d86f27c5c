#pragma once
// The check of a data folder, file by file and line by line: every line whole and of
// its file's kind, column counts against the header they belong to, every run opened and
// closed by its markers, every trial line closed. A run that was killed (its files end
// without closing lines, its open lines ended by the next run) is unfinished, not
// damaged; several runs of one subject number are counted, not faulted.
#include <optional>
#include <string>
#include <vector>

namespace foldercheck {

enum class Kind { Macro, Micro, States, Moves, Summary, Spss, FreeAnswer, Events, Trials };

// The kind of a data file by its name (experiment 2's "ToL_" names included); no value
// for a file that is not a data file.
std::optional<Kind> kindOf(const std::string& fileName);

struct FileReport {
    std::string path;
    size_t lines = 0;
    int runs = 0;        // runs (or blocks, or table runs) found
    int unfinished = 0;  // runs without their closing lines, trial lines left open
    bool damaged = false;
    std::string damage;  // the first fault: "line 9: ..."
    int faults = 0;      // all faults
};

FileReport checkFile(const std::string& path, Kind kind);

// One line for a report: "PATH: OK, 112 lines, 2 runs" / "PATH: DAMAGED, line 9: ...".
std::string reportLine(const FileReport& r);

// The data files of a folder in name order; `error` says why there are none.
std::vector<std::string> dataFiles(const std::string& folder, std::string& error);

}  // namespace foldercheck
