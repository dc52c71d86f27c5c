// Times the problem-file checker `quarnel-problems` (beside this program) on two files it
// writes first: every start and goal pair of the 3-disc Shallice puzzle (heights 3, 2, 1:
// 36 positions, 1,296 problems) and 1,000 random 7-disc London problems (heights 7, 7, 7).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "puzzle/rules.h"
#include "puzzle/solver.h"
#include "puzzle/state_text.h"

using namespace puzzle;

namespace {

// Each character is one pole's height as a digit, so "321" gives heights 3, 2 and 1. Index 0 stays
// unused, and the value-initialised poles start empty.
LimitedPosition shape(const char* heights) {
    LimitedPosition towers{};
    for (int16_t t = 1; t <= 3; ++t) towers[t].Height = static_cast<int16_t>(heights[t - 1] - '0');
    return towers;
}

// Every arrangement of discs 1..n on the poles of `towers`: each order of the discs, cut
// into the stacks of A, B and C from the bottom.
std::vector<LimitedPosition> everyPosition(const LimitedPosition& towers, int16_t n) {
    std::vector<LimitedPosition> out;
    std::vector<int16_t> discs;
    for (int16_t d = 1; d <= n; ++d) discs.push_back(d);
    // The discs start in ascending order, so next_permutation passes through all n! orders before
    // it returns false; with 3 discs that is 6 orders.
    do {
        for (int16_t a = 0; a <= std::min<int16_t>(n, towers[1].Height); ++a)
            for (int16_t b = 0; a + b <= n && b <= towers[2].Height; ++b) {
                const int16_t c = static_cast<int16_t>(n - a - b);
                // A and B are bounded by their loops, while C takes whatever is left and has to be
                // checked here. With heights 3, 2, 1 and 3 discs the cuts that remain are 0-2-1,
                // 1-1-1, 1-2-0, 2-0-1, 2-1-0 and 3-0-0, and 6 cuts times 6 orders give the 36
                // positions.
                if (c > towers[3].Height) continue;
                LimitedPosition position = towers;
                const int16_t counts[4] = {0, a, b, c};
                // Runs through the whole order once per cut, since a + b + c is n. Order 2, 1, 3
                // cut 1-2-0 puts disc 2 on A, then disc 1 on B with disc 3 on top of it.
                size_t next = 0;
                for (int16_t t = 1; t <= 3; ++t)
                    for (int16_t s = 1; s <= counts[t]; ++s) position[t].Slot[++position[t].Count] = discs[next++];
                out.push_back(position);
            }
    } while (std::next_permutation(discs.begin(), discs.end()));
    return out;
}

// Discs 1..n in random order over three poles of height 7.
LimitedPosition randomLondon(int16_t n, std::mt19937& random) {
    // With n at most 7 even a pole that draws every disc has room, so the loop below needs no
    // height check.
    LimitedPosition towers = shape("777");
    std::vector<int16_t> discs;
    for (int16_t d = 1; d <= n; ++d) discs.push_back(d);
    std::shuffle(discs.begin(), discs.end(), random);
    for (int16_t d : discs) {
        const int16_t t = static_cast<int16_t>(1 + random() % 3);
        towers[t].Slot[++towers[t].Count] = d;
    }
    return towers;
}

// Builds one line of the file, ended by CR LF: number, type, heights, disc count, start, goal,
// shortest distance and a fixed name. The distance is solved here under the given rules, which
// must therefore fit the type and heights written beside it. This work is done before the checker
// is timed.
std::string problemLine(int nr, const char* type, const char* heights, int16_t n, const LimitedPosition& start,
                        const LimitedPosition& goal, const Rules& rules) {
    return std::to_string(nr) + ",\"" + type + "\",\"" + heights + "\"," + std::to_string(n) + ",\"" +
           buildLimitedState(start) + "\",\"" + buildLimitedState(goal) + "\"," +
           std::to_string(limitedDistance(start, goal, n, rules)) + ",\"bench\"\r\n";
}

// Binary mode keeps the CR LF line ends exactly as they were built.
bool writeFile(const std::string& path, const std::string& contents) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered bytes may fail to reach the disk only at the close.
    return std::fclose(file) == 0 && ok;
}

// Median wall time of running the checker on `path`, and its exit status.
double timeChecker(const std::string& path, int& status) {
    // The relative path means the benchmark must be started from the folder that holds the
    // checker. The checker's normal output is discarded, so no terminal output enters the time,
    // but starting the shell and the process does.
    const std::string command = "./quarnel-problems '" + path + "' > /dev/null";
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        // Each run overwrites the status, so the caller sees that of the fifth.
        status = std::system(command.c_str());
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main() {
    // The folder has a fixed name and is left in place, so a later run finds it again and
    // overwrites both files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarnel_bench_problems";
    std::filesystem::create_directories(folder);

    const Rules veldmoor = Rules::limitedWindow("Veldmoor");
    const std::vector<LimitedPosition> shallice = everyPosition(shape("321"), 3);
    std::string small;
    int nr = 0;
    for (const LimitedPosition& start : shallice)
        for (const LimitedPosition& goal : shallice) small += problemLine(++nr, "ToV", "321", 3, start, goal, veldmoor);
    const std::string smallPath = (folder / "shallice_pairs.txt").string();

    const Rules london = Rules::limitedWindow("London");
    // The fixed seed makes repeated runs of the same build write the same problems, which keeps
    // their times comparable.
    std::mt19937 random(1982);
    std::string large;
    for (int k = 1; k <= 1000; ++k)
        large += problemLine(k, "ToL", "777", 7, randomLondon(7, random), randomLondon(7, random), london);
    const std::string largePath = (folder / "london_7_discs.txt").string();

    if (!writeFile(smallPath, small) || !writeFile(largePath, large)) {
        std::printf("bench problem checker: cannot write into %s\n", folder.string().c_str());
        return 1;
    }
    int status = 0;
    const double smallSeconds = timeChecker(smallPath, status);
    std::printf("quarnel-problems %d problems of 3 discs (heights 321): median %.3f s, exit %d\n", nr, smallSeconds,
                status);
    // A failing status on the small file ends the benchmark before the large one is timed.
    if (status != 0) return 1;
    const double largeSeconds = timeChecker(largePath, status);
    std::printf("quarnel-problems 1000 random London problems of 7 discs: median %.3f s, exit %d\n", largeSeconds,
                status);
    return status == 0 ? 0 : 1;
}
