/*
 * Keeps the problems as eight parallel arrays in settings(), where entry k of each array belongs
 * to problem k. Read_Problems reads the file, parses it, stores the result and has it checked;
 * problemAt puts one row together again as a Problem. problemEntries copes with arrays of unequal
 * length by going by the shortest.
 */
#include "london/problem_tables.h"

#include "base/file_reader.h"
#include "base/global_settings.h"
#include "base/sound_switch.h"
#include "london/problem_check.h"

namespace london {

void storeProblems(const std::vector<Problem>& problems) {
    GlobalSettings& g = settings();
    const size_t size = problems.size() + 1;
    // assign drops the old contents, so no entry of a longer earlier file survives. Three problems
    // give arrays of length 4.
    g.Problem_Nr.assign(size, 0);
    g.Problem_Type.assign(size, "");
    g.Problem_Heights.assign(size, "");
    g.Problem_Discs.assign(size, 0);
    g.Problem_Start.assign(size, "");
    g.Problem_Goal.assign(size, "");
    g.Problem_Minimum.assign(size, 0);
    g.Problem_Note.assign(size, "");
    for (size_t k = 1; k < size; ++k) {
        const Problem& p = problems[k - 1];
        g.Problem_Nr[k] = p.Nr;
        g.Problem_Type[k] = p.Type;
        g.Problem_Heights[k] = p.Heights;
        g.Problem_Discs[k] = p.Discs;
        g.Problem_Start[k] = p.Start;
        g.Problem_Goal[k] = p.Goal;
        g.Problem_Minimum[k] = p.Minimum;
        g.Problem_Note[k] = p.Note;
    }
}

int16_t problemEntries() {
    const GlobalSettings& g = settings();
    size_t entries = g.Problem_Nr.size();
    for (size_t size : {g.Problem_Type.size(), g.Problem_Heights.size(), g.Problem_Discs.size(),
                        g.Problem_Start.size(), g.Problem_Goal.size(), g.Problem_Minimum.size(),
                        g.Problem_Note.size()})
        if (size < entries) entries = size;
    // Entry 0 is not counted; empty arrays give 0 rather than -1.
    return static_cast<int16_t>(entries > 0 ? entries - 1 : 0);
}

std::optional<Problem> problemAt(long long k) {
    if (k < 1 || k > problemEntries()) return std::nullopt;
    const GlobalSettings& g = settings();
    const size_t i = static_cast<size_t>(k);
    // Filled by position, so the order here must follow the fields of Problem.
    return Problem{g.Problem_Nr[i],   g.Problem_Type[i],  g.Problem_Heights[i], g.Problem_Discs[i],
                   g.Problem_Start[i], g.Problem_Goal[i], g.Problem_Minimum[i], g.Problem_Note[i]};
}

std::string Read_Problems() {
    GlobalSettings& g = settings();
    ProblemParse parse;
    if (const std::optional<std::string> contents = readWholeFile(g.Input_file)) {
        parse = parseProblems(*contents);
        // Stored before the result is tested; a file that cannot be read at all skips this and
        // leaves the tables as they were.
        storeProblems(parse.problems);
    }
    if (!parse.ok) {
        playIfSoundsOn("error4.wav");
        return "Error finding or reading Input_file '" + g.Input_file + "'";
    }
    g.Problem_Count = FieldValue(static_cast<int>(parse.problems.size()));
    std::string feedback = "Successfully read in " + std::to_string(parse.problems.size()) + " problems";
    // Unconfirmed problems add a line but do not make the read a failure.
    const std::string check = checkSummary(parse.problems);
    if (!check.empty()) feedback += "\r\n" + check;
    playIfSoundsOn("info.wav");
    return feedback;
}

}  // namespace london
