#pragma once
// The problem tables of the settings record: filled from the problem file named by
// Input_file, and one problem taken out of them for the London/Veldmoor window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "london/problem_reader.h"

namespace london {

// Reads settings().Input_file into the problem tables and plays the reader's sound.
// Answers the start menu's feedback: the count of problems and, after it, the problems
// whose stated minimum the solver does not confirm. On failure the tables keep what was
// read of this file (the incomplete problem included) and Problem_Count its old value.
std::string Read_Problems();

// Puts problems into the tables (1..size, entry 0 unused).
void storeProblems(const std::vector<Problem>& problems);

// Problem k of the tables, or nothing when k is outside them.
std::optional<Problem> problemAt(long long k);
// The number of entries the tables hold.
int16_t problemEntries();

}  // namespace london
