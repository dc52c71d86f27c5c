// Cost of the records of one legal move in an experiment trial: the "Move_to_new_State"
// line of the micro file and the item groups of the states and moves files, each written
// to a real file with its own write call.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "experiment/data_file.h"

using namespace records;

namespace {

constexpr int Moves = 20000;

// Returns false every time so that it can stand inside a condition: "write or fail" prints the
// error and stays false, which stops the chain of writes, and "not open and not fail" becomes true
// and sets the status.
bool fail(const DataFile& f) {
    std::fprintf(stderr, "bench_records: %s\n", f.error().c_str());
    return false;
}

}  // namespace

int main() {
    char folderTemplate[] = "/tmp/bench_records.XXXXXX";
    if (!mkdtemp(folderTemplate)) {
        std::perror("bench_records: mkdtemp");
        return 1;
    }
    const std::string folder = folderTemplate;
    int status = 0;
    {
        // The inner block ends the lives of the three files before their folder is removed below.
        DataFile micro, states, moves;
        if ((!micro.open(folder + "/Output/micro_7.txt") && !fail(micro)) ||
            (!states.open(folder + "/Output/States_7.txt") && !fail(states)) ||
            (!moves.open(folder + "/Output/Moves_7.txt") && !fail(moves)))
            status = 1;
        const FieldValue subject(7);
        const std::string state = "1>3: 12340 00000 50000";
        const std::string lastMove = "d5 t1 > t3 (1>3) ";
        const std::string mode = "pragmatic";
        std::vector<double> costs;
        costs.reserve(Moves);
        for (int move = 0; move < Moves && status == 0; ++move) {
            // Moves lie one second apart, from 2.345 for the first to 20001.345 for the last, so
            // the written number gets longer during the run.
            const double sinceStart = 2.345 + move;  // as rounded to 3 decimals
            const float duration = 2.345f;
            const auto begin = std::chrono::steady_clock::now();
            // Building the records is timed along with writing them. The first write that fails
            // skips the others, and the status set below then ends the loop.
            const bool ok =
                (micro.write(Record{} << field(subject) << int16(3) << int16(2) << int16(1) << int16(6) << int16(99)
                                      << int16(99) << text("?") << text("?") << int16(99) << int16(1)
                                      << text("Move_to_new_State") << text(state) << text(lastMove) << text(mode)
                                      << field(sinceStart) << float32(duration) << text("[.]").end()) ||
                 fail(micro)) &&
                (states.write({text(state), text(mode), field(sinceStart)}) || fail(states)) &&
                (moves.write({text(lastMove), text(mode), field(sinceStart)}) || fail(moves));
            const auto end = std::chrono::steady_clock::now();
            if (!ok) status = 1;
            costs.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        }
        // Every file is closed even when an earlier one fails, and a failed close also suppresses
        // the median.
        for (DataFile* f : {&micro, &states, &moves})
            if (!f->close() && !fail(*f)) status = 1;
        if (status == 0) {
            // Only the middle cost is read, so it is enough to bring that one element, index 10000
            // of 20000, to its sorted place.
            std::nth_element(costs.begin(), costs.begin() + costs.size() / 2, costs.end());
            std::printf("records of one move (3 files): median %.2f us over %d moves\n", costs[costs.size() / 2],
                        Moves);
        }
    }
    // With an error code remove_all reports a failure without throwing, so a folder that cannot be
    // removed leaves the exit status as it was.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return status;
}
