// quarnel-summary [--merge OUT] [--rebuild] DIR...: checks the data folders line by line,
// merges their tables, or rebuilds the tables of folders written before they existed.
#include <cstdio>
#include <string>
#include <vector>

#include "experiment/summary_tool.h"

int main(int argc, char** argv) {
    std::string out;
    const int status = summarytool::run(std::vector<std::string>(argv + 1, argv + argc), out);
    std::fputs(out.c_str(), status == 2 ? stderr : stdout);
    return status;
}
