#pragma once
// The problem file: eight values per problem (number, type token, heights, discs, start
// state, goal state, minimum, note), read value by value as the program's own data
// lines are written. Values end at a comma or a line end; spaces before a value are
// skipped; a text in double quotes may hold commas; a whole number that is not a number
// counts as 0, one outside -32768..32767 fails the read, and so does a file that ends
// inside a problem.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace london {

struct Problem {
    int16_t Nr = 0;
    std::string Type;
    std::string Heights;
    int16_t Discs = 0;
    std::string Start;
    std::string Goal;
    int16_t Minimum = 0;
    std::string Note;  // UTF-8; the file holds Latin-1
};

struct ProblemParse {
    bool ok = false;
    // Every problem begun: on failure the last one is incomplete, its unread fields
    // keep their zero values.
    std::vector<Problem> problems;
    std::string failure;  // why the read failed, for the checker
};

ProblemParse parseProblems(std::string_view contents);

}  // namespace london
