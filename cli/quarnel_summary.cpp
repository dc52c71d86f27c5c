// quarnel-summary [--merge OUT] [--rebuild] DIR...: checks the data folders line by line,
// merges their tables, or rebuilds the tables of folders written before they existed.
#include <cstdio>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "experiment/summary_tool.h"

namespace {

const cmdline::Tool Tool{
    "quarnel-summary",
    "Checks the data files of the folders line by line: one line per file, then a count.\n"
    "Exit status 1 when a file is damaged or a folder cannot be used.",
    {{"DIR...", "The data folders (Output/ of one or more machines)."}},
    {{"--merge OUT", "Writes one events.csv and trials.csv for all folders into OUT."},
     {"--rebuild", "Derives the tables of a folder written before they existed."}}};

}  // namespace

int main(int argc, char** argv) {
    int answered = 0;
    if (cmdline::answer(Tool, argc, argv, answered)) return answered;
    std::string out;
    const int status = summarytool::run(std::vector<std::string>(argv + 1, argv + argc), out);
    std::fputs(out.c_str(), status == 2 ? stderr : stdout);
    return status;
}
