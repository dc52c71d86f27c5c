// quarnel-problems FILE: checks a problem file with the program's own reader and solver.
// One line per problem, then a count; exit status 1 when a problem is wrong or the file
// cannot be read, 2 for a wrong command line.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/file_reader.h"
#include "london/problem_check.h"
#include "london/problem_reader.h"

namespace {

const cmdline::Tool Tool{
    "quarnel-problems",
    "Checks a London/Veldmoor problem file with the program's own reader and solver:\n"
    "one tab-separated line per problem, then the counts. Exit status 1 when a problem\n"
    "is wrong or the file cannot be read.",
    {{"FILE", "The problem file (eight comma-separated values per problem)."}}};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    int status = 0;
    // On false, status already holds the exit code. Past this line args[0] is read without a size
    // check, so FILE must be present.
    if (!cmdline::take(Tool, argc, argv, args, status)) return status;
    const std::string& file = args[0];
    const std::optional<std::string> contents = readWholeFile(file);
    if (!contents) {
        std::fprintf(stderr, "quarnel-problems: cannot read '%s'\n", file.c_str());
        return 1;
    }
    const london::ProblemParse parse = london::parseProblems(*contents);
    // After a failed parse the last entry is neither checked nor counted: 5 entries give 4. The
    // subtraction needs at least one entry in the list.
    const size_t complete = parse.ok ? parse.problems.size() : parse.problems.size() - 1;
    int wrong = 0;
    std::string line;
    for (size_t i = 0; i < complete; ++i) {
        const london::Problem& p = parse.problems[i];
        // The number passed is the place in the file counted from 1, independent of the p.Nr
        // printed below.
        const london::ProblemVerdict verdict = london::checkProblem(p, static_cast<int>(i + 1));
        // searched is tested first, so fewestMoves counts only after a search; a negative value
        // then prints as "none".
        const std::string fewest = !verdict.searched           ? "?"
                                   : verdict.fewestMoves < 0 ? "none"
                                                             : std::to_string(verdict.fewestMoves);
        std::string what = "OK";
        if (!verdict.ok) {
            ++wrong;
            // Emptied first because the join below puts ", " before a fault only when text is
            // already there; a leftover "OK" would start the list.
            what.clear();
            for (const std::string& f : verdict.faults) what += (what.empty() ? "" : ", ") + f;
        } else if (!verdict.searched) {
            what = "OK (minimum not searched above " + std::to_string(london::MaxCheckedDiscs) + " discs)";
        }
        line = std::to_string(p.Nr) + "\t" + p.Type + "\t" + p.Heights + "\t" + std::to_string(p.Discs) + "\t" +
               p.Start + "\t" + p.Goal + "\tminimum " + std::to_string(p.Minimum) + "\tfewest " + fewest + "\t" +
               what + "\n";
        std::fputs(line.c_str(), stdout);
    }
    // The rows above are already printed, and the status is 1 even if none of them was wrong.
    if (!parse.ok) {
        std::printf("unreadable: %s\n", parse.failure.c_str());
        std::printf("%zu problems read, %d wrong; the file cannot be loaded\n", complete, wrong);
        return 1;
    }
    // wrong grows at most once per problem, so the subtraction cannot wrap: 12 complete with 2
    // wrong gives 10 OK.
    std::printf("%zu problems, %zu OK, %d wrong\n", complete, complete - static_cast<size_t>(wrong), wrong);
    return wrong > 0 ? 1 : 0;
}
